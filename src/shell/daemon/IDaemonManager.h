#pragma once

#include "core/ipc/XPCMessage.h"

#include <QCoro/QCoroTask>

namespace norv::shell {

// The one way the app's managers message the root daemon.
class IDaemonMessenger {
 public:
  virtual ~IDaemonMessenger() = default;
  // Hands the message to the daemon when its service is enabled; otherwise, or when the
  // daemon cannot be reached, logs and drops it. Never fails towards the caller.
  virtual QCoro::Task<> send(ipc::XPCMessage message) = 0;
  // Whether the daemon's service is enabled but the daemon does not answer (no
  // connection, or no reply to a ping in time): what it should enforce, nobody does.
  // False when the service is not enabled (the approval flow covers that).
  virtual QCoro::Task<bool> isEnabledButNotAnswering() = 0;
};

}  // namespace norv::shell
