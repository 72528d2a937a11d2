#include "app/root/Assembly.h"
#include "app/root/SettingsAssembly.h"
#include "app/root/SettingsWindow.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <unistd.h>

#include <cstdlib>

#include "account/AuthenticationManager.h"
#include "allowances/AllowanceWebsiteBlocker.h"
#include "allowances/BrowserWebsiteAllowanceTracker.h"
#include "allowances/WebsiteAllowanceManager.h"
#include "app/coordinator/InForceController.h"
#include "app/statusbar/StatusAreaWatcher.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/PrivateWindowNotice.h"
#include "blocking/ProcessApplicationBlocker.h"
#include "blocking/WebsiteBlocker.h"
#include "breaks/BreakManager.h"
#include "breaks/BreakReminderPresenter.h"
#include "breaks/BreakScheduler.h"
#include "core/net/AnalyticsClient.h"
#include "core/net/BackendRepositories.h"
#include "core/net/EnvironmentVariables.h"
#include "core/net/HttpClient.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/QtTimerFactory.h"
#include "core/usecases/Event.h"
#include "core/usecases/SettingsUseCases.h"
#include "core/usecases/UseCases.h"
#include "curfew/CurfewManager.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonManager.h"
#include "linux/DBusSystemEventSource.h"
#include "linux/DBusUserNotifier.h"
#include "linux/ExtensionBrowserControl.h"
#include "linux/FileSecretStore.h"
#include "linux/LinuxAppIdentity.h"
#include "linux/LinuxProcessTable.h"
#include "linux/LocalCrashReporter.h"
#include "linux/MachineIdHardwareId.h"
#include "linux/PackageManagerUpdater.h"
#include "linux/SystemdDaemonServiceRegistration.h"
#include "linux/SystemdDaemonServiceStatus.h"
#include "onboarding/views/OnboardingWindowController.h"
#include "ports/DaemonClient.h"
#include "posture/PostureAlertManager.h"
#include "posture/PostureManager.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/PostureReminderManager.h"
#include "posture/VisionProblemReporter.h"
#include "sessions/DeepWorkSessionScheduler.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/countdown/CountdownMakesWay.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"
#include "vision/ModelFolders.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/ModuleCameraSource.h"
#include "vision/module/VisionLibrary.h"

namespace norv::app {

// Stops the process with a message naming this file and line, as the composition root's failures must.
#define NORV_ASSEMBLY_FATAL(message) qFatal("%s (%s:%d)", (message), __FILE__, __LINE__)

AssemblyEnvironment AssemblyEnvironment::fromProcess() {
  AssemblyEnvironment environment;
  try {
    environment.home = core::Constants::currentHome();
  } catch (const core::ApplicationSupportError& error) {
    NORV_ASSEMBLY_FATAL(error.what());
  }
  const char* socket = std::getenv("NORV_DAEMON_SOCKET");
  environment.daemonSocket =
      (socket && *socket) ? QString::fromLocal8Bit(socket) : QString::fromLatin1(ipc::kDaemonSocketPath);
  environment.browserSocket = platform::ExtensionBrowserControl::socketPathFromEnvironment();
  environment.systemBus = QDBusConnection::systemBus();
  environment.sessionBus = QDBusConnection::sessionBus();
  environment.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  return environment;
}

namespace {

// The browsers where the Norv extension runs.
platform::IBrowserControl& browserControl(ObjectStore& store, const AssemblyEnvironment& environment) {
  auto& extension = store.make<platform::ExtensionBrowserControl>(environment.browserSocket);
  extension.listen();
  return extension;
}

}  // namespace

Dependencies Assembly::build(ObjectStore& store, const AssemblyEnvironment& environment) {
  Dependencies d;
  const auto& home = environment.home;
  if (home.empty()) NORV_ASSEMBLY_FATAL(core::ApplicationSupportError().what());
  const platform::LogSink log = shell::appLogSink();

  // Time: the one clock and timer factory.
  d.clock = environment.clock ? environment.clock : &store.make<core::SystemClock>();
  d.timerFactory = environment.timers ? environment.timers : &store.make<core::QtTimerFactory>();

  // 1. The shared defaults (the shared defaults).
  core::SharedDefaultsOptions defaultsOptions;
  defaultsOptions.file = core::Constants::sharedDefaultsFile(home);
  // The daemon's limit: what the app keeps there, the daemon can read.
  defaultsOptions.maxFileBytes = core::kMaxSharedDefaultsFileBytes;
  defaultsOptions.clock = d.clock;
  defaultsOptions.log = [log](std::string_view line) {
    platform::logTo(log, platform::LogLevel::error, std::string(line));
  };
  auto& sharedDefaults = store.make<core::SharedDefaults>(defaultsOptions, std::string(core::kAppGroupSuiteName));
  d.sharedDefaults = &sharedDefaults;
  // 3. The logger is the app's category (lcNorvApp).
  // 4.-5. HTTP client and disk storage.
  auto& http = store.make<net::HttpClient>();
  d.httpClient = &http;
  // The daemon's limit too: a settings document it would refuse is never read or written.
  auto& diskStorage =
      store.make<core::DiskStorage>(core::DiskStorageOptions{.maxFileBytes = core::kMaxSettingsFileBytes});
  // 6. The token's data source (the token itself lives in the user's secret store).
  auto& secretStore = store.make<platform::FileSecretStore>(platform::secretStoreFolder(home));
  auto& tokensDataSource = store.make<core::TokensDataSource>(sharedDefaults, secretStore);
  // 7.-8. The settings file and its repository.
  auto& settingsRepository = store.make<core::SettingsRepository>(diskStorage, core::Constants::settingsFile(home));
  // The settings document's one owner, and the app state over it.
  auto& settingsStore = store.make<core::SettingsStore>(&settingsRepository, *d.timerFactory);
  d.settingsStore = &settingsStore;
  d.appState = &store.make<core::AppState>(settingsStore);
  // 9.-10. Tokens and account repositories.
  auto& tokensRepository = store.make<core::TokensRepository>(tokensDataSource);
  d.tokensRepository = &tokensRepository;
  auto& authRepository =
      store.make<net::AuthRepository>(http, tokensDataSource, net::EnvironmentVariables::newApiURL());
  // 11.-12. Use cases.
  // In the app the settings are read from their one owner, never from the file.
  auto& settingsReader = store.make<core::SettingsStoreReader>(settingsStore);
  d.manageDeepWorkSessionsUseCase = &store.make<core::ManageDeepWorkSessionsUseCase>(settingsStore);
  auto& signInWithAuthTokenUseCase = store.make<core::SignInWithAccessTokenUseCase>(authRepository);
  auto& signInUseCase = store.make<core::SignInUseCase>(authRepository, tokensRepository);
  // 13. The window registry, and the alerts shown over its windows.
  d.windowManager = &store.make<shell::WindowManager>();
  d.alertManager = &store.make<shell::AlertManager>();
  // A burst of settings changes is written once, later: a write that fails then shows the standard alert.
  settingsStore.setSaveFailureHandler([alerts = d.alertManager](const std::exception&) {
    alerts->showAlert(QStringLiteral("An error occurred."), QStringLiteral("An unknown error has occurred."));
  });
  // Desktop services: failure reports, banners, the machine's id, updates.
  d.crashReporter = &store.make<platform::LocalCrashReporter>(platform::LocalCrashReporter::defaultFolder(home), log);
  auto& userNotifier = store.make<platform::DBusUserNotifier>(environment.sessionBus);
  d.userNotifications = &store.make<shell::UserNotifications>(userNotifier, *d.crashReporter);
  d.hardwareId = &store.make<platform::MachineIdHardwareId>(environment.machineIdFile);
  shell::IAlertManager* alerts = d.alertManager;
  d.updater = &store.make<platform::PackageManagerUpdater>(
      [alerts](const std::string& title, const std::string& message) {
        alerts->showAlert(QString::fromStdString(title), QString::fromStdString(message));
      },
      log);
  d.statusArea = &store.make<StatusAreaWatcher>(environment.sessionBus, *d.timerFactory);
  // 14. The one posture alert manager.
  auto& postureAlertManager =
      store.make<breaks::PostureAlertManager>(*d.windowManager, *d.userNotifications, *d.clock, *d.timerFactory);
  // 15. The daemon link and its connection.
  auto& daemonStatus = store.make<platform::SystemdDaemonServiceStatus>(
      environment.systemBus, QString::fromLatin1(platform::kDaemonUnitName), log);
  auto& daemonRegistration = store.make<platform::SystemdDaemonServiceRegistration>(
      environment.systemBus, QString::fromLatin1(platform::kDaemonUnitName));
  auto& daemonConnection = store.make<ipc::DaemonLinkClient>(*d.timerFactory, environment.daemonSocket);
  auto& daemonManager = store.make<DaemonManager>(
      DaemonManager::Services{daemonConnection, daemonStatus, daemonRegistration, sharedDefaults, *d.windowManager,
                              *d.alertManager, *d.crashReporter});
  d.daemonManager = &daemonManager;
  // 16. The countdown panel, empty until a countdown fills it.
  auto& screens = store.make<ui::QtScreenGeometryProvider>();
  auto& countdownPanel = store.make<ui::CountdownPanel>(screens);
  store.make<shell::CountdownMakesWay>(*d.userNotifications, countdownPanel, *d.timerFactory);
  // 17. The one camera, and the breaks' claim on it; model problems are told once. The
  // camera and the pose pipelines come from the vision module, loaded when a camera feature
  // first starts; it is shared because the pipelines are made on workers, which may finish
  // after the app is gone.
  const auto vision = store.share<breaks::VisionLibrary>(
      environment.visionModule.empty()
          ? breaks::VisionLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString())
          : environment.visionModule);
  breaks::IVideoFrameSource& cameraSource =
      environment.camera ? *environment.camera : store.make<breaks::ModuleCameraSource>(*vision);
  auto& camera = store.make<breaks::SharedCamera>(cameraSource, settingsReader);
  d.cameraClient = &store.make<breaks::CameraClient>(camera);
  auto& visionProblems = store.make<breaks::VisionProblemReporter>(*d.alertManager);
  d.postureAvailability = &visionProblems;
  // The package's folder also beside the app (share/ next to bin/), so a build tree finds the
  // keypoint model its build made.
  const std::filesystem::path appPath =
      environment.appPath.empty() ? std::filesystem::path(QCoreApplication::applicationFilePath().toStdString())
                                  : environment.appPath;
  const breaks::ModelFolders modelsFolder =
      environment.modelsFolder.empty()
          ? breaks::modelsDirectory(
                core::Constants::applicationSupportDirectory(environment.home),
                {appPath.parent_path() / "../share/com.brindlelabs.norv/models", NORV_PACKAGE_MODELS_DIR})
          : breaks::ModelFolders(environment.modelsFolder);
  const auto exerciseChains = [vision, &visionProblems, modelsFolder]() -> std::unique_ptr<breaks::IExerciseChain> {
    breaks::IVisionModule* module = vision->module();
    if (!module) {
      visionProblems.reportExerciseModel(vision->error());
      return nullptr;
    }
    return module->makeExerciseChain(
        modelsFolder, [&visionProblems](const std::string& details) { visionProblems.reportExerciseModel(details); });
  };
  const auto postureChains = [vision](const breaks::ModelFolders& folders,
                                      core::ITimerFactory& timers) -> std::unique_ptr<breaks::IPostureChain> {
    breaks::IVisionModule* module = vision->module();
    if (!module) throw breaks::ModelLoadError(vision->error());
    return module->makePostureChain(folders, timers);
  };
  // The one settings window, its panes given last: the posture monitorings' camera alert opens it.
  auto& settingsWindow = store.make<SettingsWindow>(*d.windowManager);
  d.settingsWindow = &settingsWindow;
  d.postureCalibration = &store.make<breaks::PostureCalibrationStore>(
      core::Constants::applicationSupportDirectory(environment.home) / breaks::PostureCalibrationStore::kFileName);
  const auto postureMonitoring = [&, modelsFolder ](breaks::ICameraClient & client) -> auto& {
    return store.make<breaks::PostureMonitoringVideoProcessing>(breaks::PostureMonitoringVideoProcessing::Dependencies{
        client, *d.timerFactory, *d.alertManager, visionProblems, postureAlertManager, modelsFolder, *d.settingsWindow,
        postureChains, d.postureCalibration});
  };
  // 18. System state: sleep, wake, lock and unlock.
  auto& systemEvents = store.make<platform::DBusSystemEventSource>(environment.systemBus, environment.sessionBus, log);
  d.systemStateManager = &store.make<shell::SystemStateManager>(systemEvents);
  // 19. The break manager, over the breaks' claim on the camera.
  d.breakManager = &store.make<breaks::BreakManager>(breaks::BreakManager::Services{
      *d.windowManager, countdownPanel, *d.cameraClient, *d.systemStateManager, *d.userNotifications, *d.clock,
      *d.timerFactory, exerciseChains, [vision](QWidget* parent) -> QWidget* {
        breaks::IVisionModule* module = vision->module();
        return module ? module->makeWorkoutDemoView(parent) : nullptr;
      }});
  // The one break schedule, asked by the coordinator, the sessions, the breaks pane and the card.
  d.breakScheduler = &store.make<breaks::BreakScheduler>(
      breaks::BreakScheduler::Services{*d.appState, *d.breakManager, *d.windowManager, *d.clock, *d.timerFactory});
  d.breakReminder = &store.make<breaks::BreakReminderPresenter>(
      breaks::BreakReminderViewModel::Services{*d.windowManager, *d.breakScheduler, *d.timerFactory});
  QObject::connect(d.breakScheduler, &breaks::IBreakScheduler::reminderDue, d.breakReminder,
                   &breaks::IBreakReminderPresenter::showBreakReminder);
  // 20. The browsers, the blocking page, and the website allowances with a browser blocker of their own:
  // their sites (the spent allowances) are blocked beside whatever else is in force, and a browser
  // blocker holds one list.
  d.browserControl = environment.browserControl ? environment.browserControl : &browserControl(store, environment);
  store.make<focus::PrivateWindowNotice>(*d.browserControl, *d.alertManager, *d.sharedDefaults);
  auto& blockingPage = store.make<focus::BlockingPage>(core::Constants::applicationSupportDirectory(home));
  auto& allowanceTracker = store.make<focus::BrowserWebsiteAllowanceTracker>(*d.browserControl, *d.timerFactory);
  // Every browser blocker's list goes to the browsers as one set.
  auto& blockedSites = store.make<focus::BlockedSites>(*d.browserControl);
  auto& allowanceBrowserBlocker =
      store.make<focus::BrowserWebsiteBlocker>(*d.browserControl, blockingPage, &blockedSites);
  auto& allowanceBlocker = store.make<focus::AllowanceWebsiteBlocker>(allowanceBrowserBlocker);
  d.websiteAllowanceManager = &store.make<focus::WebsiteAllowanceManager>(
      *d.appState, allowanceBlocker, allowanceTracker, sharedDefaults, *d.clock, *d.timerFactory);
  // The one website blocker, application blocker and posture manager: what is in force is decided
  // in one place (the controller below) for the global measures and a session's alike. Posture has
  // a claim on the camera of its own: a camera break that ends stops the breaks' claim, never
  // posture's frames.
  auto& browserBlocker = store.make<focus::BrowserWebsiteBlocker>(*d.browserControl, blockingPage, &blockedSites);
  d.websiteBlocker = &store.make<focus::WebsiteBlocker>(*d.daemonManager, browserBlocker, *d.alertManager);
  auto& processes = store.make<platform::LinuxProcessTable>();
  auto& identities = store.make<platform::LinuxAppIdentityResolver>(platform::LinuxAppIdentityResolver::Config{
      core::RootPaths("/"), "/proc", platform::LinuxAppIdentityResolver::defaultApplicationFolders(home),
      platform::LinuxAppIdentityResolver::defaultExecutableSearchPath()});
  d.applicationBlocker = &store.make<focus::ProcessApplicationBlocker>(
      processes, identities, *d.timerFactory, focus::ProcessApplicationBlocker::Config{::getuid(), ::getpid()});
  d.postureCameraClient = &store.make<breaks::CameraClient>(camera);
  auto& postureMonitoringVideoProcessing = postureMonitoring(*d.postureCameraClient);
  auto& postureReminderManager = store.make<breaks::PostureReminderManager>(*d.timerFactory, *d.userNotifications);
  d.posture = &store.make<breaks::PostureManager>(postureMonitoringVideoProcessing, postureReminderManager,
                                                  postureAlertManager);
  // The curfew, asking for its shutdowns over the one daemon link.
  auto& enforceCurfewUseCase = store.make<core::EnforceCurfewUseCase>(daemonManager);
  d.curfewManager = &store.make<focus::CurfewManager>(focus::CurfewManager::Services{
      *d.appState, *d.windowManager, *d.alertManager, enforceCurfewUseCase, *d.clock, *d.timerFactory, {}});
  // The one place that decides what is in force, then the sessions manager that tells it which session runs.
  d.inForce = &store.make<InForceController>(
      InForceController::Services{*d.appState, *d.breakManager, *d.websiteBlocker, *d.applicationBlocker, *d.posture,
                                  *d.websiteAllowanceManager, *d.breakScheduler, *d.curfewManager, *d.alertManager});
  d.deepWorkSessionsManager = &store.make<focus::DeepWorkSessionsManager>(
      focus::DeepWorkSessionsManager::Services{countdownPanel, *d.breakManager, *d.inForce, *d.daemonManager,
                                               *d.sharedDefaults, *d.alertManager, *d.clock, *d.timerFactory});
  // The weekly scheduler; the coordinator runs its loop.
  d.deepWorkSessionScheduler = &store.make<focus::DeepWorkSessionScheduler>(settingsStore, *d.deepWorkSessionsManager,
                                                                            *d.alertManager, *d.clock, *d.timerFactory);
  // 31. Analytics: logged only until a deployment configures an endpoint.
  auto& analytics =
      store.make<net::AnalyticsClient>(http, net::EnvironmentVariables::analyticsEndpoint(),
                                       net::EnvironmentVariables::analyticsToken(), *d.clock, *d.timerFactory);
  auto& eventTracker = store.make<core::EventTracker>(analytics);
  // 32. The account's sign-in service (start-up token check, sign-in form, account pane); the first-run
  // onboarding window (hidden until shown).
  d.authenticationManager = &store.make<shell::AuthenticationManager>(signInUseCase, signInWithAuthTokenUseCase,
                                                                      tokensRepository, *d.hardwareId);
  d.onboarding = &store.make<screens::OnboardingWindowController>(
      *d.sharedDefaults, eventTracker, screens::onboarding::Clocks{*d.clock, *d.timerFactory});
  // The settings window's panes, over everything above.
  buildSettingsWindow(store, d, environment, settingsWindow);

  return d;
}

}  // namespace norv::app
