#pragma once

// The app's one coordinator. Start-up: load the settings, check the stored
// token, show the onboarding on the first launch or ask for the daemon, then
// start the global features (everything that runs while no session does). Then
// it reacts: settings changes, session start and stop, the one-second tick,
// sleep and lock, posture results, break requests.
//
// Features that come with their own components are reached through
// CoordinatedFeatures; one left empty is a feature this build does not have,
// and its steps are skipped (never imitated).

#include <QCoro/QCoroTask>
#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/daemon/DaemonManager.h"
#include "core/domain/Settings.h"
#include "core/time/Clock.h"
#include "focus/sessions/RecordedSession.h"

namespace norv::core {
class AppState;
class IUserDefaults;
}  // namespace norv::core
namespace norv::platform {
class ICrashReporter;
}
namespace norv::focus {
class IWebsiteBlocker;
class IApplicationBlocker;
}  // namespace norv::focus

namespace norv::shell {
class IAuthenticationManager;
class IAlertManager;
class IDaemonMessenger;
class IGlobalTimer;
class INotificationCenter;
class ISystemStateManager;
class WindowManager;
}  // namespace norv::shell
namespace norv::app {

// The global posture monitoring and posture reminder, as the coordinator drives them.
class IGlobalPosture : public QObject {
  Q_OBJECT
 public:
  virtual void startMonitoring() = 0;  // throws when the camera cannot start
  virtual void stopMonitoring() = 0;
  virtual bool isMonitoring() const = 0;
  virtual void startReminder(const core::PostureMonitoringSettings& settings) = 0;
  virtual void stopReminder() = 0;
  virtual void alert() = 0;
  virtual void showBlockingWindow() = 0;
  virtual void closeBlockingWindow() = 0;
 signals:
  void postureScored(float postureScore);
};

// What the coordinator starts and stops beyond the shell.
struct CoordinatedFeatures {
  // The first-launch onboarding; calls its argument once the user finishes.
  std::function<void(std::function<void()> finished)> showOnboarding;
  // The running session (recorded in the shared defaults).
  std::function<bool()> isSessionActive;
  std::function<std::optional<std::string>()> sessionId;
  std::function<std::optional<std::string>()> sessionExpiresAt;
  std::function<QCoro::Task<>(core::DeepWorkSession, core::Date)> resumeSession;
  std::function<QCoro::Task<>()> stopSession;
  // The weekly session scheduler's loop (start returns at once; it runs on its timer).
  std::function<void()> startScheduler;
  std::function<void()> stopScheduler;
  // The curfew and the website allowances.
  std::function<bool()> isCurfewEnabled;
  std::function<void()> startCurfew;
  std::function<void()> stopCurfew;
  std::function<void()> startAllowances;
  std::function<void()> stopAllowances;
  // Breaks: the pre-break card (given the interval in seconds) and the break itself.
  std::function<void(std::int64_t intervalInSeconds)> showBreakReminder;
  std::function<QCoro::Task<>(core::BreakSettings)> startBreak;
  // Opens the settings window.
  std::function<void()> openSettings;
};

class AppViewModel final : public QObject, public DaemonManagerDelegate {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& state;
    core::IUserDefaults& userDefaults;
    shell::IAuthenticationManager& authenticationManager;
    DaemonManager* daemonManager;  // none in tests: installation is then `installDaemon`
    shell::IDaemonMessenger& daemonMessenger;
    shell::IGlobalTimer& globalTimer;
    shell::ISystemStateManager& systemStateManager;
    shell::INotificationCenter& notificationCenter;
    shell::IAlertManager& alertManager;
    shell::WindowManager& windowManager;
    platform::ICrashReporter& crashReporter;
    focus::IWebsiteBlocker& websiteBlocker;
    focus::IApplicationBlocker& applicationBlocker;
    IGlobalPosture& posture;
    core::ITimerFactory& timerFactory;
    // The settings file, copied aside when it cannot be read.
    std::filesystem::path settingsFile;
    const core::IClock& clock;
    std::function<void()> installDaemon;  // defaults to the daemon manager's
  };

  AppViewModel(Services services, CoordinatedFeatures features, QObject* parent = nullptr);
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
  void installDaemon();

  Services s_;
  CoordinatedFeatures f_;
  std::optional<core::Settings> previousSettings_;
  QMetaObject::Connection globalTimerConnection_;
  core::Timer settingsHandling_;
  bool handling_ = false;
  bool breakRunning_ = false;
  bool changedWhileHandling_ = false;
  bool warnedOfSilentDaemon_ = false;
};

}  // namespace norv::app
