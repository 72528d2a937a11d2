#pragma once

#include "ports/CommandRunner.h"

namespace norv::linux {

// The real runner (fork/exec with pipes). Safe to use from several threads.
class ProcessCommandRunner final : public ports::ICommandRunner {
 public:
  ports::CommandResult run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const ports::CommandOptions& options = {}) override;
  void startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;
};

}  // namespace norv::linux
