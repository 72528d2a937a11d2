#pragma once

#include "shell/daemon/IDaemonManager.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace norv::core {
class IUserDefaults;
}
namespace norv::ipc {
class IXPCClient;
}
namespace norv::platform {
class ICrashReporter;
class IDaemonServiceStatus;
class IDaemonServiceRegistration;
struct ServiceRegistrationFailure;
}  // namespace norv::platform

namespace norv::shell {
class IAlertManager;
class WindowManager;
}  // namespace norv::shell
namespace norv::app {

enum class DaemonError { requiresApproval, plistFileNotFound, unknown };

using DaemonManagerDelegate = shell::DaemonManagerDelegate;

// The app's only link to the root daemon: whether its service is on, switching it
// on with the user's approval (or remembering that the user postponed it), and
// the messages, sent only while the service is enabled.
class DaemonManager final : public QObject, public shell::IDaemonManager {
  Q_OBJECT
  Q_PROPERTY(bool isDaemonEnabled READ isDaemonEnabled NOTIFY isDaemonEnabledChanged)
 public:
  static constexpr const char* kDaemonIdentifier = "com.brindlelabs.norv.daemon";
  static constexpr const char* kPlistName = "com.brindlelabs.norv.daemon.plist";
  static constexpr const char* kInstallationApprovalWindowId = "com.brindlelabs.norv.daemon.approvalwindow";
  static constexpr int kWindowWidth = 900;
  static constexpr int kWindowHeight = 700;
  // Names another socket of the daemon (tests, a daemon run by hand).
  static constexpr const char* kSocketVariable = "NORV_DAEMON_SOCKET";

  struct Services {
    ipc::IXPCClient& xpcClient;
    platform::IDaemonServiceStatus& serviceStatus;
    platform::IDaemonServiceRegistration& registration;
    core::IUserDefaults& userDefaults;
    shell::WindowManager& windowManager;
    shell::IAlertManager& alerts;
    platform::ICrashReporter& crashReporter;
    // The main screen's frame; nothing when there is no screen. Defaults to the primary screen.
    std::function<std::optional<QRect>()> mainScreenFrame = {};
    // Opens an address in the user's browser (the approval window's privacy link).
    std::function<void(const QString&)> openURL = {};
  };

  // The daemon's socket: NORV_DAEMON_SOCKET when set, else the system path.
  static QString socketPath();

  explicit DaemonManager(Services services, QObject* parent = nullptr);
  ~DaemonManager() override;

  bool isDaemonEnabled() const override { return isDaemonEnabled_; }
  DaemonManagerDelegate* delegate() const override { return delegate_; }
  void setDelegate(DaemonManagerDelegate* delegate) override { delegate_ = delegate; }

  void refreshStatus();
  // Asks for, or goes on with, the installation as the service's status requires.
  void installIfNeeded() override;
  // One registration attempt; `done` gets the failure, if any, from the event loop.
  void registerService(std::function<void(std::optional<DaemonError>, QString description)> done);
  void install();
  void showInstallationApprovalWindow();
  void confirmInstallationApproval();
  void closeInstallationApprovalWindow();
  void showDeclineConfirmation();
  void postponeInstallation();

  QCoro::Task<> send(ipc::XPCMessage message) override;
  QCoro::Task<bool> isEnabledButNotAnswering() override;

  static DaemonError errorFor(const platform::ServiceRegistrationFailure& failure);

 signals:
  void isDaemonEnabledChanged(bool enabled);

 private:
  void setDaemonEnabled(bool enabled);
  void openSystemSettingsStep();

  Services services_;
  bool isDaemonEnabled_ = false;
  DaemonManagerDelegate* delegate_ = nullptr;
};

}  // namespace norv::app
