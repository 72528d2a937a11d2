#include "daemon/DaemonProcess.h"

#include "core/ipc/XPCServer.h"
#include "core/logging/Logging.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/UserDefaults.h"
#include "core/time/Clock.h"
#include "core/usecases/SettingsUseCases.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/ClearMode.h"
#include "daemon/ConsoleUser.h"
#include "daemon/Daemon.h"
#include "daemon/Finder.h"
#include "daemon/RootHostsResolver.h"
#include "daemon/UserDefaultsMonitor.h"
#include "daemon/WebsiteBlockingSystem.h"
#include "daemon/support/Log.h"
#include "daemon/support/ProcessLimits.h"
#include "daemon/support/RootPaths.h"
#include "daemon/support/SerialWorker.h"
#include "daemon/support/SignalWatcher.h"
#include "platform/linux/LinuxAppIdentity.h"
#include "platform/linux/LinuxProcessTable.h"
#include "platform/linux/ProcessCommandRunner.h"

#include <QCoreApplication>

#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace fs = std::filesystem;

namespace norv::daemon {
namespace {

constexpr const char* kShutdownProgram = "/sbin/shutdown";

const char* usage() {
  return "usage: com.brindlelabs.norv.daemon [--root DIR] [--console-user NAME]\n"
         "       com.brindlelabs.norv.daemon --clear [--root DIR]   (with the daemon stopped)";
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

int runDaemon(const QStringList& arguments, IConsoleUserLookup& consoleUserLookup) {
  const auto parsed = parseDaemonOptions(arguments);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n%s\n", error->c_str(), usage());
    return 2;
  }
  const auto& options = std::get<DaemonOptions>(parsed);
  if (options.clear) {
    platform::ProcessCommandRunner commands;
    return clearEverything(RootPaths(options.root), commands);
  }
  // One descriptor per connection, tool pipe and watched file: the default 1,024 is easily used up.
  raiseOpenFileLimit();
  const RootPaths root(options.root);

  // The settings file is found once; a later console user is only seen
  // after a restart.
  Finder finder(root, consoleUserLookup, options.consoleUser);
  ConsoleUserFiles files;
  try {
    files = finder.settingsFileURL();
  } catch (const FinderException& error) {
    qCCritical(daemonLog, "An error occured: %s.", error.what());
    qCCritical(daemonLog, "Exiting with code 1.");
    return 1;
  }
  const uid_t uid = files.user.uid;

  const core::SystemClock clock;

  // The user's own files: never through a symlink, only when they own them.
  core::UserDefaultsOptions defaultsOptions;
  defaultsOptions.file = files.defaultsFile;
  defaultsOptions.requiredOwner = uid;
  // Read as root: a sparse file of any size costs its owner nothing.
  defaultsOptions.maxFileBytes = core::kMaxSharedDefaultsFileBytes;
  defaultsOptions.clock = &clock;
  defaultsOptions.log = [](std::string_view line) {
    qCCritical(daemonLog, "%.*s", static_cast<int>(line.size()), line.data());
  };
  core::UserDefaults userDefaults(defaultsOptions);
  core::DiskStorage diskStorage(
      core::DiskStorageOptions{.requiredOwner = uid, .maxFileBytes = core::kMaxSettingsFileBytes});
  core::SettingsRepository settingsRepository(diskStorage, files.settingsFile);
  core::LoadSettingsUseCase loadSettingsUseCase(settingsRepository);

  SerialWorker worker(clock,
                      [](const std::string& what) { qCCritical(daemonLog, "An error occured: %s", what.c_str()); });
  platform::ProcessCommandRunner commands;

  // Inside a folder, names resolve from the folder's hosts file only.
  std::unique_ptr<platform::IHostResolver> rootResolver;
  if (!root.isSystemRoot()) rootResolver = std::make_unique<RootHostsResolver>(root.resolve("/etc/hosts"));
  WebsiteBlockingSystem websites(root, commands, worker, core::logSinkFor(&daemonLog), files.home, rootResolver.get());

  platform::LinuxProcessTable processes(root.resolve("/proc"));
  platform::LinuxAppIdentityResolver identities(
      {root, root.resolve("/proc"), platform::LinuxAppIdentityResolver::defaultApplicationFolders(files.user.home),
       platform::LinuxAppIdentityResolver::defaultExecutableSearchPath()});
  ApplicationBlocker applicationBlocker(worker, processes, identities, uid, ::getpid(), {});
  UserDefaultsMonitor userDefaultsMonitor(userDefaults);

  // Writes cut short by a kill leave their temporary files; nothing else removes them.
  websites.hostsBlocker().removeStaleTemporaryFiles();
  if (const auto removed = userDefaults.removeStaleTemporaryFiles())
    qCInfo(daemonLog, "Removed %zu temporary files of the shared defaults left by interrupted writes.", removed);

  const ipc::PeerPolicy policy({0, uid});
  ipc::XPCServer server(QString::fromStdString(root.resolve(ipc::kDaemonSocketPath).string()), policy, &daemonLog);

  Daemon daemon(DaemonServices{userDefaults, loadSettingsUseCase, userDefaultsMonitor, websites.manager(),
                               applicationBlocker, worker, commands, clock, root.resolve(kShutdownProgram)});

  // Nothing is undone on the way out: every block stays in place.
  std::unique_ptr<SignalWatcher> signalWatcher;
  const bool listening = daemon.start(&server, [&] {
    signalWatcher = std::make_unique<SignalWatcher>(std::initializer_list<int>{SIGTERM, SIGINT}, [](int signal) {
      qCInfo(daemonLog, "%s",
             signal == SIGTERM ? "Norv Blocker Daemon received SIGTERM, shutting down..."
                               : "Norv Blocker Daemon received SIGINT, shutting down...");
      QCoreApplication::exit(0);
    });
  });

  if (!listening) {
    // Without a listener every notice of the app would be lost: end, so that systemd starts it again.
    qCCritical(daemonLog, "Exiting with code 1.");
    return 1;
  }

  const int status = QCoreApplication::exec();
  // A task still running (a slow tool, say) is cut short: every file it writes is
  // replaced whole, and a stop must come within systemd's stop timeout.
  if (!worker.stopUnlessBusy()) {
    std::fflush(nullptr);
    ::_exit(status);
  }
  return status;
}

}  // namespace norv::daemon
