#include "daemon/ClearMode.h"

#include "core/logging/Logging.h"
#include "core/time/Clock.h"
#include "daemon/WebsiteBlockingSystem.h"
#include "daemon/support/Log.h"
#include "daemon/support/SerialWorker.h"
#include "daemonlink/DaemonLinkServer.h"
#include "linux/DnsFlushSteps.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace norv::daemon {
namespace {

// Never waits: a daemon that is stopped, its queue of connections full, would
// keep a blocking connect waiting for ever. A full queue still means a daemon.
bool someoneListensOn(const fs::path& socketPath) {
  struct stat st {};
  if (::lstat(socketPath.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return false;
  sockaddr_un address{};
  if (socketPath.native().size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.native().size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const bool listening = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN ||
                         errno == EINPROGRESS;
  ::close(fd);
  return listening;
}

// Never follows a link: what stands at the path is removed, nothing it points to.
bool removeIfPresent(const fs::path& path) {
  std::error_code ec;
  if (fs::remove(path, ec) || !ec) return true;
  qCCritical(daemonLog, "Could not remove %s: %s", path.c_str(), ec.message().c_str());
  return false;
}

// The caches cleared at a block change that still wait to be removed, in every home the
// account file names: with each home's owner's rights, never through a link.
void removeClearedCachesOfEveryone(const RootPaths& root, const ports::LogSink& log) {
  std::ifstream accounts(root.resolve("/etc/passwd"));
  for (std::string line; std::getline(accounts, line);) {
    // name:password:uid:gid:gecos:home:shell
    std::size_t field = 0;
    std::size_t start = 0;
    for (; field < 5 && start != std::string::npos; ++field) {
      const auto colon = line.find(':', start);
      start = colon == std::string::npos ? colon : colon + 1;
    }
    if (start == std::string::npos) continue;
    const fs::path home(line.substr(start, line.find(':', start) - start));
    if (!home.is_absolute()) continue;
    const fs::path resolved = root.resolve(home);
    if (!linux::clearedCachesWait(resolved)) continue;
    if (linux::removeClearedCaches(
            resolved, log, [] { return true; }, 100000) &&
        !linux::clearedCachesWait(resolved))
      qCInfo(daemonLog, "Removed the browser caches Norv had cleared in %s.", home.c_str());
  }
}

}  // namespace

int clearEverything(const RootPaths& root, ports::ICommandRunner& runner) {
  const fs::path socket = root.resolve(daemonlink::kDaemonSocketPath);
  if (someoneListensOn(socket)) {
    qCCritical(daemonLog, "The daemon is running: stop it first (systemctl stop com.brindlelabs.norv.daemon.service).");
    return 1;
  }
  bool cleared = true;
  const core::SystemClock clock;
  SerialWorker worker(clock);
  WebsiteBlockingSystem websites(root, runner, worker, core::logSinkFor(&daemonLog), std::nullopt);
  auto& hosts = websites.hostsBlocker();

  hosts.removeStaleTemporaryFiles();
  try {
    hosts.removeBlock();
  } catch (const std::exception& error) {
    qCCritical(daemonLog, "Could not remove the block from %s: %s", hosts.paths().hosts.c_str(), error.what());
  }
  // The backup is the user's way back while a block may be left; kept until none is.
  if (hosts.holdsMarkers()) {
    qCCritical(daemonLog, "%s still holds Norv's markers; %s is kept.", hosts.paths().hosts.c_str(),
               hosts.paths().backup.c_str());
    cleared = false;
  } else if (!removeIfPresent(hosts.paths().backup)) {
    cleared = false;
  }

  try {
    websites.packetFilter().clear();
  } catch (const std::exception& error) {
    qCCritical(daemonLog, "Could not remove the packet filter table: %s", error.what());
    cleared = false;
  }
  try {
    websites.dnsCacheFlusher().flush();
  } catch (const std::exception& error) {
    // Cached answers expire by themselves; nothing of ours stays behind.
    qCWarning(daemonLog, "Could not flush the name caches: %s", error.what());
  }
  // Nothing of Norv's stays in a home: the caches it moved aside and had not removed yet go now.
  removeClearedCachesOfEveryone(root, core::logSinkFor(&daemonLog));

  struct stat st {};
  if (::lstat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && !removeIfPresent(socket)) cleared = false;

  if (cleared) qCInfo(daemonLog, "Norv's website blocking is lifted.");
  return cleared ? 0 : 1;
}

}  // namespace norv::daemon
