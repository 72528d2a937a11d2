/*
 * Builds the app's whole object graph from the process's surroundings. fromProcess reads the home
 * folder, environment variables, buses and helper programs into an AssemblyEnvironment, and stops
 * the process when there is no home. build then calls the compose functions in dependency order,
 * each given the parts built before it, with every object placed in the one ObjectStore. It
 * gathers references to them into Dependencies and builds the settings window over that set last.
 * Because the store destroys in reverse order, each part goes before the parts it was built from.
 */
#include "app/root/Assembly.h"
#include "app/root/Compositions.h"
#include "app/root/SettingsAssembly.h"
#include "app/root/SettingsWindow.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStandardPaths>

#include <cstdlib>

#include "allowances/WebsiteAllowanceManager.h"
#include "app/coordinator/InForceController.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "curfew/CurfewManager.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonManager.h"
#include "linux/ExtensionBrowserControl.h"
#include "shell/AlertManager.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"

namespace norv::app {

// Stops the process with a message naming this file and line, as the composition root's failures must.
#define NORV_ASSEMBLY_FATAL(message) qFatal("%s (%s:%d)", (message), __FILE__, __LINE__)

AssemblyEnvironment AssemblyEnvironment::fromProcess() {
  AssemblyEnvironment environment;
  try {
    environment.home = core::Constants::currentHome();
  } catch (const core::ApplicationSupportError& error) {
    // qFatal does not return, so no environment with an unset home leaves this function.
    NORV_ASSEMBLY_FATAL(error.what());
  }
  // An unset variable and an empty one both fall back to the built-in daemon socket path.
  const char* socket = std::getenv("NORV_DAEMON_SOCKET");
  environment.daemonSocket =
      (socket && *socket) ? QString::fromLocal8Bit(socket) : QString::fromLatin1(daemonlink::kDaemonSocketPath);
  environment.browserSocket = linux::ExtensionBrowserControl::socketPathFromEnvironment();
  // Copies of Qt's default bus connections replace the named connections the struct starts with.
  environment.systemBus = QDBusConnection::systemBus();
  environment.sessionBus = QDBusConnection::sessionBus();
  environment.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  // Under a Wayland compositor the X server is Xwayland, which sees only its own clients' input:
  // its idle time would grow while the user types elsewhere.
  const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                       !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  // Under Wayland x11Display stays empty, which its consumers read as no X server to ask.
  if (!wayland) environment.x11Display = qEnvironmentVariable("DISPLAY");
  environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
  // findExecutable gives an empty string when the program is not on PATH, and an empty value means
  // that helper is not used.
  environment.pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
  environment.gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  return environment;
}

Dependencies Assembly::build(ObjectStore& store, const AssemblyEnvironment& environment) {
  // A hand-built environment can still have an empty home; this stops the process with the error
  // type's default message.
  if (environment.home.empty()) NORV_ASSEMBLY_FATAL(core::ApplicationSupportError().what());
  // Each part from the ones before it; the store destroys them in the reverse order.
  const Foundation f = composeFoundation(store, environment);
  // The daemon link comes early because blocking, curfew and sessions all take it.
  daemonlink::DaemonManager& daemon = composeDaemonLink(store, environment, f);
  const Vision vision = composeVision(store, environment, f);
  // Breaks need the vision part's camera, so vision is composed first.
  const Breaks breaks = composeBreaks(store, environment, f, vision);
  const Blocking blocking = composeBlocking(store, environment, f, daemon);
  allowances::WebsiteAllowanceManager& allowances = composeAllowances(store, f, blocking);
  // Posture needs both vision and breaks, so it follows them.
  const Posture posture = composePosture(store, environment, f, vision, breaks);
  curfew::CurfewManager& curfew = composeCurfew(store, f, daemon);
  // Sessions gather every feature that a session can switch on, so they come after all of them.
  const Sessions sessions =
      composeSessions(store, f, SessionParts{daemon, breaks, blocking, allowances, posture, curfew});
  // History takes the sessions as well as each feature, so it is composed after the sessions.
  history::HistoryStore& history =
      composeHistory(store, environment, f, HistoryParts{breaks, blocking, allowances, posture, curfew, sessions});
  const Account account = composeAccount(store, environment, f);
  // Onboarding takes the account's event tracker, so the account comes before it.
  onboarding::IOnboardingPresenter& onboarding = composeOnboarding(store, f, account);

  // Dependencies holds references into the store's objects and into any the environment supplied,
  // so it must not outlive either; Application declares its store before its dependencies, which
  // builds the store first and destroys it last.
  Dependencies d{
      .clock = f.clock,
      .timerFactory = f.timers,
      .appState = f.appState,
      .settingsStore = f.settingsStore,
      .sharedDefaults = f.sharedDefaults,
      .httpClient = f.http,
      .manageDeepWorkSessionsUseCase = sessions.stored,
      .tokensRepository = account.tokens,
      .windowManager = f.windows,
      .alertManager = f.alerts,
      .daemonManager = daemon,
      .systemStateManager = f.systemState,
      .curfewManager = curfew,
      .browserControl = blocking.browsers,
      .browserExtensionCheck = blocking.extensionCheck,
      .websiteAllowanceManager = allowances,
      .authenticationManager = account.authentication,
      .onboarding = onboarding,
      .userNotifications = f.notifications,
      .crashReporter = f.crashReporter,
      .hardwareId = f.hardwareId,
      .updater = f.updater,
      .statusArea = f.statusArea,
      .cameraClient = breaks.camera,
      .postureCameraClient = posture.camera,
      .posture = posture.manager,
      .postureAvailability = posture.availability,
      .postureCalibration = posture.calibration,
      .breakManager = breaks.manager,
      .breakScheduler = breaks.scheduler,
      .breakPause = breaks.pause,
      .breakReminder = breaks.reminder,
      .deepWorkSessionsManager = sessions.manager,
      .deepWorkSessionScheduler = sessions.scheduler,
      .websiteBlocker = blocking.websites,
      .applicationBlocker = blocking.applications,
      .inForce = sessions.inForce,
      .settingsWindow = f.settingsWindow,
      .history = history,
  };
  // The settings window's panes, over everything above.
  buildSettingsWindow(store, d, environment, f.settingsWindow);
  // Returned by value: only references are copied, and the objects stay in the store.
  return d;
}

}  // namespace norv::app
