#pragma once

// Records what the app hands to the daemon link. Header-only.

#include <vector>

#include "shell/daemon/IDaemonManager.h"

namespace norv::test {

class FakeDaemonMessenger final : public norv::shell::IDaemonMessenger {
 public:
  std::vector<norv::ipc::XPCMessage> sent;
  QCoro::Task<> send(norv::ipc::XPCMessage message) override {
    sent.push_back(std::move(message));
    co_return;
  }
  // The service is enabled but the daemon does not answer.
  bool silent = false;
  int answerChecks = 0;
  QCoro::Task<bool> isEnabledButNotAnswering() override {
    ++answerChecks;
    co_return silent;
  }
};

}  // namespace norv::test
