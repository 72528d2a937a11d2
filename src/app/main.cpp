// The Norv app: one instance per user, living in the status area.

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/root/AppActivation.h"
#include "app/root/Application.h"
#include "app/root/InstanceLock.h"
#include "app/root/SignalBridge.h"
#include "app/root/Translations.h"
#include "core/instance/AppInstanceLock.h"
#include "shell/AppLog.h"
#include "ui/KitStyle.h"
#include "ui/PlatformChoice.h"
#include "ui/layout/NorvWindow.h"

int main(int argc, char** argv) {
  using norv::app::InstanceLock;
  // glibc gives each new thread a malloc arena of its own, up to eight a core, and keeps what each
  // held: the camera's pipeline makes its threads anew at every posture sample, and their arenas
  // grew the app by tens of MiB. The app's threads allocate little; two arenas serve them all.
  mallopt(M_ARENA_MAX, 2);
  // Before the lock: scripts and package tests ask beside a running app.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--version") {
      std::printf("Norv %s\n", NORV_VERSION);
      return 0;
    }
  // Before anything else, so a second launch ends at once.
  const InstanceLock lock = InstanceLock::acquire(norv::core::appLockFilePathFromEnvironment(), ::getpid());
  if (lock.outcome() == InstanceLock::Outcome::heldByAnother) {
    // Launched again from the desktop: the running app shows its settings window, so a desktop
    // without a status area still reaches it.
    QCoreApplication messenger(argc, argv);
    QString why;
    if (norv::app::AppActivation::askRunningApp(QDBusConnection::sessionBus(), &why))
      qCInfo(lcNorvApp, "Norv is already running (pid %s): it shows its settings window; this launch ends",
             lock.detail().c_str());
    else
      qCWarning(lcNorvApp, "Norv is already running (pid %s) but did not answer (%s); this launch ends",
                lock.detail().c_str(), qUtf8Printable(why));
    return 0;
  }
  if (lock.outcome() == InstanceLock::Outcome::unavailable)
    qCWarning(lcNorvApp, "Running without the instance lock: %s", lock.detail().c_str());

  // On a Wayland session the panel and the overlays keep their place only through Xwayland.
  const std::optional<std::string> platform = norv::ui::choosePlatformBeforeQtStarts();
  // Qt's GTK platform theme (GNOME's) starts GTK inside the QApplication, and GTK's own
  // accessibility bridge would register a second, empty "norv" on the accessibility bus beside
  // Qt's. GTK reads NO_AT_BRIDGE as it starts; the programs Norv starts later get it as it was.
  const bool atBridgeWasSet = qEnvironmentVariableIsSet("NO_AT_BRIDGE");
  const QByteArray atBridge = qgetenv("NO_AT_BRIDGE");
  qputenv("NO_AT_BRIDGE", "1");
  QApplication application(argc, argv);
  if (atBridgeWasSet)
    qputenv("NO_AT_BRIDGE", atBridge);
  else
    qunsetenv("NO_AT_BRIDGE");
  if (platform)
    qCInfo(lcNorvApp,
           "Wayland session: running through Xwayland (QT_QPA_PLATFORM=%s) so the countdown panel and "
           "break overlays stay above other windows; set QT_QPA_PLATFORM to choose otherwise",
           platform->c_str());
  if (norv::ui::overlaysManagedByTheDesktop([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
      })) {
    norv::ui::NorvWindow::setOverlaysManaged(true);
    qCInfo(lcNorvApp,
           "GNOME or Plasma on Wayland: break overlays are full-screen windows the desktop manages and "
           "activates, so they take the keyboard from native Wayland windows");
  }
  QApplication::setApplicationName(QStringLiteral("Norv"));
  QApplication::setOrganizationDomain(QStringLiteral("brindlelabs.com"));
  QApplication::setApplicationVersion(QStringLiteral(NORV_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("com.brindlelabs.norv"));
  // A status-area app: closing its last window is not quitting.
  QApplication::setQuitOnLastWindowClosed(false);
  // Before any window or text is made: the person's language, or the pseudo-language when asked for.
  norv::app::TranslationSources translationSources;
  translationSources.pseudo = norv::app::pseudoLocaleRequested();
  const auto translations = norv::app::Translations::install(QLocale(), translationSources);
  // The kit's font, style and palette, following the desktop's light or dark look.
  norv::ui::installKit(application);

  norv::app::Application norvApp(norv::app::AssemblyEnvironment::fromProcess());
  // SIGTERM (service manager, log-out) ends the app cleanly; SIGINT is a plain quit request, refused like any other.
  norv::app::SignalBridge signalBridge({SIGTERM, SIGINT});
  QObject::connect(&signalBridge, &norv::app::SignalBridge::received, &norvApp, [&norvApp](int signal) {
    if (signal == SIGTERM) {
      qCInfo(lcNorvApp) << "Terminated: quitting";
      norvApp.terminate();
    } else {
      QCoreApplication::quit();
    }
  });
  QTimer::singleShot(0, &norvApp, [&norvApp] { norvApp.start(); });
  const int status = QApplication::exec();
  qCInfo(lcNorvApp) << "Norv quits";
  return status;
}
