/*
 * Runs the app's start-up. It reads the settings once, checks any stored account token, and then
 * starts the features either at once or after the onboarding. If start-up throws, it stops the
 * features and reports the failure to the log, the crash reporter and an alert. After each await,
 * the coroutines check a QPointer to the coordinator, since it may have been destroyed while
 * suspended. The constructor connects session starts to the silent-daemon check, lock and sleep
 * events to the state, and the daemon's installation window closing to the settings window.
 * Reactions to settings changes are connected only after the settings document has been adopted.
 */
#include "app/coordinator/AppCoordinator.h"

#include <QCoreApplication>
#include "app/coordinator/InForceController.h"

#include <QCoro/QCoroFuture>
#include <QPointer>

#include <utility>

#include "account/AuthenticationManager.h"
#include "core/account/AccountErrors.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "daemonlink/DaemonLinkMessage.h"
#include "onboarding/IOnboardingPresenter.h"
#include "ports/CrashReporter.h"
#include "sessions/IDeepWorkSessionScheduler.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/ISettingsWindowPresenter.h"
#include "shell/SharedDefaultsKeys.h"
#include "shell/SystemStateManager.h"

namespace norv::app {

namespace {
// Turns a captured exception into text: its what() for a std::exception, and a fixed phrase for
// anything else.
std::string describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}
}  // namespace

AppCoordinator::AppCoordinator(Services services, QObject* parent)
    : QObject(parent),
      s_(std::move(services)),
      settingsFiles_({s_.state, s_.sharedDefaults, s_.alertManager, s_.crashReporter, s_.clock, s_.settingsFile}),
      sessionRestore_({s_.state, s_.deepWorkSessionsManager, s_.clock}),
      silentDaemonWarning_({s_.state, s_.deepWorkSessionsManager, s_.daemonManager, s_.alertManager}) {
  connect(&s_.deepWorkSessionsManager, &sessions::IDeepWorkSessionsManager::sessionStarted, this,
          [this] { [[maybe_unused]] auto w = silentDaemonWarning_.check(); });
  connect(&s_.systemStateManager, &shell::ISystemStateManager::event, this, [this](shell::SystemStateEvent event) {
    // Only lock and sleep set the flag. Every other event, such as an unlock or a wake, clears it.
    const bool lockedOrAsleep =
        event == shell::SystemStateEvent::systemDidLock || event == shell::SystemStateEvent::systemWillSleep;
    s_.state.setIsScreenLockedOrAsleep(lockedOrAsleep);
  });
  // Nothing of the app writes yet.
  settingsFiles_.tidy();
  // The approval window closed by the daemon link: the settings it leads to open.
  connect(&s_.daemonManager, &daemonlink::IDaemonManager::installationWindowClosed, this,
          [this] { s_.settingsWindow.showSettingsWindow(); });
}

AppCoordinator::~AppCoordinator() = default;

QCoro::Task<> AppCoordinator::loadSettings() {
  // std::exchange sets the flag and returns its old value, so only the first call reads the file.
  // A second call returns at once, even while the first read is still suspended.
  if (std::exchange(settingsRead_, true)) co_return;
  QPointer<AppCoordinator> self(this);
  s_.state.setReadingSettings(true);
  const auto read = co_await settingsFiles_.read();
  // If the coordinator was destroyed during the read, nothing after this point may touch its
  // members.
  if (!self) co_return;
  settingsFiles_.adopt(std::move(*read));
  // Reactions to changes start with the document, not with its arrival.
  connect(&s_.state, &core::AppState::settingsChanged, this, [this] { onSettingsChanged(); });
  s_.state.setReadingSettings(false);
}

QCoro::Task<> AppCoordinator::start() {
  QPointer<AppCoordinator> self(this);
  co_await loadSettings();
  if (!self) co_return;
  // A handler may not contain co_await. The exception is therefore stored here, and stopFeatures
  // is awaited after the try block.
  std::exception_ptr failure;
  try {
    if (s_.authenticationManager.isSignedIn()) {
      try {
        // Both a rejected token and any other error of the check are caught here, so start-up goes
        // on either way.
        co_await s_.authenticationManager.signInWithAuthToken();
      } catch (const core::AuthenticationError&) {
        qCInfo(lcNorvApp) << "The stored account token was not accepted; Norv goes on signed out";
      } catch (const std::exception& error) {
        // Offline or a failing server: the account stays as it was, the features start all the same.
        qCInfo(lcNorvApp, "The stored account token could not be checked (%s); Norv stays signed in", error.what());
      }
    }
    if (s_.sharedDefaults.boolean(rawValue(shell::SharedDefaultsKey::hasCompletedOnboarding))) {
      if (!s_.sharedDefaults.boolean(rawValue(shell::SharedDefaultsKey::postponeDaemonInstallation)))
        s_.daemonManager.installIfNeeded();
      co_await startFeatures();
      co_return;
    }
    // The callback captures the QPointer rather than this, because the onboarding calls it later,
    // possibly after the coordinator is gone.
    auto afterOnboarding = [self]() {
      if (!self) return;
      self->s_.daemonManager.installIfNeeded();
      emit self->onboardingFinished();
      // A failure after the onboarding leaves running what started.
      [](QPointer<AppCoordinator> coordinator) -> QCoro::Task<> {
        std::exception_ptr featuresFailure;
        try {
          if (coordinator) co_await coordinator->startFeatures();
        } catch (...) {
          featuresFailure = std::current_exception();
        }
        if (featuresFailure && coordinator) coordinator->reportStartFailure(featuresFailure);
      }(self);
    };
    s_.onboarding.show(afterOnboarding);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached only when something above threw. The features are stopped before the failure is
  // reported.
  co_await stopFeatures();
  if (self) reportStartFailure(failure);
}

void AppCoordinator::reportStartFailure(const std::exception_ptr& failure) {
  const std::string what = describe(failure);
  qCWarning(lcNorvApp, "Starting the features failed: %s", what.c_str());
  s_.crashReporter.report("Start-up failed: " + what);
  s_.alertManager.showAlert(
      QCoreApplication::translate("norv::app::AppCoordinator", "Norv could not start blocking."),
      QCoreApplication::translate("norv::app::AppCoordinator",
                                  "Websites, applications and breaks may not be managed until Norv is "
                                  "started again. The reason was: %1")
          .arg(QString::fromStdString(what)),
      shell::AlertStyle::critical);
}

QCoro::Task<> AppCoordinator::startFeatures() {
  QPointer<AppCoordinator> self(this);
  // The signal is emitted before any await, so the menu becomes the full menu even if a later step
  // throws. Such an exception propagates to the caller, which in start leads to the
  // stop-and-report path.
  emit featuresStarted();
  s_.systemStateManager.startMonitoring();
  // A recorded session is taken up first: the session's measures are the first in force, never
  // the global ones for a moment.
  co_await restoreSession();
  if (!self) co_return;
  co_await s_.inForce.start();
  if (!self) co_return;
  // A session taken up holds the daemon to its own lists until its end.
  if (!s_.inForce.wanted().sessionRuns) {
    co_await s_.daemonManager.send(daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    if (!self) co_return;
  }
  // The schedule starts last, only once every step above has completed.
  s_.deepWorkSessionScheduler.start();
}

QCoro::Task<> AppCoordinator::stopFeatures() {
  // The scheduler is stopped before the in-force measures are awaited.
  s_.deepWorkSessionScheduler.stop();
  co_await s_.inForce.stop();
}

}  // namespace norv::app
