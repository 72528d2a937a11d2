/*
 * Drives the app's start-up and applies each global feature directly from the settings: website
 * and application blocking, allowances, curfew and posture monitoring. The constructor subscribes
 * to timers and events, and removes leftover temporary files. It keeps unreadable defaults and
 * settings files aside with an alert, loads the settings, and registers as the daemon manager's
 * delegate; the destructor undoes that only while the delegate is still this object. start checks
 * any stored token, then starts the features at once or after the onboarding. A failure thrown
 * during start stops every feature and is logged and reported. startFeatures either applies the
 * global measures or takes up the recorded session, and in both cases applies the curfew and
 * starts the schedule.
 */
#include "app/coordinator/AppViewModel.h"

#include <cerrno>
#include <system_error>

#include "breaks/posture/IPostureManager.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/KeptAside.h"
#include "core/ipc/XPCMessage.h"
#include "core/services/AccountErrors.h"
#include "core/state/AppState.h"
#include "core/storage/UserDefaults.h"
#include "core/utils/Iso8601.h"
#include "focus/allowances/IWebsiteAllowanceManager.h"
#include "focus/apps/IApplicationBlocker.h"
#include "focus/curfew/ICurfewManager.h"
#include "focus/sessions/IDeepWorkSessionScheduler.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "focus/website/IWebsiteBlocker.h"
#include "platform/CrashReporter.h"
#include "screens/onboarding/IOnboardingPresenter.h"
#include "shell/services/AlertManager.h"
#include "shell/services/AppLog.h"
#include "shell/services/AuthenticationManager.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/SystemStateManager.h"
#include "shell/services/UserDefaultsKeys.h"
#include "shell/timers/GlobalTimer.h"

namespace norv::app {

namespace {
// Yields what() for a std::exception and a fixed phrase for any other exception.
std::string describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}
}  // namespace

// Leftovers are cleaned and the defaults file is kept aside before loadSettings, so nothing has
// been written yet. settingsChanged is connected only after loading, so writing the defaults on a
// first launch does not trigger onSettingsChanged.
AppViewModel::AppViewModel(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {
  subscribeToGlobalTimer();
  registerObservers();
  connect(&s_.posture, &breaks::IPostureManager::postureScored, this, [this](float score) { handlePosture(score); });
  connect(&s_.systemStateManager, &shell::ISystemStateManager::event, this, [this](shell::SystemStateEvent event) {
    const bool lockedOrAsleep =
        event == shell::SystemStateEvent::systemDidLock || event == shell::SystemStateEvent::systemWillSleep;
    s_.state.setIsMacLockedOrAsleep(lockedOrAsleep);
  });
  // Nothing of the app writes yet: what interrupted writes left can go, and a shared
  // defaults file that cannot be read is kept before anything replaces it.
  removeLeftoverTemporaryFiles();
  keepUnreadableDefaultsFile();
  loadSettings();
  connect(&s_.state, &core::AppState::settingsChanged, this, [this] { onSettingsChanged(); });
  s_.daemonManager.setDelegate(this);
}

AppViewModel::~AppViewModel() {
  // The delegate is cleared only if it is still this object, so a delegate set later by someone
  // else is left in place.
  if (s_.daemonManager.delegate() == this) s_.daemonManager.setDelegate(nullptr);
}

void AppViewModel::removeLeftoverTemporaryFiles() {
  // The removals from both sources are summed, and a log line is written only when at least one
  // file went.
  const std::size_t removed = fs::removeTemporaryFilesOf(s_.settingsFile) + s_.userDefaults.removeStaleTemporaryFiles();
  if (removed > 0) qCInfo(lcNorvApp, "Removed %zu temporary files left by interrupted writes.", removed);
}

void AppViewModel::keepUnreadableDefaultsFile() {
  const auto kept = s_.userDefaults.keepUnreadableFileAside();
  // An empty result means nothing was kept aside, and no alert is shown.
  if (!kept) return;
  qCWarning(lcNorvApp, "The shared defaults file cannot be read: it was kept as %s", kept->c_str());
  s_.alertManager.showAlert(QStringLiteral("Norv's saved state could not be read."),
                            QStringLiteral("Norv started as it does the first time. Your previous file was kept as %1.")
                                .arg(QString::fromStdString(kept->string())),
                            shell::AlertStyle::warning);
}

void AppViewModel::loadSettings() {
  try {
    // Each repair the store reports is logged. previousSettings_ is recorded only on this
    // successful path; the other paths leave it as it was.
    for (const auto& repair : s_.state.store().reload())
      qCWarning(lcNorvApp, "The settings file was mended: %s", repair.c_str());
    previousSettings_ = s_.state.settings();
    return;
  } catch (const std::system_error& error) {
    // A missing file is the only error treated as a first launch. Any other system_error, or any
    // other exception, has the file kept aside while the app runs on the defaults.
    if (error.code() == std::errc::no_such_file_or_directory) {
      // The first launch: the defaults become the file.
      try {
        // A failure to write the defaults is logged and sent to the crash reporter, but the user
        // sees no alert and start-up continues.
        s_.state.setSettings(core::Settings::defaults());
      } catch (const std::exception& writeError) {
        qCWarning(lcNorvApp, "Could not write the default settings: %s", writeError.what());
        s_.crashReporter.report(std::string("Writing the default settings failed: ") + writeError.what());
      }
      return;
    }
    keepUnreadableSettingsFile(error.what());
  } catch (const std::exception& error) {
    keepUnreadableSettingsFile(error.what());
  }
}

void AppViewModel::keepUnreadableSettingsFile(const std::string& reason) {
  // The next saved change writes the whole document: keep the user's file first,
  // by a rename in its folder (never a copy: the file may be huge, or a link).
  qCWarning(lcNorvApp, "The settings file cannot be read (%s): Norv runs on the defaults", reason.c_str());
  QString message = QStringLiteral("Norv started with its default settings.");
  try {
    // On success, the kept path is named in the alert. If keeping it aside fails, the alert
    // instead warns that the next change will replace the file.
    const auto kept = fs::keepAside(s_.settingsFile, s_.clock.wallNow());
    message += QStringLiteral(" Your previous file was kept as %1.").arg(QString::fromStdString(kept.string()));
  } catch (const std::system_error& failed) {
    qCWarning(lcNorvApp, "Could not keep the settings file aside: %s", failed.what());
    message += QStringLiteral(" The file could not be kept aside and will be replaced by your next change.");
  }
  s_.alertManager.showAlert(QStringLiteral("Your settings could not be read."), message, shell::AlertStyle::warning);
}

QCoro::Task<> AppViewModel::start() {
  std::exception_ptr failure;
  try {
    if (s_.authenticationManager.isSignedIn()) {
      // Only AuthenticationError is caught here. Any other failure of the token check reaches the
      // outer handler and stops the features.
      try {
        co_await s_.authenticationManager.signInWithAuthToken();
      } catch (const core::AuthenticationError&) {
        qCInfo(lcNorvApp) << "The stored account token was not accepted; Norv goes on signed out";
      }
    }
    if (s_.userDefaults.boolean(rawValue(shell::UserDefaultsKey::hasCompletedOnboarding))) {
      if (!s_.userDefaults.boolean(rawValue(shell::UserDefaultsKey::postponeDaemonInstallation)))
        s_.daemonManager.installIfNeeded();
      co_await startFeatures();
      co_return;
    }
    // The QPointer is created only on the onboarding path, where the callback may run after this
    // object is gone.
    QPointer<AppViewModel> self(this);
    auto afterOnboarding = [self]() {
      if (!self) return;
      self->s_.daemonManager.installIfNeeded();
      // A failure after the onboarding leaves running what started.
      [](QPointer<AppViewModel> coordinator) -> QCoro::Task<> {
        // Exceptions from starting the features after the onboarding are caught here. Nothing is
        // logged and nothing is stopped.
        try {
          if (coordinator) co_await coordinator->startFeatures();
        } catch (...) {
        }
      }(self);
    };
    s_.onboarding.show(afterOnboarding);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  // co_await cannot appear inside a handler, so the stored failure is handled here.
  co_await stopFeatures();
  const std::string what = describe(failure);
  qCWarning(lcNorvApp, "Starting the features failed: %s", what.c_str());
  s_.crashReporter.report("Start-up failed: " + what);
}

QCoro::Task<> AppViewModel::startFeatures() {
  s_.notificationCenter.post(shell::NotificationName::accessGranted);
  s_.systemStateManager.startMonitoring();
  // The global timer runs only while breaks are enabled in the settings.
  if (s_.state.settings().breakSettings.isEnabled) s_.globalTimer.start();
  // With no recorded session, the global measures are applied in order, and the daemon is told
  // once allowances are set. Otherwise restoreSession applies the session's measures instead.
  if (recordedSession().state == focus::RecordedSession::State::none) {
    co_await applyGlobalWebsiteBlocking();
    applyGlobalApplicationBlocking();
    applyAllowances();
    co_await s_.daemonManager.send(ipc::XPCMessage::applicationBlockingSettingsDidUpdate());
    applyGlobalPostureMonitoring();
  } else {
    // The session's own measures replace the global ones; its stop brings these back.
    co_await restoreSession();
  }
  // The curfew and the schedule run whether or not a session was resumed.
  applyCurfew();
  s_.deepWorkSessionScheduler.start();
}

QCoro::Task<> AppViewModel::stopFeatures() {
  s_.globalTimer.stop();
  co_await s_.websiteBlocker.unblock();
  s_.websiteAllowanceManager.stop();
  s_.applicationBlocker.stop();
  s_.posture.stopMonitoring();
  s_.posture.stopReminders();
  s_.curfewManager.stop();
  s_.deepWorkSessionScheduler.stop();
}

// Computed afresh on every call from the sessions manager, the settings and the wall clock.
// startFeatures and restoreSession each call it, so a session that expires between the two calls
// is handled as expired.
focus::RecordedSession AppViewModel::recordedSession() const {
  return focus::readRecordedSession(s_.deepWorkSessionsManager, s_.state.settings().deepWorkSessions,
                                    s_.clock.wallNow());
}

QCoro::Task<> AppViewModel::restoreSession() {
  // The store's document is the file's: it is the file's one writer.
  const focus::RecordedSession recorded = recordedSession();
  using State = focus::RecordedSession::State;
  // Each state ends in one action: none returns without touching the flag, running resumes the
  // session until its recorded expiry, and unusable is logged and then handled like expired by
  // stopping the manager.
  switch (recorded.state) {
    case State::none:
      co_return;
    case State::running:
      co_await s_.deepWorkSessionsManager.resume(*recorded.session, recorded.expiresAt);
      break;
    case State::unusable:
      // Left alone, such keys would refuse every start for good while nothing runs.
      qCWarning(lcNorvApp, "Removing the stored session keys: %s.", recorded.problem.c_str());
      [[fallthrough]];
    case State::expired:
      // Removes the keys, tells the daemon, and brings the global features back.
      co_await s_.deepWorkSessionsManager.stop();
      break;
  }
  // The flag is true only after a resume. After a stop for an expired or unusable session it is
  // false.
  s_.state.setIsDeepWorkSessionActive(recorded.state == State::running);
}

QCoro::Task<> AppViewModel::applyGlobalWebsiteBlocking() {
  // The settings are copied into the coroutine frame, so they stay valid while block or unblock is
  // suspended, even if the state's settings change meanwhile.
  const auto settings = s_.state.settings().websiteBlockerSettings;
  if (settings.isEnabled)
    co_await s_.websiteBlocker.block(settings);
  else
    co_await s_.websiteBlocker.unblock();
}

void AppViewModel::applyGlobalApplicationBlocking() {
  const auto& settings = s_.state.settings().blockedApplicationsSettings;
  if (!settings.isEnabled) {
    s_.applicationBlocker.stop();
    return;
  }
  // The set removes duplicate bundle identifiers. Enabled settings with no blocked apps start the
  // blocker with an empty set.
  std::set<std::string> ids;
  for (const auto& app : settings.blockedApps) ids.insert(app.bundleIdentifier);
  s_.applicationBlocker.start(ids);
}

void AppViewModel::applyAllowances() {
  if (s_.state.settings().websiteAllowanceSettings.isEnabled)
    s_.websiteAllowanceManager.start();
  else
    s_.websiteAllowanceManager.stop();
}

void AppViewModel::applyCurfew() {
  // The curfew follows the manager's own isEnabled, not the settings document.
  if (s_.curfewManager.isEnabled())
    s_.curfewManager.start();
  else
    s_.curfewManager.stop();
}

void AppViewModel::applyGlobalPostureMonitoring() {
  const auto settings = s_.state.settings().postureMonitoringSettings;
  // There are three cases: disabled stops both modes; reminder mode stops monitoring and starts
  // reminders with these settings; any other mode stops reminders and starts monitoring only if it
  // is not already running.
  if (!settings.isEnabled) {
    s_.posture.stopReminders();
    s_.posture.stopMonitoring();
  } else if (settings.mode == core::PostureMonitoringMode::reminder) {
    s_.posture.stopMonitoring();
    s_.posture.startReminders(settings);
  } else {
    s_.posture.stopReminders();
    if (!s_.posture.isMonitoring()) s_.posture.startMonitoring();
  }
}

}  // namespace norv::app
