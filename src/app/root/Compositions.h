#pragma once

// One composition per feature. Each builds its part of the app once, in the store, from the parts
// built before it, and returns references to what the others use: a part cannot be composed
// before what it needs, and nothing it returns can be missing. Assembly::build chains them.

#include <QWidget>

#include <functional>
#include <memory>

#include "app/root/Assembly.h"
#include "vision/ModelFolders.h"

namespace norv::core {
class AppState;
class EventTracker;
class IManageDeepWorkSessionsUseCase;
class ISettingsStore;
class ISharedDefaults;
class ITokensRepository;
class SettingsStore;
class SettingsStoreReader;
}  // namespace norv::core
namespace norv::net {
class HttpClient;
}
namespace norv::platform {
class IBrowserExtensionCheck;
class IBrowserControl;
class ICrashReporter;
class IHardwareId;
class IUpdater;
}  // namespace norv::platform
namespace norv::ui {
class CountdownPanel;
}
namespace norv::shell {
class AlertManager;
class IAuthenticationManager;
class ISystemStateManager;
class UserNotifications;
class WindowManager;
}  // namespace norv::shell
namespace norv::breaks {
class IBreakManager;
class IBreakReminderPresenter;
class IBreakPause;
class IBreakScheduler;
class CameraClient;
class IExerciseChain;
class IPostureAvailability;
class IPostureChain;
class IPostureManager;
class IPostureCalibration;
class SharedCamera;
class VisionLibrary;
class VisionProblemReporter;
}  // namespace norv::breaks
namespace norv::focus {
class BlockedSites;
class BlockingPage;
class ICurfewManager;
class IApplicationBlocker;
class IDeepWorkSessionScheduler;
class IDeepWorkSessionsManager;
class IWebsiteAllowanceManager;
class IWebsiteBlocker;
}  // namespace norv::focus
namespace norv::screens {
class IOnboardingPresenter;
}

namespace norv::app {

class DaemonManager;
class InForceController;
class IStatusArea;
class SettingsWindow;

// What every feature stands on: time, the settings and shared defaults, windows, alerts,
// notifications, the system's state, the countdown panel and the one settings window.
struct Foundation {
  core::IClock& clock;
  core::ITimerFactory& timers;
  core::ISharedDefaults& sharedDefaults;
  net::HttpClient& http;
  core::SettingsStore& settingsStore;
  core::AppState& appState;
  // The settings as the features read them: from their one owner, never from the file.
  core::SettingsStoreReader& settingsReader;
  shell::WindowManager& windows;
  shell::AlertManager& alerts;
  platform::ICrashReporter& crashReporter;
  shell::UserNotifications& notifications;
  platform::IHardwareId& hardwareId;
  platform::IUpdater& updater;
  IStatusArea& statusArea;
  shell::ISystemStateManager& systemState;
  ui::CountdownPanel& countdownPanel;
  SettingsWindow& settingsWindow;
};
Foundation composeFoundation(ObjectStore& store, const AssemblyEnvironment& environment);

// The daemon link: the one way every user of the app messages the daemon, over one connection.
DaemonManager& composeDaemonLink(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f);

// The one camera and the vision module, loaded when a camera feature first starts; it is shared
// because the pipelines are made on workers, which may finish after the app is gone.
struct Vision {
  std::shared_ptr<breaks::VisionLibrary> library;
  breaks::SharedCamera& camera;
  breaks::VisionProblemReporter& problems;
  breaks::ModelFolders modelsFolder;
  std::function<std::unique_ptr<breaks::IExerciseChain>()> exerciseChains;
  std::function<std::unique_ptr<breaks::IPostureChain>(const breaks::ModelFolders&, core::ITimerFactory&)>
      postureChains;
  std::function<QWidget*(QWidget* parent)> workoutDemonstration;
};
Vision composeVision(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f);

// The one break manager (the coordinator's breaks and the sessions' closing breaks) over the
// breaks' own claim on the camera, the one schedule, and the card two minutes before a break.
struct Breaks {
  breaks::CameraClient& camera;
  breaks::IBreakManager& manager;
  breaks::IBreakScheduler& scheduler;
  breaks::IBreakReminderPresenter& reminder;
  // The user's pause of the scheduled breaks, read by what is in force and the status menu.
  breaks::IBreakPause& pause;
};
Breaks composeBreaks(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                     const Vision& vision);

// The browsers, the one website blocker and application blocker (for the global blocking and a
// session's alike), and what the allowances share with them.
struct Blocking {
  platform::IBrowserControl& browsers;
  focus::BlockingPage& blockingPage;
  // Every browser blocker's list goes to the browsers as one set.
  focus::BlockedSites& blockedSites;
  focus::IWebsiteBlocker& websites;
  // The browsers running without the extension, for the websites pane.
  platform::IBrowserExtensionCheck& extensionCheck;
  focus::IApplicationBlocker& applications;
};
Blocking composeBlocking(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                         DaemonManager& daemon);

// The website allowances, with a browser blocker of their own: their spent sites are blocked
// beside whatever else is in force.
focus::IWebsiteAllowanceManager& composeAllowances(ObjectStore& store, const Foundation& f, const Blocking& blocking);

// The one posture manager over its own claim on the camera: a camera break that ends stops the
// breaks' claim, never posture's frames.
struct Posture {
  breaks::CameraClient& camera;
  breaks::IPostureManager& manager;
  // Why camera posture monitoring cannot run, for the posture pane.
  breaks::IPostureAvailability& availability;
  // The calibration of the user's upright pose, run from the posture pane.
  breaks::IPostureCalibration& calibration;
};
Posture composePosture(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                       const Vision& vision);

// The curfew, asking for its shutdowns over the one daemon link.
focus::ICurfewManager& composeCurfew(ObjectStore& store, const Foundation& f, DaemonManager& daemon);

// The one place that decides what is in force, the sessions manager that tells it which session
// runs, and the weekly scheduler.
struct Sessions {
  core::IManageDeepWorkSessionsUseCase& stored;
  InForceController& inForce;
  focus::IDeepWorkSessionsManager& manager;
  focus::IDeepWorkSessionScheduler& scheduler;
};
struct SessionParts {
  DaemonManager& daemon;
  const Breaks& breaks;
  const Blocking& blocking;
  focus::IWebsiteAllowanceManager& allowances;
  const Posture& posture;
  focus::ICurfewManager& curfew;
};
Sessions composeSessions(ObjectStore& store, const Foundation& f, const SessionParts& parts);

// The account: its token, sign-in (start-up check, form, account pane) and the analytics events.
struct Account {
  core::ITokensRepository& tokens;
  shell::IAuthenticationManager& authentication;
  core::EventTracker& events;
};
Account composeAccount(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f);

// The first-run onboarding window, hidden until shown.
screens::IOnboardingPresenter& composeOnboarding(ObjectStore& store, const Foundation& f, const Account& account);

}  // namespace norv::app
