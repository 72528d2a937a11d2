#include <QCoreApplication>

#include "app/root/Compositions.h"
#include "app/root/SettingsWindow.h"
#include "app/statusbar/StatusAreaWatcher.h"
#include "core/net/HttpClient.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/QtTimerFactory.h"
#include "core/usecases/SettingsUseCases.h"
#include "linux/DBusSystemEventSource.h"
#include "linux/DBusUserNotifier.h"
#include "linux/LocalCrashReporter.h"
#include "linux/MachineIdHardwareId.h"
#include "linux/PackageManagerUpdater.h"
#include "linux/PortalColorScheme.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/countdown/CountdownMakesWay.h"
#include "ui/ColorSchemeFollower.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"

namespace norv::app {

Foundation composeFoundation(ObjectStore& store, const AssemblyEnvironment& environment) {
  const auto& home = environment.home;
  const ports::LogSink log = shell::appLogSink();
  // Time: the one clock and timer factory.
  core::IClock& clock = environment.clock ? *environment.clock : store.make<core::SystemClock>();
  core::ITimerFactory& timers = environment.timers ? *environment.timers : store.make<core::QtTimerFactory>();

  // The defaults the app shares with the daemon, within the daemon's limit: what the app keeps there,
  // the daemon can read.
  core::SharedDefaultsOptions defaultsOptions;
  defaultsOptions.file = core::Constants::sharedDefaultsFile(home);
  defaultsOptions.maxFileBytes = core::kMaxSharedDefaultsFileBytes;
  defaultsOptions.clock = &clock;
  defaultsOptions.log = [log](std::string_view line) { ports::logTo(log, ports::LogLevel::error, std::string(line)); };
  auto& sharedDefaults = store.make<core::SharedDefaults>(defaultsOptions, std::string(core::kAppGroupSuiteName));
  auto& http = store.make<core::HttpClient>();
  // The daemon's limit too: a settings document it would refuse is never read or written.
  auto& diskStorage =
      store.make<core::DiskStorage>(core::DiskStorageOptions{.maxFileBytes = core::kMaxSettingsFileBytes});
  auto& settingsRepository = store.make<core::SettingsRepository>(diskStorage, core::Constants::settingsFile(home));
  // The settings document's one owner, and the app state over it.
  auto& settingsStore = store.make<core::SettingsStore>(&settingsRepository, timers);
  auto& appState = store.make<core::AppState>(settingsStore);
  auto& settingsReader = store.make<core::SettingsStoreReader>(settingsStore);
  // The windows' light or dark look, as the desktop's colour scheme says.
  auto& colorScheme = store.make<linux::PortalColorScheme>(environment.sessionBus);
  store.make<ui::ColorSchemeFollower>(colorScheme, ui::Theme::instance());
  // The window registry, and the alerts shown over its windows.
  auto& windows = store.make<shell::WindowManager>();
  auto& alerts = store.make<shell::AlertManager>();
  // A burst of settings changes is written once, later: a write that fails then shows the standard alert.
  store.make<core::Subscription>(settingsStore.observeSaveFailures([&alerts](const std::exception&) {
    alerts.showAlert(QCoreApplication::translate("norv::app::ComposeFoundation", "An error occurred."),
                     QCoreApplication::translate("norv::app::ComposeFoundation", "An unknown error has occurred."));
  }));
  // Desktop services: failure reports, banners, the machine's id, updates, where the status item can show.
  auto& crashReporter = store.make<linux::LocalCrashReporter>(linux::LocalCrashReporter::defaultFolder(home), log);
  auto& userNotifier = store.make<linux::DBusUserNotifier>(environment.sessionBus);
  auto& notifications = store.make<shell::UserNotifications>(userNotifier, crashReporter);
  auto& hardwareId = store.make<linux::MachineIdHardwareId>(environment.machineIdFile);
  auto& updater = store.make<linux::PackageManagerUpdater>(
      [&alerts](const std::string& title, const std::string& message) {
        alerts.showAlert(QString::fromStdString(title), QString::fromStdString(message));
      },
      log);
  auto& statusArea = store.make<StatusAreaWatcher>(environment.sessionBus, timers);
  // The countdown panel, empty until a countdown fills it.
  auto& screens = store.make<ui::QtScreenGeometryProvider>();
  auto& countdownPanel = store.make<ui::CountdownPanel>(screens);
  // It steps aside while the app's own banners show.
  store.make<shell::CountdownMakesWay>(notifications, countdownPanel, timers);
  // The one settings window, its panes given last (buildSettingsWindow).
  auto& settingsWindow = store.make<SettingsWindow>(windows);
  // System state: sleep, wake, lock and unlock.
  auto& systemEvents = store.make<linux::DBusSystemEventSource>(environment.systemBus, environment.sessionBus, log);
  auto& systemState = store.make<shell::SystemStateManager>(systemEvents);
  return Foundation{.clock = clock,
                    .timers = timers,
                    .sharedDefaults = sharedDefaults,
                    .http = http,
                    .settingsStore = settingsStore,
                    .appState = appState,
                    .settingsReader = settingsReader,
                    .windows = windows,
                    .alerts = alerts,
                    .crashReporter = crashReporter,
                    .notifications = notifications,
                    .hardwareId = hardwareId,
                    .updater = updater,
                    .statusArea = statusArea,
                    .systemState = systemState,
                    .countdownPanel = countdownPanel,
                    .settingsWindow = settingsWindow};
}

}  // namespace norv::app
