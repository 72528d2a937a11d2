#include "daemon/ConsoleUserDaemon.h"

#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/SettingsUseCases.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/Daemon.h"
#include "daemon/RootHostsResolver.h"
#include "daemon/SharedDefaultsMonitor.h"
#include "daemon/UserFileReading.h"
#include "daemon/WebsiteBlockingSystem.h"
#include "daemon/support/Log.h"
#include "daemon/support/SerialWorker.h"
#include "linux/BrowserCacheClearing.h"
#include "linux/LinuxAppIdentity.h"
#include "linux/LinuxProcessTable.h"

#include <unistd.h>

#include <atomic>

namespace norv::daemon {
namespace {

constexpr const char* kShutdownProgram = "/sbin/shutdown";

core::SharedDefaultsOptions defaultsOptions(const ConsoleUserFiles& files, const core::IClock& clock,
                                            const std::atomic<bool>& leaving) {
  core::SharedDefaultsOptions options;
  options.giveUp = &leaving;
  options.file = files.defaultsFile;
  options.requiredOwner = files.user.uid;
  // Read as root: a sparse file of any size costs its owner nothing.
  options.maxFileBytes = core::kMaxSharedDefaultsFileBytes;
  options.clock = &clock;
  options.log = [](std::string_view line) {
    qCCritical(daemonLog, "%.*s", static_cast<int>(line.size()), line.data());
  };
  return options;
}

std::unique_ptr<ports::IHostResolver> resolverFor(const RootPaths& root) {
  // Inside a folder, names resolve from the folder's hosts file only.
  if (root.isSystemRoot()) return nullptr;
  return std::make_unique<RootHostsResolver>(root.resolve("/etc/hosts"));
}

}  // namespace

// In the order they are built; taken down on the worker once their lane is closed.
struct ConsoleUserDaemon::Parts {
  Parts(const RootPaths& root, const ConsoleUserFiles& files, ports::ICommandRunner& commands,
        const core::IClock& clock, SerialWorker& processWorker)
      // The user's own files: never through a symlink, only when they own them.
      : sharedDefaults(defaultsOptions(files, clock, leaving)),
        diskStorage(
            core::DiskStorageOptions{.requiredOwner = files.user.uid, .maxFileBytes = core::kMaxSettingsFileBytes}),
        settingsRepository(diskStorage, files.settingsFile),
        loadSettingsUseCase(settingsRepository),
        settingsRead(loadSettingsUseCase, stampOfFile(files.settingsFile)),
        keysRead(sharedDefaults, stampOfFile(files.defaultsFile)),
        worker(processWorker),
        rootResolver(resolverFor(root)),
        websites(root, commands, worker, core::logSinkFor(&daemonLog), files.home, rootResolver.get()),
        processes(root.resolve("/proc")),
        identities({root, root.resolve("/proc"),
                    linux::LinuxAppIdentityResolver::defaultApplicationFolders(files.user.home),
                    linux::LinuxAppIdentityResolver::defaultExecutableSearchPath()}),
        applicationBlocker(worker, processes, identities, files.user.uid, ::getpid(), {}),
        sharedDefaultsMonitor(keysRead),
        daemon(DaemonServices{keysRead, settingsRead, sharedDefaultsMonitor, websites.manager(), applicationBlocker,
                              worker, commands, clock, root.resolve(kShutdownProgram)}) {}

  // Set before the worker stops: a task waiting for the user's lock ends at once.
  std::atomic<bool> leaving{false};
  core::SharedDefaults sharedDefaults;
  core::DiskStorage diskStorage;
  core::SettingsRepository settingsRepository;
  core::LoadSettingsUseCase loadSettingsUseCase;
  // What the daemon reads: each file once for each change of it.
  StampedSettings settingsRead;
  StampedDefaults keysRead;
  WorkerLane worker;
  std::unique_ptr<ports::IHostResolver> rootResolver;
  WebsiteBlockingSystem websites;
  linux::LinuxProcessTable processes;
  linux::LinuxAppIdentityResolver identities;
  ApplicationBlocker applicationBlocker;
  SharedDefaultsMonitor sharedDefaultsMonitor;
  Daemon daemon;
};

ConsoleUserDaemon::ConsoleUserDaemon(const RootPaths& root, const ConsoleUserFiles& files,
                                     ports::ICommandRunner& commands, const core::IClock& clock, SerialWorker& worker)
    : files_(files), worker_(worker), parts_(std::make_shared<Parts>(root, files, commands, clock, worker)) {
  // Writes cut short by a kill leave their temporary files; nothing else removes them.
  // On the worker, before the start-up's writes: it takes the user's lock, which
  // a process of theirs may hold, and the main thread must keep answering.
  parts_->worker.post([parts = parts_] {
    parts->websites.hostsBlocker().removeStaleTemporaryFiles();
    if (const auto removed = parts->sharedDefaults.removeStaleTemporaryFiles())
      qCInfo(daemonLog, "Removed %zu temporary files of the shared defaults left by interrupted writes.", removed);
  });
}

ConsoleUserDaemon::~ConsoleUserDaemon() {
  // A task waiting for the user's lock ends at once.
  parts_->leaving = true;
  stopClearingCaches();
  parts_->worker.close();
  // After the task the worker may be running for this user. A worker that takes
  // no more tasks has been joined (the process is ending): then they go here.
  // The task holds the only reference, so they never go on this thread while the worker runs.
  worker_.post([parts = std::move(parts_)]() mutable { parts.reset(); });
}

Daemon& ConsoleUserDaemon::daemon() { return parts_->daemon; }

void ConsoleUserDaemon::stopClearingCaches() {
  if (auto* clearing = parts_->websites.cacheClearing()) clearing->cancel();
}

void ConsoleUserDaemon::letThreadsGo() {
  if (auto* clearing = parts_->websites.cacheClearing()) clearing->letGo();
}

}  // namespace norv::daemon
