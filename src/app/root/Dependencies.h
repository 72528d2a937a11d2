#pragma once

// The long-lived services the coordinator, the status bar and the settings window
// take, built once by Assembly::build() from the features' compositions. References
// only: none can be missing, and copies designate the same objects, which live as long
// as the Application. What only the compositions pass on stays there.

#include "core/time/Clock.h"

namespace norv::core {
class AppState;
class ISettingsStore;
class ISharedDefaults;
class IManageDeepWorkSessionsUseCase;
class ITokensRepository;
}  // namespace norv::core
namespace norv::core {
class HttpClient;
}  // namespace norv::core
namespace norv::ports {
class IBrowserExtensionCheck;
class ICrashReporter;
class IHardwareId;
class IUpdater;
}  // namespace norv::ports

namespace norv::allowances {
class IWebsiteAllowanceManager;
}  // namespace norv::allowances
namespace norv::blocking {
class IWebsiteBlocker;
class IApplicationBlocker;
class WebsitesDraft;
}  // namespace norv::blocking
namespace norv::curfew {
class ICurfewManager;
}  // namespace norv::curfew
namespace norv::ports {
class IBrowserControl;
}  // namespace norv::ports

namespace norv::breaks {
class IBreakManager;
class IBreakReminderPresenter;
class IBreakPause;
class IBreakScheduler;
}  // namespace norv::breaks
namespace norv::posture {
class IPostureAvailability;
class IPostureCalibration;
class IPostureManager;
}  // namespace norv::posture
namespace norv::vision {
class CameraClient;
}  // namespace norv::vision

namespace norv::onboarding {
class IOnboardingPresenter;
}  // namespace norv::onboarding

namespace norv::sessions {
class IDeepWorkSessionsManager;
class IDeepWorkSessionScheduler;
}  // namespace norv::sessions

namespace norv::account {
class IAuthenticationManager;
}  // namespace norv::account
namespace norv::daemonlink {
class IDaemonManager;
}  // namespace norv::daemonlink
namespace norv::shell {
class IAlertManager;
class WindowManager;
class ISystemStateManager;
class UserNotifications;
class ISettingsWindowPresenter;
}  // namespace norv::shell
namespace norv::history {
class HistoryStore;
}  // namespace norv::history
namespace norv::app {
class IStatusArea;
class InForceController;

struct Dependencies {
  // Time: the one clock and timer factory.
  core::IClock& clock;
  core::ITimerFactory& timerFactory;
  // The live settings document and the two global conditions, over the document's one owner.
  core::AppState& appState;
  core::ISettingsStore& settingsStore;

  core::ISharedDefaults& sharedDefaults;
  core::HttpClient& httpClient;
  core::IManageDeepWorkSessionsUseCase& manageDeepWorkSessionsUseCase;
  core::ITokensRepository& tokensRepository;

  shell::WindowManager& windowManager;
  shell::IAlertManager& alertManager;
  // The daemon link: the one way every user of the app messages the daemon, over one connection.
  daemonlink::IDaemonManager& daemonManager;
  shell::ISystemStateManager& systemStateManager;
  curfew::ICurfewManager& curfewManager;
  // The browsers' front tabs, read and redirected by every browser blocker and the
  // allowance tracker.
  ports::IBrowserControl& browserControl;
  // The browsers that run without the extension (the websites pane names them).
  ports::IBrowserExtensionCheck& browserExtensionCheck;
  // The websites pane's changes not applied yet.
  blocking::WebsitesDraft& websitesDraft;
  allowances::IWebsiteAllowanceManager& websiteAllowanceManager;
  // The account: start-up token check (the coordinator), signing in and out (the account pane and
  // onboarding); and the first-run onboarding window (the coordinator).
  account::IAuthenticationManager& authenticationManager;
  onboarding::IOnboardingPresenter& onboarding;

  shell::UserNotifications& userNotifications;
  ports::ICrashReporter& crashReporter;
  ports::IHardwareId& hardwareId;
  ports::IUpdater& updater;
  // Where the status item can show (the status bar waits for one).
  IStatusArea& statusArea;

  // Camera and posture. One camera, and a claim on it (a camera client) for each of its users,
  // so one user's stop never ends another's frames: the breaks and their overlays, the posture
  // monitoring.
  vision::CameraClient& cameraClient;
  vision::CameraClient& postureCameraClient;
  // The one posture manager, over one monitoring and one reminder; the in-force controller drives it.
  posture::IPostureManager& posture;
  // Why camera posture monitoring cannot run, for the posture pane.
  posture::IPostureAvailability& postureAvailability;
  // The user's upright pose that both posture monitorings measure against.
  posture::IPostureCalibration& postureCalibration;
  // The one break manager: the coordinator's breaks and the sessions' closing breaks; the
  // card the coordinator shows two minutes before a break.
  breaks::IBreakManager& breakManager;
  breaks::IBreakScheduler& breakScheduler;
  breaks::IBreakPause& breakPause;
  breaks::IBreakReminderPresenter& breakReminder;
  // The one sessions manager and the weekly scheduler, whose loop the coordinator starts.
  sessions::IDeepWorkSessionsManager& deepWorkSessionsManager;
  sessions::IDeepWorkSessionScheduler& deepWorkSessionScheduler;
  // The one website blocker and application blocker, for the global blocking and a session's alike.
  blocking::IWebsiteBlocker& websiteBlocker;
  blocking::IApplicationBlocker& applicationBlocker;
  // The one place that decides what is in force and applies it to the blockers and posture.
  InForceController& inForce;
  // The one settings window (the status menu's "Settings", the coordinator, the posture
  // monitorings' camera alert).
  shell::ISettingsWindowPresenter& settingsWindow;
  // What happened, for the "Your week" pane.
  history::HistoryStore& history;
};

}  // namespace norv::app
