#pragma once

#include "ports/CommandRunner.h"

namespace norv::platform {

// The real runner (fork/exec with pipes). Safe to use from several threads.
class ProcessCommandRunner final : public ICommandRunner {
 public:
  CommandResult run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const CommandOptions& options = {}) override;
  void startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;
};

}  // namespace norv::platform
