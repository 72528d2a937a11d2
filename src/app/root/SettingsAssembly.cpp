/*
 * Gathers everything the settings panes use into one SettingsPaneServices and hands it to the
 * window through a SettingsPanesLifetime. Objects that Dependencies does not hold are made in the
 * ObjectStore so they live as long as it: the app's and the agent's autostart entries, the camera
 * list, the file pickers, the feedback source, the stop-everything action and the charts library.
 * Asynchronous work reaches the panes through callbacks: notification permission runs as QCoro
 * tasks. Pane factories build each view on demand and give it its view model as a Qt child.
 */
#include "app/root/SettingsAssembly.h"
#include "app/coordinator/InForceController.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <QCoro/QCoroTask>

#include "account/views/AccountView.h"
#include "app/root/AgentLocation.h"
#include "app/root/SettingsWindow.h"
#include "core/account/AccountRepositories.h"
#include "core/net/BackendRepositories.h"
#include "core/net/EnvironmentVariables.h"
#include "core/state/SettingsStore.h"
#include "core/usecases/UseCases.h"
#include "daemonlink/IDaemonManager.h"
#include "history/YourWeekViewModel.h"
#include "history/charts/ChartsLibrary.h"
#include "history/views/YourWeekView.h"
#include "linux/LinuxVideoCaptureDevices.h"
#include "linux/XdgAutostartEntry.h"
#include "panes/ScreenDialogs.h"
#include "posture/IPostureCalibration.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "settings/StopEverything.h"
#include "settings/SystemCameraDevices.h"
#include "settings/views/SettingsPanes.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/UserNotifications.h"

namespace norv::app {
namespace {

// The permission as the posture pane asks for it: the notification service
// answers over D-Bus, and the pane hears the answer when it comes.
posture::NotificationAccess notificationAccess(shell::UserNotifications& notifications) {
  posture::NotificationAccess access;
  // Each call starts its own coroutine and returns at once; the answer arrives later through the
  // callback. A status other than notDetermined or denied counts as authorized, and a failed query
  // reports notDetermined.
  access.status = [&notifications](posture::NotificationAccess::Answer answer) {
    // The callback is passed as a coroutine parameter, so it lives in the coroutine frame after
    // this lambda returns. `n` is only a reference, so the notifications service must outlive the
    // query.
    [[maybe_unused]] auto asked = [](shell::UserNotifications& n,
                                     posture::NotificationAccess::Answer tell) -> QCoro::Task<> {
      auto permission = posture::NotificationPermission::notDetermined;
      try {
        switch (co_await n.getNotificationAuthorizationStatus()) {
          case ports::NotificationAuthorizationStatus::notDetermined:
            break;
          case ports::NotificationAuthorizationStatus::denied:
            permission = posture::NotificationPermission::denied;
            break;
          default:
            permission = posture::NotificationPermission::authorized;
        }
      } catch (const std::exception& error) {
        qCWarning(lcNorvApp) << "Notification permission unknown:" << error.what();
      }
      // Reached whether the query succeeded or threw, so the pane gets an answer either way.
      tell(permission);
    }(notifications, std::move(answer));
  };
  access.request = [&notifications](std::function<void()> done) {
    // The request's result is not passed on: `finished` only says it is over, and the pane must
    // ask status to learn the outcome.
    [[maybe_unused]] auto asked = [](shell::UserNotifications& n, std::function<void()> finished) -> QCoro::Task<> {
      try {
        co_await n.requestNotificationAuthorization();
      } catch (const std::exception&) {
        // Already reported by the notifications service.
      }
      finished();
    }(notifications, std::move(done));
  };
  // The desktop has no per-app notification settings to open: asking again is what it offers.
  access.openSystemSettings = access.request;
  return access;
}

}  // namespace

// With no path from the environment, the running binary's own path is used. Both autostart entries
// use it, and the agent also gets it as its "--app" argument.
void buildSettingsWindow(ObjectStore& store, const Dependencies& d, const AssemblyEnvironment& environment,
                         SettingsWindow& window) {
  const std::filesystem::path appPath =
      environment.appPath.empty() ? std::filesystem::path(QCoreApplication::applicationFilePath().toStdString())
                                  : environment.appPath;
  const auto autostart = linux::autostartFolder(environment.home);
  auto& appAutostartEntry = store.make<linux::XdgAutostartEntry>(
      autostart, linux::XdgAutostartEntry::Entry{"com.brindlelabs.norv.desktop", "Norv", appPath, {}});
  // The agent's entry sits in the same autostart folder as the app's and differs only in file
  // name, program and arguments.
  auto& agentAutostartEntry = store.make<linux::XdgAutostartEntry>(
      autostart, linux::XdgAutostartEntry::Entry{std::string(kAgentProgram) + ".desktop",
                                                 "Norv agent",
                                                 agentExecutable(appPath),
                                                 {"--app", appPath.string()}});
  // Launch-at-login toggles only the app's entry; the agent's entry reaches the panes separately
  // as agentRegistration.
  auto& toggleLaunchAtLogin = store.make<core::ToggleLaunchAtLoginUseCase>(d.settingsStore, appAutostartEntry);
  auto& feedbackSource = store.make<core::FeedbackDataSource>(d.httpClient, core::EnvironmentVariables::newApiURL());
  auto& cameras = store.make<settings::SystemCameraDevices>(store.make<linux::LinuxVideoCaptureDevices>(
      linux::LinuxVideoCaptureDevices::Paths{environment.videoDeviceClass, environment.deviceFolder}));
  // Read once from the environment; the same value goes to the application picker and, by copy,
  // into the sessions pane factory.
  const auto searchPaths = ui::appicon::SearchPaths::fromEnvironment();
  auto& htmlPicker = store.make<panes::HtmlFileDialogPicker>();
  auto& imagePicker = store.make<panes::ImageFileDialogPicker>();
  auto& applicationPicker = store.make<panes::InstalledApplicationPicker>(searchPaths);
  // The in-force controller is captured by reference, so d.inForce must outlive this action.
  auto& stopEverything = store.make<settings::FocusStopEverything>(settings::FocusStopEverything::Managers{
      d.deepWorkSessionsManager, [&inForce = d.inForce] { return inForce.stop(); }, d.daemonManager});

  // Every pointer here refers into d or into store-made objects, and s owns none of them. All of
  // them must therefore outlive the panes.
  settings::SettingsPaneServices s;
  s.appState = &d.appState;
  s.alerts = &d.alertManager;
  s.globalWebsiteBlocking = &d.inForce;
  s.browsers = &d.browserControl;
  s.extensionCheck = &d.browserExtensionCheck;
  s.breakScheduler = &d.breakScheduler;
  s.websitesDraft = &d.websitesDraft;
  s.htmlPicker = &htmlPicker;
  s.applicationPicker = &applicationPicker;
  s.applicationSearchPaths = searchPaths;
  s.toggleLaunchAtLogin = &toggleLaunchAtLogin;
  s.agentRegistration = &agentAutostartEntry;
  s.daemon = &d.daemonManager;
  s.cameras = &cameras;
  s.openSupportPage = [] {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(core::EnvironmentVariables::apiURL()) + "/#faq"));
  };
  // A pointer is captured rather than d itself, because d is a reference that is only valid during
  // this call.
  shell::IAlertManager* alerts = &d.alertManager;
  s.confirmReset = [alerts](std::function<void()> reset) {
    alerts->showDestructiveConfirmation(
        QCoreApplication::translate("norv::app::SettingsAssembly", "Reset all settings?"),
        QCoreApplication::translate(
            "norv::app::SettingsAssembly",
            "This will reset all settings to their default values. This action cannot be undone."),
        QCoreApplication::translate("norv::app::SettingsAssembly", "Cancel"),
        QCoreApplication::translate("norv::app::SettingsAssembly", "Reset"), std::move(reset));
  };
  // When no file is chosen, the result is nullopt rather than an empty string.
  s.pickBreakImage = [&imagePicker]() -> std::optional<std::string> {
    if (auto path = imagePicker.chooseImageFile()) return path->string();
    return std::nullopt;
  };
  s.notificationAccess = notificationAccess(d.userNotifications);
  s.postureAvailability = &d.postureAvailability;
  s.postureCalibration = &d.postureCalibration;
  s.timers = &d.timerFactory;
  s.troubleshootingCode = core::EnvironmentVariables::troubleshootingCode();
  s.stopEverything = &stopEverything;
  s.feedback = &feedbackSource;
  s.hardwareId = &d.hardwareId;
  // The factories run long after this call returns, so they capture a copy of the dependencies
  // instead of the reference `d`.
  const Dependencies deps = d;
  // The pickers are captured by reference, which holds only because they were made in the store.
  s.makeSessionsPane = [deps, &applicationPicker, &imagePicker,
                        searchPaths](breaks::BreakImageThumbnails& thumbnails) -> QWidget* {
    auto* model = new sessions::DeepWorkSessionsSettingsViewModel(deps.appState, deps.manageDeepWorkSessionsUseCase,
                                                                  deps.deepWorkSessionsManager, deps.breakManager,
                                                                  deps.windowManager, deps.alertManager);
    auto* view = new sessions::DeepWorkSessionsSettingsView(
        *model,
        sessions::SessionFormServices{applicationPicker, imagePicker, thumbnails, deps.alertManager, searchPaths},
        deps.clock, deps.timerFactory);
    // The model is made first because the view takes it by reference. Parenting it to the view
    // makes deleting the view delete the model too.
    model->setParent(view);
    return view;
  };
  // Its plots' module is opened when the pane is first shown.
  auto& charts = store.make<history::ChartsLibrary>(
      history::ChartsLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString()));
  // Each call builds a new pane and model. All of them share the one store-made charts library.
  s.makeYourWeekPane = [deps, &charts]() -> QWidget* {
    auto* model = new history::YourWeekViewModel(deps.history, deps.clock);
    auto* view = new history::YourWeekView(*model, charts);
    model->setParent(view);
    return view;
  };
  s.makeAccountPane = [deps]() -> QWidget* {
    // Whether a token is stored is checked when the pane is made and passed in as a plain bool.
    return new account::AccountView(deps.authenticationManager, deps.tokensRepository.getToken().has_value());
  };

  // Made last, so gone first: the panes and their view models go before the services they use.
  store.make<SettingsPanesLifetime>(window, std::move(s));
}

}  // namespace norv::app
