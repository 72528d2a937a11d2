#include "daemon/ConsoleUserDaemon.h"

#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/UserDefaults.h"
#include "core/usecases/SettingsUseCases.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/Daemon.h"
#include "daemon/RootHostsResolver.h"
#include "daemon/UserDefaultsMonitor.h"
#include "daemon/WebsiteBlockingSystem.h"
#include "daemon/support/Log.h"
#include "daemon/support/SerialWorker.h"
#include "platform/linux/LinuxAppIdentity.h"
#include "platform/linux/LinuxProcessTable.h"

#include <unistd.h>

namespace norv::daemon {
namespace {

constexpr const char* kShutdownProgram = "/sbin/shutdown";

core::UserDefaultsOptions defaultsOptions(const ConsoleUserFiles& files, const core::IClock& clock) {
  core::UserDefaultsOptions options;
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

std::unique_ptr<platform::IHostResolver> resolverFor(const RootPaths& root) {
  // Inside a folder, names resolve from the folder's hosts file only.
  if (root.isSystemRoot()) return nullptr;
  return std::make_unique<RootHostsResolver>(root.resolve("/etc/hosts"));
}

}  // namespace

// In the order they are built; the worker is stopped before any of them goes.
struct ConsoleUserDaemon::Parts {
  Parts(const RootPaths& root, const ConsoleUserFiles& files, platform::ICommandRunner& commands,
        const core::IClock& clock)
      // The user's own files: never through a symlink, only when they own them.
      : userDefaults(defaultsOptions(files, clock)),
        diskStorage(
            core::DiskStorageOptions{.requiredOwner = files.user.uid, .maxFileBytes = core::kMaxSettingsFileBytes}),
        settingsRepository(diskStorage, files.settingsFile),
        loadSettingsUseCase(settingsRepository),
        worker(clock, [](const std::string& what) { qCCritical(daemonLog, "An error occurred: %s", what.c_str()); }),
        rootResolver(resolverFor(root)),
        websites(root, commands, worker, core::logSinkFor(&daemonLog), files.home, rootResolver.get()),
        processes(root.resolve("/proc")),
        identities({root, root.resolve("/proc"),
                    platform::LinuxAppIdentityResolver::defaultApplicationFolders(files.user.home),
                    platform::LinuxAppIdentityResolver::defaultExecutableSearchPath()}),
        applicationBlocker(worker, processes, identities, files.user.uid, ::getpid(), {}),
        userDefaultsMonitor(userDefaults),
        daemon(DaemonServices{userDefaults, loadSettingsUseCase, userDefaultsMonitor, websites.manager(),
                              applicationBlocker, worker, commands, clock, root.resolve(kShutdownProgram)}) {}

  core::UserDefaults userDefaults;
  core::DiskStorage diskStorage;
  core::SettingsRepository settingsRepository;
  core::LoadSettingsUseCase loadSettingsUseCase;
  SerialWorker worker;
  std::unique_ptr<platform::IHostResolver> rootResolver;
  WebsiteBlockingSystem websites;
  platform::LinuxProcessTable processes;
  platform::LinuxAppIdentityResolver identities;
  ApplicationBlocker applicationBlocker;
  UserDefaultsMonitor userDefaultsMonitor;
  Daemon daemon;
};

ConsoleUserDaemon::ConsoleUserDaemon(const RootPaths& root, const ConsoleUserFiles& files,
                                     platform::ICommandRunner& commands, const core::IClock& clock)
    : files_(files), parts_(std::make_unique<Parts>(root, files, commands, clock)) {
  // Writes cut short by a kill leave their temporary files; nothing else removes them.
  parts_->websites.hostsBlocker().removeStaleTemporaryFiles();
  if (const auto removed = parts_->userDefaults.removeStaleTemporaryFiles())
    qCInfo(daemonLog, "Removed %zu temporary files of the shared defaults left by interrupted writes.", removed);
}

ConsoleUserDaemon::~ConsoleUserDaemon() {
  // No task may run on what goes next.
  parts_->worker.stop();
}

Daemon& ConsoleUserDaemon::daemon() { return parts_->daemon; }

bool ConsoleUserDaemon::stopUnlessBusy() { return parts_->worker.stopUnlessBusy(); }

}  // namespace norv::daemon
