#pragma once

// Every long-lived service of the app, built once by Assembly::build() and
// handed to the coordinator, the status bar and the screens. A plain value of
// non-owning pointers: copies designate the same objects, which live as long as
// the AppDelegate. Later features add their field here and their step at their
// place in Assembly::build().

#include "core/time/Clock.h"

class QLoggingCategory;

namespace norv::core {
class AppState;
class ISettingsStore;
class IUserDefaults;
class IDiskStorage;
class ISettingsRepository;
class ILoadSettingsUseCase;
class ISaveSettingsUseCase;
class IManageDeepWorkSessionsUseCase;
class ISignInUseCase;
class ISignInWithAuthTokenUseCase;
class ITokensRepository;
class IDaemonClient;
class IEnforceCurfewUseCase;
class IEventTracker;
}  // namespace norv::core
namespace norv::net {
class HttpClient;
}
namespace norv::ipc {
class IXPCClient;
}
namespace norv::ui {
class DynamicIsland;
}
namespace norv::platform {
class IUserNotifier;
class ICrashReporter;
class IHardwareId;
class IUpdater;
class IPresentationOptions;
}  // namespace norv::platform

namespace norv::focus {
class BlockingPage;
class IWebsiteAllowanceManager;
class ICurfewManager;
class IWebsiteBlocker;
class IApplicationBlocker;
}  // namespace norv::focus
namespace norv::platform {
class IBrowserControl;
}

namespace norv::breaks {
class ICameraClient;
class PostureAlertManager;
class PostureReminderManager;
class PostureMonitoringVideoProcessing;
class ExerciseClassifierStore;
class IBreakManager;
class IBreakReminderPresenter;
class IBreakScheduler;
class IPostureManager;
}  // namespace norv::breaks

namespace norv::screens {
class IOnboardingPresenter;
}  // namespace norv::screens

namespace norv::focus {
class IDeepWorkSessionsManager;
class IDeepWorkSessionScheduler;
}  // namespace norv::focus

namespace norv::shell {
class IDaemonManager;
class IAlertManager;
class WindowManager;
class ISystemStateManager;
class UserNotifications;
class IAuthenticationManager;
class ISettingsWindowPresenter;
}  // namespace norv::shell
namespace norv::app {

struct Dependencies {
  // Time: the one clock and timer factory.
  core::IClock* clock = nullptr;
  core::ITimerFactory* timerFactory = nullptr;
  // The live settings document and the two global conditions, over the document's one owner.
  core::AppState* appState = nullptr;
  core::ISettingsStore* settingsStore = nullptr;

  core::IUserDefaults* userDefaults = nullptr;
  net::HttpClient* httpClient = nullptr;
  core::IDiskStorage* diskStorage = nullptr;
  core::ISettingsRepository* settingsRepository = nullptr;
  core::ILoadSettingsUseCase* loadSettingsUseCase = nullptr;
  core::ISaveSettingsUseCase* saveSettingsUseCase = nullptr;
  core::IManageDeepWorkSessionsUseCase* manageDeepWorkSessionsUseCase = nullptr;
  core::ITokensRepository* tokensRepository = nullptr;
  core::ISignInUseCase* signInUseCase = nullptr;
  core::ISignInWithAuthTokenUseCase* signInWithAuthTokenUseCase = nullptr;

  shell::WindowManager* windowManager = nullptr;
  shell::IAlertManager* alertManager = nullptr;
  // The daemon link: the one way every user of the app messages the daemon, over its one
  // connection; the curfew's daemon client is the same link.
  ipc::IXPCClient* daemonConnection = nullptr;
  shell::IDaemonManager* daemonManager = nullptr;
  ui::DynamicIsland* dynamicIsland = nullptr;
  shell::ISystemStateManager* systemStateManager = nullptr;
  core::IDaemonClient* daemonClient = nullptr;
  core::IEnforceCurfewUseCase* enforceCurfewUseCase = nullptr;
  focus::ICurfewManager* curfewManager = nullptr;
  // The browsers' front tabs, read and redirected by every browser blocker and the
  // allowance tracker, and the page blocked tabs are sent to.
  platform::IBrowserControl* browserControl = nullptr;
  focus::BlockingPage* blockingPage = nullptr;
  focus::IWebsiteAllowanceManager* websiteAllowanceManager = nullptr;
  core::IEventTracker* eventTracker = nullptr;
  // The account: start-up token check (the coordinator), signing in and out (the account pane and
  // onboarding); and the first-run onboarding window (the coordinator).
  shell::IAuthenticationManager* authenticationManager = nullptr;
  screens::IOnboardingPresenter* onboarding = nullptr;

  platform::IUserNotifier* userNotifier = nullptr;
  shell::UserNotifications* userNotifications = nullptr;
  platform::ICrashReporter* crashReporter = nullptr;
  platform::IHardwareId* hardwareId = nullptr;
  platform::IUpdater* updater = nullptr;
  platform::IPresentationOptions* presentationOptions = nullptr;

  // Camera and posture. One camera, and a claim on it (a camera client) for each of its users,
  // so one user's stop never ends another's frames: the breaks and their overlays, the global
  // posture monitoring, the sessions' posture monitoring.
  breaks::ICameraClient* cameraClient = nullptr;
  breaks::ICameraClient* postureCameraClient = nullptr;
  breaks::ICameraClient* sessionCameraClient = nullptr;
  breaks::PostureAlertManager* postureAlertManager = nullptr;
  // The coordinator's posture monitoring and reminder, and the sessions' ones.
  breaks::PostureMonitoringVideoProcessing* postureMonitoringVideoProcessing = nullptr;
  breaks::PostureReminderManager* postureReminderManager = nullptr;
  breaks::PostureMonitoringVideoProcessing* sessionPostureMonitoring = nullptr;
  breaks::PostureReminderManager* sessionPostureReminder = nullptr;
  // Each over its own monitoring and reminder above: the global posture (the coordinator's) and the sessions'.
  breaks::IPostureManager* globalPosture = nullptr;
  breaks::IPostureManager* sessionPosture = nullptr;
  // The exercise model, loaded once on first use; none when exercise breaks are off.
  breaks::ExerciseClassifierStore* exerciseClassifierStore = nullptr;
  // The one break manager (scheduled breaks, breaks asked for, the sessions' closing breaks),
  // the one schedule of breaks, and the card it calls for two minutes before a break.
  breaks::IBreakManager* breakManager = nullptr;
  breaks::IBreakScheduler* breakScheduler = nullptr;
  breaks::IBreakReminderPresenter* breakReminder = nullptr;
  // The one sessions manager and the weekly scheduler, whose loop the coordinator starts.
  focus::IDeepWorkSessionsManager* deepWorkSessionsManager = nullptr;
  focus::IDeepWorkSessionScheduler* deepWorkSessionScheduler = nullptr;
  // The coordinator's global blocking (website blocker 2, application blocker 2).
  focus::IWebsiteBlocker* websiteBlocker = nullptr;
  focus::IApplicationBlocker* applicationBlocker = nullptr;
  // The one settings window (the status menu's "Settings", the coordinator, the posture
  // monitorings' camera alert).
  shell::ISettingsWindowPresenter* settingsWindow = nullptr;
};

}  // namespace norv::app
