/*
 * Reads processes from a /proc-like folder and controls them through pidfds. processIds lists the
 * numeric entries, and isOwnedBy parses a process's Uid line. open wraps a pidfd in a PidfdHandle,
 * whose liveness checks and waits rest on the pidfd becoming readable when the process exits.
 * runningExecutable reads a process's exe link. A pidfd stays bound to the process it was opened
 * for, so its signals cannot reach a later process that reuses the pid.
 */
#include "linux/LinuxProcessTable.h"

#include "core/fs/SmallFile.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <sstream>
#include <string>

namespace norv::linux {
namespace {

// Called through syscall(); a negative result means the pid could not be opened.
int pidfdOpen(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

int pidfdSendSignal(int fd, int signal) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0));
}

class PidfdHandle final : public ports::IProcessHandle {
 public:
  PidfdHandle(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
  // The handle owns fd_ and closes it when destroyed.
  ~PidfdHandle() override { ::close(fd_); }

  pid_t pid() const override { return pid_; }

  bool isAlive() override {
    pollfd p{fd_, POLLIN, 0};
    int rc;
    do rc = ::poll(&p, 1, 0);
    while (rc < 0 && errno == EINTR);
    // A zero timeout makes this check non-blocking; a poll error other than EINTR also reports the
    // process as not alive.
    return rc == 0;  // a pidfd becomes readable once its process has exited
  }

  // ESRCH, a process already gone, counts as success.
  bool sendSignal(int signal) override { return pidfdSendSignal(fd_, signal) == 0 || errno == ESRCH; }

  // Sends SIGTERM, waits up to grace, then sends SIGKILL and waits up to killWait. For example,
  // with grace 500 ms and killWait 1000 ms, a process that ignores SIGTERM is killed after about
  // 500 ms, and the call returns true if it exits within the next second.
  bool terminate(std::chrono::milliseconds grace, std::chrono::milliseconds killWait) override {
    if (pidfdSendSignal(fd_, SIGTERM) != 0 && errno != ESRCH) return false;
    if (waitForExit(grace)) return true;
    if (pidfdSendSignal(fd_, SIGKILL) != 0 && errno != ESRCH) return false;
    return waitForExit(killWait);
  }

 private:
  bool waitForExit(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd p{fd_, POLLIN, 0};
      // The time left is computed again on each pass, so an EINTR retry does not restart the full
      // limit; a passed deadline is clamped to 0 for one last check.
      const int rc = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
      if (rc > 0) return true;
      if (rc == 0) return false;
      // Other poll errors fall back to a single liveness check.
      if (errno != EINTR) return !isAlive();
    }
  }

  pid_t pid_;
  int fd_;
};

std::optional<pid_t> parsePid(const std::string& text) {
  pid_t pid = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, pid);
  if (ec != std::errc() || ptr != end || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

std::optional<std::filesystem::path> runningExecutable(const std::filesystem::path& procRoot, pid_t pid) {
  std::array<char, 4096> buffer{};
  const auto link = procRoot / std::to_string(pid) / "exe";
  // One byte is held back and readlink adds no terminator; the length n alone bounds the text.
  const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
  if (n <= 0) return std::nullopt;
  std::string exe(buffer.data(), static_cast<std::size_t>(n));
  constexpr std::string_view kDeleted = " (deleted)";
  // "/usr/bin/app (deleted)" becomes "/usr/bin/app".
  if (exe.ends_with(kDeleted)) exe.resize(exe.size() - kDeleted.size());
  return std::filesystem::path(std::move(exe));
}

LinuxProcessTable::LinuxProcessTable(std::filesystem::path procRoot) : procRoot_(std::move(procRoot)) {}

std::vector<pid_t> LinuxProcessTable::processIds() {
  std::vector<pid_t> pids;
  std::error_code ec;
  // The first listing error ends the walk, keeping the pids read so far.
  for (std::filesystem::directory_iterator it(procRoot_, ec), end; !ec && it != end; it.increment(ec)) {
    if (auto pid = parsePid(it->path().filename().string())) pids.push_back(*pid);
  }
  // Sorted ascending because directory order is not defined.
  std::sort(pids.begin(), pids.end());
  return pids;
}

std::unique_ptr<ports::IProcessHandle> LinuxProcessTable::open(pid_t pid) {
  if (pid <= 0) return nullptr;
  const int fd = pidfdOpen(pid);
  if (fd < 0) return nullptr;
  return std::make_unique<PidfdHandle>(pid, fd);
}

bool LinuxProcessTable::isOwnedBy(pid_t pid, uid_t uid) {
  // The status file is read only up to 64 KiB; a missing file means not owned.
  const auto status = core::readSmallFile(procRoot_ / std::to_string(pid) / "status", 64 * 1024);
  if (!status) return false;
  std::istringstream lines(*status);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Uid:")) continue;
    std::istringstream ids(line.substr(4));
    long long real = -1, effective = -1, saved = -1;
    if (!(ids >> real >> effective >> saved)) return false;
    const auto want = static_cast<long long>(uid);
    // Real, effective and saved uid must all equal uid; a process with real 1000 and effective 0
    // is not owned by 1000.
    return real == want && effective == want && saved == want;
  }
  // A status file with no Uid line means not owned.
  return false;
}

}  // namespace norv::linux
