#pragma once

// The app's one coordinator. Start-up: load the settings, check the stored
// token, show the onboarding on the first launch or ask for the daemon, then
// start the global features (everything that runs while no session does). Then
// it reacts: settings changes, session start and stop, the one-second tick,
// sleep and lock, posture results, break requests.
//
// Every collaborator is a feature's or the shell's own interface, given once at
// creation; the composition root passes the app's instances, tests their fakes.

#include <QCoro/QCoroTask>
#include <QObject>

#include <filesystem>
#include <optional>

#include "core/domain/Settings.h"
#include "core/time/Clock.h"
#include "focus/sessions/RecordedSession.h"
#include "shell/daemon/IDaemonManager.h"

namespace norv::core {
class AppState;
class IUserDefaults;
}  // namespace norv::core
namespace norv::platform {
class ICrashReporter;
}
namespace norv::focus {
class IDeepWorkSessionsManager;
class IDeepWorkSessionScheduler;
class ICurfewManager;
class IWebsiteAllowanceManager;
class IWebsiteBlocker;
class IApplicationBlocker;
}  // namespace norv::focus
namespace norv::breaks {
class IBreakManager;
class IBreakReminderPresenter;
class IPostureManager;
}  // namespace norv::breaks
namespace norv::screens {
class IOnboardingPresenter;
}

namespace norv::shell {
class IAuthenticationManager;
class IAlertManager;
class IGlobalTimer;
class INotificationCenter;
class ISettingsWindowPresenter;
class ISystemStateManager;
class WindowManager;
}  // namespace norv::shell
namespace norv::app {

class AppViewModel final : public QObject, public shell::DaemonManagerDelegate {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& state;
    core::IUserDefaults& userDefaults;
    shell::IAuthenticationManager& authenticationManager;
    shell::IDaemonManager& daemonManager;
    shell::IGlobalTimer& globalTimer;
    shell::ISystemStateManager& systemStateManager;
    shell::INotificationCenter& notificationCenter;
    shell::IAlertManager& alertManager;
    shell::WindowManager& windowManager;
    platform::ICrashReporter& crashReporter;
    const core::IClock& clock;
    core::ITimerFactory& timerFactory;
    // The features: the running session, the weekly schedule, the curfew, the
    // allowances, the global blocking, posture and breaks.
    focus::IDeepWorkSessionsManager& deepWorkSessionsManager;
    focus::IDeepWorkSessionScheduler& deepWorkSessionScheduler;
    focus::ICurfewManager& curfewManager;
    focus::IWebsiteAllowanceManager& websiteAllowanceManager;
    focus::IWebsiteBlocker& websiteBlocker;
    focus::IApplicationBlocker& applicationBlocker;
    breaks::IPostureManager& posture;
    breaks::IBreakManager& breakManager;
    breaks::IBreakReminderPresenter& breakReminder;
    // The first-launch onboarding and the settings window.
    screens::IOnboardingPresenter& onboarding;
    shell::ISettingsWindowPresenter& settingsWindow;
    // The settings file, copied aside when it cannot be read.
    std::filesystem::path settingsFile;
  };

  explicit AppViewModel(Services services, QObject* parent = nullptr);
  ~AppViewModel() override;

  // The start-up sequence; never fails towards its caller (failures stop the features and are reported).
  QCoro::Task<> start();
  QCoro::Task<> startFeatures();
  QCoro::Task<> stopFeatures();
  QCoro::Task<> restoreSession();
  QCoro::Task<> applyGlobalWebsiteBlocking();
  void applyGlobalApplicationBlocking();
  void applyGlobalPostureMonitoring();

  // Reactions (public for the tests that drive them directly).
  void handleGlobalTimerTick(qint64 elapsedSeconds);
  QCoro::Task<> handleStartBreakRequest();
  QCoro::Task<> pauseGlobalFeatures();
  QCoro::Task<> resumeGlobalFeatures();
  void handlePosture(float postureScore);
  void daemonInstallationWindowDidClose() override;

  // A saved settings change is handled once per burst: changes made meanwhile join the next handling.
  bool isHandlingSettings() const { return handling_; }

 private:
  void removeLeftoverTemporaryFiles();
  void keepUnreadableDefaultsFile();
  void loadSettings();
  void keepUnreadableSettingsFile(const std::string& reason);
  focus::RecordedSession recordedSession() const;
  QCoro::Task<> warnWhenTheDaemonDoesNotAnswer();
  void subscribeToGlobalTimer();
  void registerObservers();
  void onSettingsChanged();
  QCoro::Task<> handleSettingsChange();
  void applyAllowances();
  void applyCurfew();
  QCoro::Task<> runScheduledBreak(core::BreakSettings settings);

  Services s_;
  std::optional<core::Settings> previousSettings_;
  QMetaObject::Connection globalTimerConnection_;
  core::Timer settingsHandling_;
  bool handling_ = false;
  bool breakRunning_ = false;
  bool changedWhileHandling_ = false;
  bool warnedOfSilentDaemon_ = false;
};

}  // namespace norv::app
