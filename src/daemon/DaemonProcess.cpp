#include "daemon/DaemonProcess.h"

#include "core/logging/Logging.h"
#include "core/time/Clock.h"
#include "daemon/ClearMode.h"
#include "daemon/ConsoleUserDaemon.h"
#include "daemon/ConsoleUserFiles.h"
#include "daemon/Daemon.h"
#include "daemon/FixedConsoleUser.h"
#include "daemon/WakeWatch.h"
#include "daemon/support/Log.h"
#include "daemon/support/ProcessLimits.h"
#include "daemon/support/RootPaths.h"
#include "daemon/support/SerialWorker.h"
#include "daemon/support/SignalWatcher.h"
#include "daemonlink/DaemonLinkServer.h"
#include "linux/PasswdUserAccounts.h"
#include "linux/ProcessCommandRunner.h"
#include "ports/ConsoleUser.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace norv::daemon {
namespace {

const char* usage() {
  return "usage: com.brindlelabs.norv.daemon [--root DIR] [--console-user NAME]\n"
         "       com.brindlelabs.norv.daemon --clear [--root DIR]   (with the daemon stopped)";
}

// Serves whoever sits at the console: what the daemon needs for a user is built
// when they come, and built anew when another user takes the console. While
// nobody is there, the last user stays served. Lives on the main thread, which
// never waits for the worker: one worker for every user in turn keeps the
// blocking work in arrival order across a switch.
class ConsoleUserHost {
 public:
  ConsoleUserHost(const RootPaths& root, bool userIsFixed, daemonlink::DaemonLinkServer& server,
                  daemonlink::PeerPolicy& policy, ports::ICommandRunner& commands, const core::IClock& clock)
      : root_(root),
        // Under a test root only its own account database is read.
        accounts_(root.isSystemRoot() ? std::nullopt : std::optional<fs::path>(root.resolve("/etc/passwd"))),
        locator_(root, accounts_),
        userIsFixed_(userIsFixed),
        server_(server),
        policy_(policy),
        commands_(commands),
        clock_(clock),
        worker_(clock, [](const std::string& what) { qCCritical(daemonLog, "An error occurred: %s", what.c_str()); }) {}

  void consoleUserIs(const std::optional<std::string>& name) {
    std::optional<ConsoleUserFiles> files;
    try {
      if (name && !name->empty()) files = locator_.filesOf(*name);
    } catch (const ConsoleUserFilesException&) {
      // An account the system does not know is nobody to serve.
    }
    if (!files) return nobodyToServe();
    if (served_ && served_->user().name == files->user.name && served_->user().uid == files->user.uid) return;
    serve(*files);
  }

  // The machine woke from sleep: the served user's daemon looks at its session's end.
  void machineDidWake() {
    if (served_) served_->daemon().machineDidWake();
  }

  // At the end of the process: false when a task still runs after `grace`. It
  // is then left to run and the threads are let go: the caller ends the process
  // at once, without taking anything down.
  bool stopUnlessBusy(std::chrono::milliseconds grace) {
    if (served_) served_->stopClearingCaches();
    if (worker_.stopUnlessBusy(grace)) return true;
    if (served_) served_->letThreadsGo();
    worker_.letGo();
    return false;
  }

 private:
  void nobodyToServe() {
    if (userIsFixed_) {
      // Named on the command line: nobody else will come.
      qCCritical(daemonLog, "An error occurred: %s.",
                 ConsoleUserFilesException(ConsoleUserFilesError::noConsoleUser).what());
      return exitWithError();
    }
    if (!served_ && !toldWaiting_) {
      toldWaiting_ = true;
      qCInfo(daemonLog, "Nobody is logged in at the console; waiting for a user.");
    }
  }

  void serve(const ConsoleUserFiles& files) {
    if (served_) {
      // Heard no more from here, on this thread: the last user's Daemon is taken
      // down on the worker, where no message may still reach it.
      QObject::disconnect(heard_);
      // The last user's blocks stay until the new user's start-up replaces them.
      served_.reset();
    }
    qCInfo(daemonLog, "Serving the console user %s.", files.user.name.c_str());
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(files.settingsFile, ec)))
      qCInfo(daemonLog, "The settings file of the console user was not found; it is read again at each notice.");
    policy_.setAllowedUids({0, files.user.uid});
    served_ = std::make_unique<ConsoleUserDaemon>(root_, files, commands_, clock_, worker_);
    heard_ = QObject::connect(&server_, &daemonlink::DaemonLinkServer::messageReceived, &served_->daemon(),
                              &Daemon::didReceiveMessage);
    // A daemon that cannot hear the app must not run on as if it could.
    if (!listening_ && !(listening_ = server_.start())) return exitWithError();
    served_->daemon().start();
  }

  void exitWithError() {
    // Without a user or a listener nothing can be done: end, so that systemd starts it again.
    qCCritical(daemonLog, "Exiting with code 1.");
    QCoreApplication::exit(1);
  }

  RootPaths root_;
  linux::PasswdUserAccounts accounts_;
  ConsoleUserFileLocator locator_;
  bool userIsFixed_;
  daemonlink::DaemonLinkServer& server_;
  daemonlink::PeerPolicy& policy_;
  ports::ICommandRunner& commands_;
  const core::IClock& clock_;
  // Outlives every user's parts: the last of them are taken down on it.
  SerialWorker worker_;
  std::unique_ptr<ConsoleUserDaemon> served_;
  // The served user's Daemon hearing the link server.
  QMetaObject::Connection heard_;
  bool listening_ = false;
  bool toldWaiting_ = false;
};

// Under a root of its own the daemon never reaches the machine's bus unless told to.
QDBusConnection systemBusFor(const RootPaths& root) {
  if (root.isSystemRoot() || qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS")) return QDBusConnection::systemBus();
  const QString socket = QString::fromStdString(root.resolve("/run/dbus/system_bus_socket").string());
  return QDBusConnection::connectToBus(QStringLiteral("unix:path=") + socket, QStringLiteral("norv-root-system-bus"));
}

}  // namespace

std::variant<DaemonOptions, std::string> parseDaemonOptions(const QStringList& arguments) {
  DaemonOptions options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString name = arguments[i];
    if (name == "--clear") {
      options.clear = true;
      continue;
    }
    QString value;
    bool hasValue = false;
    if (const auto eq = name.indexOf('='); name.startsWith("--") && eq > 0) {
      value = name.mid(eq + 1);
      name = name.left(eq);
      hasValue = true;
    }
    if (name != "--root" && name != "--console-user") return "unknown option " + arguments[i].toStdString();
    if (!hasValue) {
      if (i + 1 >= arguments.size()) return "missing value for " + name.toStdString();
      value = arguments[++i];
    }
    if (value.isEmpty()) return "empty value for " + name.toStdString();
    if (name == "--root") {
      const fs::path root = value.toStdString();
      if (!root.is_absolute()) return "--root needs an absolute path";
      options.root = root;
    } else {
      options.consoleUser = value.toStdString();
    }
  }
  if (options.clear && options.consoleUser) return "--clear takes no console user";
  return options;
}

int runDaemon(const QStringList& arguments, const ConsoleUserWatchFactory& makeWatch) {
  const auto parsed = parseDaemonOptions(arguments);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n%s\n", error->c_str(), usage());
    return 2;
  }
  const auto& options = std::get<DaemonOptions>(parsed);
  if (options.clear) {
    linux::ProcessCommandRunner commands;
    return clearEverything(RootPaths(options.root), commands);
  }
  // One descriptor per connection, tool pipe and watched file: the default 1,024 is easily used up.
  raiseOpenFileLimit();
  const RootPaths root(options.root);
  const core::SystemClock clock;
  linux::ProcessCommandRunner commands;

  // Root only until a console user is served.
  daemonlink::PeerPolicy policy({0});
  daemonlink::DaemonLinkServer server(QString::fromStdString(root.resolve(daemonlink::kDaemonSocketPath).string()),
                                      policy, &daemonLog);
  ConsoleUserHost host(root, options.consoleUser.has_value(), server, policy, commands, clock);

  // Nothing is undone on the way out: every block stays in place.
  const SignalWatcher signalWatcher({SIGTERM, SIGINT});
  QObject::connect(&signalWatcher, &SignalWatcher::received, QCoreApplication::instance(), [](int signal) {
    qCInfo(daemonLog, "%s",
           signal == SIGTERM ? "Norv Blocker Daemon received SIGTERM, shutting down..."
                             : "Norv Blocker Daemon received SIGINT, shutting down...");
    QCoreApplication::exit(0);
  });

  const QDBusConnection systemBus = systemBusFor(root);
  WakeWatch wakes(systemBus, [&host] { host.machineDidWake(); });
  if (!wakes.start())
    qCWarning(daemonLog, "The system bus cannot be reached: a wake from sleep is seen at the next look at the keys.");

  std::unique_ptr<ports::IConsoleUserWatch> watch =
      options.consoleUser ? std::make_unique<FixedConsoleUser>(*options.consoleUser) : makeWatch(systemBus);
  if (!watch || !watch->start([&host](const std::optional<std::string>& name) { host.consoleUserIs(name); })) {
    qCCritical(daemonLog, "An error occurred: the system bus cannot be reached to find the console user.");
    qCCritical(daemonLog, "Exiting with code 1.");
    return 1;
  }

  const int status = QCoreApplication::exec();
  // A task still running after a moment (a slow tool, say) is cut short: every
  // file it writes is replaced whole, and a stop must come within systemd's stop timeout.
  if (!host.stopUnlessBusy(std::chrono::seconds(1))) {
    std::fflush(nullptr);
    ::_exit(status);
  }
  return status;
}

}  // namespace norv::daemon
