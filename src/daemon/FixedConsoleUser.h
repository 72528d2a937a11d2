#pragma once

#include "ports/ConsoleUser.h"

#include <string>

namespace norv::daemon {

// The user named on the command line, told once: nothing is followed.
class FixedConsoleUser final : public ports::IConsoleUserWatch {
 public:
  explicit FixedConsoleUser(std::string userName) : userName_(std::move(userName)) {}
  bool start(Listener changed) override;

 private:
  std::string userName_;
};

}  // namespace norv::daemon
