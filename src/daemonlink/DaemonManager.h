#pragma once

#include "daemonlink/IDaemonManager.h"
#include "ports/DaemonClient.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace norv::core {
class ISharedDefaults;
}
namespace norv::daemonlink {
class IDaemonLinkClient;
}  // namespace norv::daemonlink
namespace norv::ports {
class ICrashReporter;
class IDaemonServiceStatus;
class IDaemonServiceRegistration;
struct ServiceRegistrationFailure;
}  // namespace norv::ports

namespace norv::shell {
class IAlertManager;
class WindowManager;
}  // namespace norv::shell
namespace norv::daemonlink {

enum class DaemonError { requiresApproval, unitNotFound, serviceManagerUnreachable, unknown };

// The app's only link to the root daemon: whether its service is on, as systemd
// says and as it changes, switching it on with the user's approval (or
// remembering that the user postponed it), and the messages, sent only while the
// service is enabled. Nothing here starts a process, and only a step the user
// takes (a button of the approval) can bring up the system's password prompt.
class DaemonManager final : public daemonlink::IDaemonManager, public ports::IDaemonClient {
  Q_OBJECT
 public:
  static constexpr const char* kDaemonIdentifier = "com.brindlelabs.norv.daemon";
  static constexpr const char* kInstallationApprovalWindowId = "com.brindlelabs.norv.daemon.approvalwindow";
  static constexpr int kWindowWidth = 900;
  static constexpr int kWindowHeight = 700;
  // Names another socket of the daemon (tests, a daemon run by hand).
  static constexpr const char* kSocketVariable = "NORV_DAEMON_SOCKET";

  struct Services {
    daemonlink::IDaemonLinkClient& daemonLink;
    ports::IDaemonServiceStatus& serviceStatus;
    ports::IDaemonServiceRegistration& registration;
    core::ISharedDefaults& sharedDefaults;
    shell::WindowManager& windowManager;
    shell::IAlertManager& alerts;
    ports::ICrashReporter& crashReporter;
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
  // Whether the daemon's service runs now.
  bool isDaemonRunning() const;

  void refreshStatus();
  // The app's own ask, at a launch and after the onboarding, once systemd has
  // answered: an enabled service needs nothing (one not running is left to
  // systemd and logged once); any other goes through the approval, and later
  // launches leave it to the user (the postponement is recorded).
  void installIfNeeded() override;
  void installOnRequest() override;
  // One registration attempt; `done` gets the failure, if any, from the event loop.
  void registerService(std::function<void(std::optional<DaemonError>, QString description)> done);
  void install();
  void showInstallationApprovalWindow();
  // The approval window's "Allow…": the system's prompt; approved, the window closes.
  void confirmInstallationApproval();
  void closeInstallationApprovalWindow();
  void showDeclineConfirmation();
  void postponeInstallation();

  QCoro::Task<> send(daemonlink::DaemonLinkMessage message) override;
  QCoro::Task<> deliver(daemonlink::DaemonLinkMessage message) override;
  std::uint64_t droppedMessages() const override { return droppedMessages_; }
  QCoro::Task<bool> confirmDelivery() override;
  QCoro::Task<bool> isEnabledButNotAnswering() override;
  // The curfew's request, sent like any other message.
  // Throws DaemonUnreachableError, naming the cause for the user, when the message cannot be sent.
  QCoro::Task<> shutdownSystem() override;
  static inline const char* kServiceOff = QT_TR_NOOP(
      "Norv's background service is off. Turn it on in Norv's Settings, General, \"Run in the background\".");
  static inline const char* kNotAnswering =
      QT_TR_NOOP("Norv's background service does not answer. Restart the computer, or reinstall Norv if this goes on.");

  static DaemonError errorFor(const ports::ServiceRegistrationFailure& failure);

  // What the user is told when the service could not be turned on: the cause in
  // their words and what to do next (the system's own words go to the log).
  struct FailureText {
    QString title;
    QString message;
  };
  static FailureText failureText(DaemonError cause);

 signals:
  // Any news from systemd about the service (the first answer included).
  void serviceStateChanged();

 private:
  enum class Ask { none, automatic, request };
  void serviceStateDidChange();
  // Once systemd has answered; false when the manager goes away meanwhile (the app quitting).
  QCoro::Task<bool> stateKnown();
  void resumeWaiting();
  void ask(Ask who);
  void runApproval();
  void showInstallationFailed(DaemonError cause);
  void setDaemonEnabled(bool enabled);

  Services services_;
  bool isDaemonEnabled_ = false;
  // An ask made before systemd's first answer, decided when it comes.
  Ask pendingAsk_ = Ask::none;
  bool toldNotRunning_ = false;
  std::uint64_t droppedMessages_ = 0;
  // What waits for systemd's first answer: resumed by any news of the service, or by the end.
  std::vector<std::coroutine_handle<>> waitingForState_;
  bool ending_ = false;
  // Sends at once (the service's state known); the failure, counted and to be logged, when not sent.
  std::optional<QString> sendNow(const daemonlink::DaemonLinkMessage& message);
};

}  // namespace norv::daemonlink
