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

// Told after the daemon link itself closed the approval window (approved or postponed).
class DaemonManagerDelegate {
 public:
  virtual ~DaemonManagerDelegate() = default;
  virtual void daemonInstallationWindowDidClose() = 0;
};

// The daemon link as the coordinator uses it: the messages, whether the daemon's
// service is on, and switching it on with the user's approval.
class IDaemonManager : public IDaemonMessenger {
 public:
  virtual bool isDaemonEnabled() const = 0;
  // Asks for, or goes on with, the installation as the service's status requires;
  // returns at once and runs its own dialogs.
  virtual void installIfNeeded() = 0;
  // Not owned; one delegate, replaced by the next. A delegate that goes away first sets null.
  virtual DaemonManagerDelegate* delegate() const = 0;
  virtual void setDelegate(DaemonManagerDelegate* delegate) = 0;
};

}  // namespace norv::shell
