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
namespace norv::core {
class HttpClient;
}  // namespace norv::core
namespace norv::ports {
class IBrowserExtensionCheck;
class ICaptureInUse;
class IBrowserControl;
class ICrashReporter;
class IHardwareId;
class IUpdater;
}  // namespace norv::ports
namespace norv::ui {
class CountdownPanel;
}
namespace norv::account {
class IAuthenticationManager;
}  // namespace norv::account
namespace norv::shell {
class AlertManager;
class ISystemStateManager;
class UserNotifications;
class WindowManager;
}  // namespace norv::shell
namespace norv::breaks {
class IBreakManager;
class IBreakReminderPresenter;
class IBreakPause;
class IBreakScheduler;
}  // namespace norv::breaks
namespace norv::posture {
class IPostureAvailability;
class IPostureManager;
class IPostureCalibration;
class VisionProblemReporter;
}  // namespace norv::posture
namespace norv::vision {
class CameraClient;
class IExerciseChain;
class IPostureChain;
class SharedCamera;
class VisionLibrary;
}  // namespace norv::vision
namespace norv::allowances {
class IWebsiteAllowanceManager;
class WebsiteAllowanceManager;
}  // namespace norv::allowances
namespace norv::blocking {
class BlockedSites;
class BlockingPage;
class BrowserWebsiteBlocker;
class IApplicationBlocker;
class IWebsiteBlocker;
class ProcessApplicationBlocker;
}  // namespace norv::blocking
namespace norv::curfew {
class CurfewManager;
class ICurfewManager;
}  // namespace norv::curfew
namespace norv::history {
class HistoryStore;
}  // namespace norv::history
namespace norv::sessions {
class IDeepWorkSessionScheduler;
class IDeepWorkSessionsManager;
}  // namespace norv::sessions
namespace norv::onboarding {
class IOnboardingPresenter;
}  // namespace norv::onboarding

namespace norv::daemonlink {
class DaemonManager;
}  // namespace norv::daemonlink

namespace norv::app {

class InForceController;
class IStatusArea;
class SettingsWindow;

// What every feature stands on: time, the settings and shared defaults, windows, alerts,
// notifications, the system's state, the countdown panel and the one settings window.
struct Foundation {
  core::IClock& clock;
  core::ITimerFactory& timers;
  core::ISharedDefaults& sharedDefaults;
  core::HttpClient& http;
  core::SettingsStore& settingsStore;
  core::AppState& appState;
  // The settings as the features read them: from their one owner, never from the file.
  core::SettingsStoreReader& settingsReader;
  shell::WindowManager& windows;
  shell::AlertManager& alerts;
  ports::ICrashReporter& crashReporter;
  shell::UserNotifications& notifications;
  ports::IHardwareId& hardwareId;
  ports::IUpdater& updater;
  IStatusArea& statusArea;
  shell::ISystemStateManager& systemState;
  ui::CountdownPanel& countdownPanel;
  SettingsWindow& settingsWindow;
};
Foundation composeFoundation(ObjectStore& store, const AssemblyEnvironment& environment);

// The daemon link: the one way every user of the app messages the daemon, over one connection.
daemonlink::DaemonManager& composeDaemonLink(ObjectStore& store, const AssemblyEnvironment& environment,
                                             const Foundation& f);

// The one camera and the vision module, loaded when a camera feature first starts; it is shared
// because the pipelines are made on workers, which may finish after the app is gone.
struct Vision {
  std::shared_ptr<vision::VisionLibrary> library;
  vision::SharedCamera& camera;
  posture::VisionProblemReporter& problems;
  vision::ModelFolders modelsFolder;
  std::function<std::unique_ptr<vision::IExerciseChain>()> exerciseChains;
  std::function<std::unique_ptr<vision::IPostureChain>(const vision::ModelFolders&)> postureChains;
  std::function<QWidget*(QWidget* parent)> workoutDemonstration;
};
Vision composeVision(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f);

// The one break manager (the coordinator's breaks and the sessions' closing breaks) over the
// breaks' own claim on the camera, the one schedule, and the card two minutes before a break.
struct Breaks {
  vision::CameraClient& camera;
  breaks::IBreakManager& manager;
  breaks::IBreakScheduler& scheduler;
  breaks::IBreakReminderPresenter& reminder;
  // The user's pause of the scheduled breaks, read by what is in force and the status menu.
  breaks::IBreakPause& pause;
  // Whether another program records: asked by the schedule, and by posture before each sample.
  ports::ICaptureInUse& captureInUse;
};
Breaks composeBreaks(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                     const Vision& vision);

// The browsers, the one website blocker and application blocker (for the global blocking and a
// session's alike), and what the allowances share with them.
struct Blocking {
  ports::IBrowserControl& browsers;
  blocking::BlockingPage& blockingPage;
  // Every browser blocker's list goes to the browsers as one set.
  blocking::BlockedSites& blockedSites;
  blocking::IWebsiteBlocker& websites;
  // The browsers running without the extension, for the websites pane.
  ports::IBrowserExtensionCheck& extensionCheck;
  blocking::IApplicationBlocker& applications;
  // What the history hears of them: the tabs the browser blocker sent away, the applications ended.
  blocking::BrowserWebsiteBlocker& browserBlocker;
  blocking::ProcessApplicationBlocker& applicationBlocker;
};
Blocking composeBlocking(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                         daemonlink::DaemonManager& daemon);

// The website allowances, with a browser blocker of their own: their spent sites are blocked
// beside whatever else is in force.
allowances::WebsiteAllowanceManager& composeAllowances(ObjectStore& store, const Foundation& f,
                                                       const Blocking& blocking);

// The one posture manager over its own claim on the camera: a camera break that ends stops the
// breaks' claim, never posture's frames.
struct Posture {
  vision::CameraClient& camera;
  posture::IPostureManager& manager;
  // Why camera posture monitoring cannot run, for the posture pane.
  posture::IPostureAvailability& availability;
  // The calibration of the user's upright pose, run from the posture pane.
  posture::IPostureCalibration& calibration;
};
Posture composePosture(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                       const Vision& vision, const Breaks& breaks);

// The curfew, asking for its shutdowns over the one daemon link.
curfew::CurfewManager& composeCurfew(ObjectStore& store, const Foundation& f, daemonlink::DaemonManager& daemon);

// The one place that decides what is in force, the sessions manager that tells it which session
// runs, and the weekly scheduler.
struct Sessions {
  core::IManageDeepWorkSessionsUseCase& stored;
  InForceController& inForce;
  sessions::IDeepWorkSessionsManager& manager;
  sessions::IDeepWorkSessionScheduler& scheduler;
};
struct SessionParts {
  daemonlink::DaemonManager& daemon;
  const Breaks& breaks;
  const Blocking& blocking;
  allowances::IWebsiteAllowanceManager& allowances;
  const Posture& posture;
  curfew::ICurfewManager& curfew;
};
Sessions composeSessions(ObjectStore& store, const Foundation& f, const SessionParts& parts);

// The history: the one store of what happened, and its recorders over what the features tell.
struct HistoryParts {
  const Breaks& breaks;
  const Blocking& blocking;
  allowances::WebsiteAllowanceManager& allowances;
  const Posture& posture;
  curfew::CurfewManager& curfew;
  const Sessions& sessions;
};
history::HistoryStore& composeHistory(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                                      const HistoryParts& parts);

// The account: its token, sign-in (start-up check, form, account pane) and the analytics events.
struct Account {
  core::ITokensRepository& tokens;
  account::IAuthenticationManager& authentication;
  core::EventTracker& events;
};
Account composeAccount(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f);

// The first-run onboarding window, hidden until shown.
onboarding::IOnboardingPresenter& composeOnboarding(ObjectStore& store, const Foundation& f, const Account& account);

}  // namespace norv::app
