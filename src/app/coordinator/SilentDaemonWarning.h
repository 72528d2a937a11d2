#pragma once

// Tells the user once per run when a session that blocks at system level starts
// while the daemon's service is enabled but the daemon does not answer.

#include <QCoro/QCoroTask>
#include <QObject>

namespace norv::core {
class AppState;
}
namespace norv::sessions {
class IDeepWorkSessionsManager;
}  // namespace norv::sessions
namespace norv::daemonlink {
class IDaemonMessenger;
}  // namespace norv::daemonlink
namespace norv::shell {
class IAlertManager;
}  // namespace norv::shell

namespace norv::app {

class SilentDaemonWarning final : public QObject {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& state;
    sessions::IDeepWorkSessionsManager& sessions;
    daemonlink::IDaemonMessenger& daemon;
    shell::IAlertManager& alerts;
  };

  explicit SilentDaemonWarning(Services services, QObject* parent = nullptr) : QObject(parent), s_(services) {}

  // After a session's start.
  QCoro::Task<> check();

 private:
  Services s_;
  bool warned_ = false;
};

}  // namespace norv::app
