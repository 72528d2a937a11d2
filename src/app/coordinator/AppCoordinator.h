#pragma once

// The app's one coordinator, of a few parts: the settings files (SettingsFiles),
// the recorded session (SessionRestore), the warning of a silent daemon
// (SilentDaemonWarning); the break schedule is the breaks' own (IBreakScheduler).
// Start-up: tidy the files, read the settings document off the interface thread
// (the status menu stays short meanwhile), check the stored token, show the onboarding on the
// first launch or ask for the daemon, then start the features: what is in force is
// decided and applied by the InForceController, never here. Then it reacts: the
// daemon told of settings changes, sleep and lock, break requests.
//
// Every collaborator is a feature's or the shell's own interface, given once at
// creation; the composition root passes the app's instances, tests their fakes.

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>

#include <exception>
#include <filesystem>
#include <optional>

#include "app/coordinator/SessionRestore.h"
#include "app/coordinator/SettingsFiles.h"
#include "app/coordinator/SilentDaemonWarning.h"
#include "core/domain/Settings.h"
#include "core/time/Clock.h"
#include "daemonlink/IDaemonManager.h"

namespace norv::core {
class AppState;
class ISharedDefaults;
}  // namespace norv::core
namespace norv::ports {
class ICrashReporter;
}  // namespace norv::ports
namespace norv::curfew {
class ICurfewManager;
}  // namespace norv::curfew
namespace norv::sessions {
class IDeepWorkSessionsManager;
class IDeepWorkSessionScheduler;
}  // namespace norv::sessions
namespace norv::breaks {
class IBreakManager;
class IBreakScheduler;
}  // namespace norv::breaks
namespace norv::onboarding {
class IOnboardingPresenter;
}  // namespace norv::onboarding

namespace norv::account {
class IAuthenticationManager;
}  // namespace norv::account
namespace norv::shell {
class IAlertManager;
class ISettingsWindowPresenter;
class ISystemStateManager;
}  // namespace norv::shell
namespace norv::app {

class InForceController;

class AppCoordinator final : public QObject {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& state;
    core::ISharedDefaults& sharedDefaults;
    account::IAuthenticationManager& authenticationManager;
    daemonlink::IDaemonManager& daemonManager;
    shell::ISystemStateManager& systemStateManager;
    shell::IAlertManager& alertManager;
    ports::ICrashReporter& crashReporter;
    const core::IClock& clock;
    core::ITimerFactory& timerFactory;
    // The features: the running session, the weekly schedule, the breaks, and the one
    // place that applies what is in force.
    sessions::IDeepWorkSessionsManager& deepWorkSessionsManager;
    sessions::IDeepWorkSessionScheduler& deepWorkSessionScheduler;
    breaks::IBreakManager& breakManager;
    // Starts the breaks asked for by hand, so that the next one counts from their end.
    breaks::IBreakScheduler& breakScheduler;
    InForceController& inForce;
    // The first-launch onboarding and the settings window.
    onboarding::IOnboardingPresenter& onboarding;
    shell::ISettingsWindowPresenter& settingsWindow;
    // The settings file, copied aside when it cannot be read.
    std::filesystem::path settingsFile;
  };

  explicit AppCoordinator(Services services, QObject* parent = nullptr);
  ~AppCoordinator() override;

  // The start-up sequence; never fails towards its caller (failures stop the features and are reported).
  // It reads the settings document first; the state tells meanwhile that it is being read.
  QCoro::Task<> start();
  QCoro::Task<> startFeatures();
  QCoro::Task<> stopFeatures();
  QCoro::Task<> restoreSession() { return sessionRestore_.restore(); }

  // Reactions (public for the tests that drive them directly).
  // The reminder card's "Start now" and the status menu's break item: a break starts through the
  // schedule, unless one runs or a session does (the menu's item is disabled then). `length`: the
  // one the menu offers while breaks are off.
  QCoro::Task<> handleStartBreakRequest(std::optional<std::chrono::seconds> length = std::nullopt);

  // A saved settings change is handled once per burst: changes made meanwhile join the next handling.
  bool isHandlingSettings() const { return handling_; }

 signals:
  // The global features started: the status menu becomes the full menu.
  void featuresStarted();
  // The first launch's introduction is done (and the background service's prompt asked for): the
  // app has no window left to show.
  void onboardingFinished();

 private:
  QCoro::Task<> loadSettings();
  // Logged, kept in the failure reports and told to the user: blocking may not be in force.
  void reportStartFailure(const std::exception_ptr& failure);
  void onSettingsChanged();
  QCoro::Task<> handleSettingsChange();

  Services s_;
  SettingsFiles settingsFiles_;
  SessionRestore sessionRestore_;
  SilentDaemonWarning silentDaemonWarning_;
  bool settingsRead_ = false;
  core::Timer settingsHandling_;
  bool handling_ = false;
  bool changedWhileHandling_ = false;
};

}  // namespace norv::app
