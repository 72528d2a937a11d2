/*
 * Keeps the app's view of the daemon's systemd service, runs the approval flow that switches it
 * on, and sends messages to the daemon. The constructor reads the status and subscribes to its
 * changes, and each change goes through serviceStateDidChange. That handler refreshes the enabled
 * flag, wakes coroutines waiting in stateKnown, and replays an ask made before systemd first
 * answered. An ask goes to runApproval, which shows either a confirmation alert or the approval
 * window; both end in registerService. Message calls first wait for a known state, then go through
 * sendNow, and confirmDelivery and isEnabledButNotAnswering add a ping on the same client.
 */
#include "daemonlink/DaemonManager.h"

#include "core/storage/SharedDefaults.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/views/DaemonInstallationApprovalPermissionView.h"
#include "ports/CrashReporter.h"
#include "ports/DaemonServiceRegistration.h"
#include "ports/DaemonServiceStatus.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/SharedDefaultsKeys.h"
#include "shell/WindowManager.h"
#include "ui/layout/NorvWindow.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QUrl>

#include <coroutine>
#include <utility>

namespace norv::daemonlink {

namespace {

// Nothing here makes showInstallationApprovalWindow return without opening a window.
std::optional<QRect> primaryScreenFrame() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return screen->geometry();
}

}  // namespace

// An unset or empty variable falls back to the compiled-in path; a set one is decoded in the local
// 8-bit encoding used for file paths.
QString DaemonManager::socketPath() {
  const QByteArray path = qgetenv(kSocketVariable);
  return path.isEmpty() ? QString::fromLatin1(daemonlink::kDaemonSocketPath) : QString::fromLocal8Bit(path);
}

DaemonManager::DaemonManager(Services services, QObject* parent)
    : IDaemonManager(parent), services_(std::move(services)) {
  // The defaults are filled in before anything below can call them.
  if (!services_.mainScreenFrame) services_.mainScreenFrame = primaryScreenFrame;
  if (!services_.openURL) services_.openURL = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
  // Reads the status before subscribing, so isDaemonEnabled is right from the start even if no
  // change ever arrives.
  refreshStatus();
  // The status callback may outlive this object; the QPointer turns a late callback into nothing.
  QPointer<DaemonManager> self(this);
  services_.serviceStatus.start([self] {
    if (self) self->serviceStateDidChange();
  });
}

DaemonManager::~DaemonManager() {
  // A message still waiting for systemd's first answer ends now instead of waiting for ever.
  ending_ = true;
  // ending_ is set first, so every coroutine resumed here sees it and stateKnown returns false.
  resumeWaiting();
}

void DaemonManager::resumeWaiting() {
  // The list is emptied before any resume, so a coroutine that waits again while being resumed
  // joins a fresh list and is not resumed twice in this loop.
  for (const std::coroutine_handle<> waiting : std::exchange(waitingForState_, {})) waiting.resume();
}

bool DaemonManager::isDaemonRunning() const { return services_.serviceStatus.isActive(); }

void DaemonManager::setDaemonEnabled(bool enabled) {
  // Emits only on a real change; repeated refreshes with the same status stay silent.
  if (enabled == isDaemonEnabled_) return;
  isDaemonEnabled_ = enabled;
  emit isDaemonEnabledChanged(enabled);
}

void DaemonManager::refreshStatus() {
  setDaemonEnabled(services_.serviceStatus.status() == ports::DaemonServiceStatus::enabled);
}

// The order matters: the flag is current before listeners and waiters run, and the pending ask is
// replayed only once systemd has answered, otherwise it stays pending.
void DaemonManager::serviceStateDidChange() {
  refreshStatus();
  emit serviceStateChanged();
  resumeWaiting();
  if (pendingAsk_ != Ask::none && services_.serviceStatus.isKnown()) {
    // Cleared before ask runs, so the ask decides afresh instead of seeing itself as still
    // pending.
    const Ask who = std::exchange(pendingAsk_, Ask::none);
    ask(who);
  }
}

// A Kind outside the three listed also falls through to unknown.
DaemonError DaemonManager::errorFor(const ports::ServiceRegistrationFailure& failure) {
  using Kind = ports::ServiceRegistrationFailure::Kind;
  switch (failure.kind) {
    case Kind::requiresApproval:
      return DaemonError::requiresApproval;
    case Kind::notFound:
      return DaemonError::unitNotFound;
    case Kind::unknown:
      break;
  }
  return DaemonError::unknown;
}

void DaemonManager::registerService(std::function<void(std::optional<DaemonError>, QString)> done) {
  QPointer<DaemonManager> self(this);
  services_.registration.registerService(
      [self, done = std::move(done)](std::optional<ports::ServiceRegistrationFailure> failure) {
        // If the manager is gone, done is never called, so callers' captured this is only used
        // while it lives.
        if (!self) return;
        if (!failure) return done(std::nullopt, QString());
        done(errorFor(*failure), QString::fromStdString(failure->description));
      });
}

void DaemonManager::installIfNeeded() { ask(Ask::automatic); }

void DaemonManager::installOnRequest() { ask(Ask::request); }

void DaemonManager::ask(Ask who) {
  // Nothing is decided on a guess: the answer is on its way.
  if (!services_.serviceStatus.isKnown()) {
    // A pending user request is never downgraded: automatic then request leaves request, and
    // request then automatic also leaves request, so the later automatic ask does not record a
    // postponement.
    if (pendingAsk_ != Ask::request) pendingAsk_ = who;
    return;
  }
  if (services_.serviceStatus.status() == ports::DaemonServiceStatus::enabled) {
    // systemd restarts a service that ended; asking the user would change nothing.
    if (!services_.serviceStatus.isActive() && !std::exchange(toldNotRunning_, true))
      qCInfo(lcNorvApp, "Norv's background service is enabled but not running; systemd starts it again.");
    return;
  }
  // The app asks once; from then on the user asks, from the General settings.
  if (who == Ask::automatic)
    services_.sharedDefaults.set(rawValue(shell::SharedDefaultsKey::postponeDaemonInstallation),
                                 core::DefaultsValue(true));
  // Reached only when the status is known and not enabled.
  runApproval();
}

void DaemonManager::runApproval() {
  switch (services_.serviceStatus.status()) {
    case ports::DaemonServiceStatus::requiresApproval:
      showInstallationApprovalWindow();
      return;
    // Continue starts the registration; Cancel records nothing, so the next launch's automatic ask
    // can still run (unless an automatic ask already recorded the postponement).
    case ports::DaemonServiceStatus::notRegistered: {
      QPointer<DaemonManager> self(this);
      services_.alerts.showConfirmationAlert(
          tr("Turn on the background service?"),
          tr("Norv needs its background service to block websites and applications when asked. The "
             "system will ask for an administrator's password."),
          shell::AlertStyle::informational, tr("Continue"),
          [self] {
            if (self) self->install();
          },
          tr("Cancel"), [] {});
      return;
    }
    case ports::DaemonServiceStatus::notFound:
      // Enabling a unit that is not there would ask for the password only to fail.
      qCCritical(lcNorvApp, "An error occurred when installing the daemon: %s was not found.", ports::kDaemonUnitName);
      // Not found, or no systemd to ask: the user is told which.
      showInstallationFailed(services_.serviceStatus.isReachable() ? DaemonError::unitNotFound
                                                                   : DaemonError::serviceManagerUnreachable);
      return;
    case ports::DaemonServiceStatus::enabled:
      return;
  }
}

// Success needs no action here, because the status change arrives through serviceStateDidChange. A
// requiresApproval failure opens the approval window instead of an alert.
void DaemonManager::install() {
  registerService([this](std::optional<DaemonError> error, const QString& description) {
    if (!error) return;
    if (*error == DaemonError::requiresApproval) {
      showInstallationApprovalWindow();
      return;
    }
    qCCritical(lcNorvApp, "An error occurred when installing the daemon: %s", qUtf8Printable(description));
    showInstallationFailed(*error);
  });
}

// Every cause shares the title; unknown, and any value not listed, gets the generic advice.
DaemonManager::FailureText DaemonManager::failureText(DaemonError cause) {
  const QString title = tr("Couldn't turn on the background service");
  switch (cause) {
    case DaemonError::unitNotFound:
      return {title, tr("Norv's background service is not installed on this computer. Reinstall Norv, "
                        "then turn the service on again in General settings.")};
    case DaemonError::serviceManagerUnreachable:
      return {title, tr("Norv could not reach systemd, the system's service manager, which turns its "
                        "background service on. Try again in General settings once systemd runs; "
                        "blocking at system level needs it.")};
    case DaemonError::requiresApproval:
      return {title, tr("The system did not give permission. Choose Allow… again and enter an "
                        "administrator's password when the system asks.")};
    case DaemonError::unknown:
      break;
  }
  return {title, tr("The system could not start Norv's background service. Try again in General "
                    "settings; if it keeps failing, restart your computer.")};
}

void DaemonManager::showInstallationFailed(DaemonError cause) {
  const FailureText text = failureText(cause);
  services_.alerts.showAlert(text.title, text.message, shell::AlertStyle::critical);
}

// The window is centred on the screen frame. For example, a frame at (0,0) that is 1920×1080 gives
// x = (1920−900)·0.5 = 510 and y = (1080−700)·0.5 = 190. An already open window is left as it is.
void DaemonManager::showInstallationApprovalWindow() {
  const auto screen = services_.mainScreenFrame();
  if (!screen) return;
  const QString id = QString::fromLatin1(kInstallationApprovalWindowId);
  if (services_.windowManager.isOpen(id)) return;
  const QRect frame(screen->x() + static_cast<int>((screen->width() - kWindowWidth) * 0.5),
                    screen->y() + static_cast<int>((screen->height() - kWindowHeight) * 0.5), kWindowWidth,
                    kWindowHeight);
  auto* view = new DaemonInstallationApprovalPermissionView([this] { confirmInstallationApproval(); },
                                                            [this] { showDeclineConfirmation(); }, services_.openURL);
  auto window = ui::WindowFactory::makeWindow(id, frame, false, view);
  services_.windowManager.open(std::move(window), shell::WindowManager::kNormalLevel, false);
}

// succeeded closes the window, which emits installationWindowClosed.
void DaemonManager::confirmInstallationApproval() {
  const auto succeeded = [this] {
    qCInfo(lcNorvApp, "Norv daemon has been approved and installed.");
    refreshStatus();
    closeInstallationApprovalWindow();
  };
  // Approved meanwhile (elsewhere, or by hand): no prompt for an answer already given.
  if (services_.serviceStatus.status() == ports::DaemonServiceStatus::enabled) return succeeded();
  // No settings pane to send the user to: switching the service on brings up the
  // system's own authorisation prompt, which is the approval itself. The window
  // stays open after a failure, so the user can try again or choose Not Now.
  registerService([this, succeeded](std::optional<DaemonError> error, const QString& description) {
    if (!error) return succeeded();
    qCCritical(lcNorvApp, "An error occurred when installing the daemon: %s", qUtf8Printable(description));
    showInstallationFailed(*error);
  });
}

void DaemonManager::closeInstallationApprovalWindow() {
  services_.windowManager.close(QString::fromLatin1(kInstallationApprovalWindowId));
  emit installationWindowClosed();
}

// The first button leaves the approval window open; only the second records the postponement and
// closes it.
void DaemonManager::showDeclineConfirmation() {
  services_.alerts.showConfirmationAlert(
      tr("Are you sure?"),
      tr("By disabling Norv to run in background, Norv will lose some of its capabilities. Don't worry, "
         "you can still enable it later in Norv's general settings."),
      shell::AlertStyle::informational, tr("Let Norv run in background"), [] {}, tr("Don't let Norv run in background"),
      [this] { postponeInstallation(); });
}

// The flag is stored before the window closes, so listeners of installationWindowClosed already
// see the postponement.
void DaemonManager::postponeInstallation() {
  services_.sharedDefaults.set(rawValue(shell::SharedDefaultsKey::postponeDaemonInstallation),
                               core::DefaultsValue(true));
  services_.windowManager.close(QString::fromLatin1(kInstallationApprovalWindowId));
  emit installationWindowClosed();
}

// The awaiter always suspends and parks its handle in waitingForState_. resumeWaiting wakes it on
// the next status news or in the destructor, and the result then tells the two apart.
QCoro::Task<bool> DaemonManager::stateKnown() {
  // Right after the launch systemd's first answer may still be on its way.
  if (ending_) co_return false;
  if (services_.serviceStatus.isKnown()) co_return true;
  struct News {
    std::vector<std::coroutine_handle<>>& waiting;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { waiting.push_back(handle); }
    void await_resume() const noexcept {}
  };
  co_await News{waitingForState_};
  co_return !ending_;
}

// Never throws: quitting drops the message silently, and any other failure is only logged.
QCoro::Task<> DaemonManager::send(daemonlink::DaemonLinkMessage message) {
  if (!co_await stateKnown()) co_return;
  const std::optional<QString> failure = sendNow(message);
  if (failure) qCCritical(lcNorvApp, "%s Message will not be sent.", qUtf8Printable(*failure));
}

// Throws when quitting. With the service not enabled, the failure is logged and dropped as in
// send; only an enabled service whose daemon fails raises kNotAnswering.
QCoro::Task<> DaemonManager::deliver(daemonlink::DaemonLinkMessage message) {
  QPointer<DaemonManager> self(this);
  if (!co_await stateKnown() || !self) throw ports::DaemonUnreachableError("Norv is quitting.");
  const std::optional<QString> failure = sendNow(message);
  if (!failure) co_return;
  qCCritical(lcNorvApp, "%s Message will not be sent.", qUtf8Printable(*failure));
  if (services_.serviceStatus.status() == ports::DaemonServiceStatus::enabled)
    throw ports::DaemonUnreachableError(tr(kNotAnswering).toStdString());
}

// Each of the three failure points counts one dropped message. The status is logged as its numeric
// value.
std::optional<QString> DaemonManager::sendNow(const daemonlink::DaemonLinkMessage& message) {
  const auto status = services_.serviceStatus.status();
  if (status != ports::DaemonServiceStatus::enabled) {
    ++droppedMessages_;
    return QStringLiteral("Daemon is not enabled. Status: %1.").arg(static_cast<long>(status));
  }
  // Connecting is synchronous on this thread, so sends never overlap a connection
  // attempt: each finds the link either up or tries once itself.
  services_.daemonLink.connect();
  // Only an unreachable socket is sent to the crash reporter; a disabled service or a rejected
  // line is not.
  if (!services_.daemonLink.isConnected()) {
    ++droppedMessages_;
    const QString error = QStringLiteral("The daemon's socket does not answer.");
    services_.crashReporter.report(error.toStdString());
    return QStringLiteral("An error occurred when sending message to daemon: %1").arg(error);
  }
  // A line the daemon's socket would not take is no message sent: the caller's delivery check must see it.
  if (const std::optional<QString> failure = services_.daemonLink.send(message)) {
    ++droppedMessages_;
    return QStringLiteral("An error occurred when sending message to daemon: %1").arg(*failure);
  }
  qCInfo(lcNorvApp, "Message has successfully been sent to daemon.");
  return std::nullopt;
}

namespace {

// Waits for the answer to one ping; the client calls back from the event loop, never from within pingServer.
struct PingAnswer {
  // The awaiter lives in the suspended coroutine's frame, so the this captured by the callback
  // stays valid until the resume.
  daemonlink::IDaemonLinkClient& client;
  bool answered = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) {
    client.pingServer([this, waiting](std::optional<daemonlink::InterProcessCommunicationError> failure) {
      answered = !failure;
      waiting.resume();
    });
  }
  bool await_resume() const noexcept { return answered; }
};

}  // namespace

// Returns false without pinging when the service is not enabled, so no ping goes to a daemon that
// is not meant to run.
QCoro::Task<bool> DaemonManager::confirmDelivery() {
  if (services_.serviceStatus.status() != ports::DaemonServiceStatus::enabled) co_return false;
  // The daemon reads a connection's lines in order: its answer comes after every message before it.
  co_return co_await PingAnswer{services_.daemonLink};
}

QCoro::Task<> DaemonManager::shutdownSystem() {
  QPointer<DaemonManager> self(this);
  if (!co_await stateKnown() || !self) throw ports::DaemonUnreachableError("Norv is quitting.");
  // Read before sending to pick the message. For example, a service that is off gives kServiceOff,
  // and one that is enabled but whose socket is dead gives kNotAnswering.
  const bool enabled = services_.serviceStatus.status() == ports::DaemonServiceStatus::enabled;
  if (const std::optional<QString> failure = sendNow(daemonlink::DaemonLinkMessage::shutdownSystem())) {
    // The caller says it to the user: what is off and how to turn it on.
    throw ports::DaemonUnreachableError(tr(enabled ? kNotAnswering : kServiceOff).toStdString());
  }
}

// Returns false when quitting or not enabled, and true without a ping when no connection is made.
// Otherwise it returns true only when the ping fails.
QCoro::Task<bool> DaemonManager::isEnabledButNotAnswering() {
  if (!co_await stateKnown()) co_return false;
  if (services_.serviceStatus.status() != ports::DaemonServiceStatus::enabled) co_return false;
  services_.daemonLink.connect();
  if (!services_.daemonLink.isConnected()) co_return true;
  const bool answered = co_await PingAnswer{services_.daemonLink};
  co_return !answered;
}

}  // namespace norv::daemonlink
