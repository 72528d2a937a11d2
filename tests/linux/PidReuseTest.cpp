// A process handle against a real reuse of its pid: inside a private PID
// namespace, where this test sets the next pid itself. Its own binary: a user
// namespace can only be entered from a process with one thread.
#include "linux/LinuxProcessTable.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>

using namespace std::chrono_literals;
using norv::linux::LinuxProcessTable;

namespace {

// Exit codes of the process that runs the checks inside the namespace.
enum Outcome : int {
  kPassed = 0,
  kNoNamespace = 40,
  kPidNotReused = 41,
  kNoHandle = 42,
  kOldHandleSeesTheNewProcess = 43,
  kNewProcessWasSignalled = 44,
  kNoHandleOnTheNewProcess = 45,
};

pid_t startIdleChild() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::pause();
    ::_exit(0);
  }
  return pid;
}

bool setLastPid(pid_t pid) {
  // Read through the namespace of the process that writes it.
  const int fd = ::open("/proc/sys/kernel/ns_last_pid", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const std::string text = std::to_string(pid);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// Pid 1 of the namespace: holds a process, lets it end, starts another under
// the same pid, and checks what the first handle does.
int checkInsideTheNamespace() {
  LinuxProcessTable table("/proc");
  const pid_t first = startIdleChild();
  auto handle = table.open(first);
  if (!handle || !handle->isAlive()) return kNoHandle;
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);

  if (!setLastPid(first - 1)) return kPidNotReused;
  const pid_t second = startIdleChild();
  if (second != first) {
    ::kill(second, SIGKILL);
    return kPidNotReused;
  }
  int outcome = kPassed;
  if (handle->isAlive()) outcome = kOldHandleSeesTheNewProcess;
  auto fresh = table.open(second);
  if (outcome == kPassed && (!fresh || !fresh->isAlive())) outcome = kNoHandleOnTheNewProcess;
  // Both say the held process is gone; neither may reach the newcomer.
  if (outcome == kPassed && (!handle->sendSignal(SIGTERM) || !handle->terminate(10ms, 10ms)))
    outcome = kOldHandleSeesTheNewProcess;
  // Delivered after any signal that got through (a lower number goes first), so
  // the newcomer ends by this one only when nothing else reached it.
  ::kill(second, SIGPROF);
  int status = 0;
  ::waitpid(second, &status, 0);
  if (outcome == kPassed && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF)) outcome = kNewProcessWasSignalled;
  return outcome;
}

// A fresh PID namespace for the children of this process: as root, or as root
// of a user namespace of its own.
bool enterPidNamespace() {
  if (::unshare(CLONE_NEWPID) == 0) return true;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return false;
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
  std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  return true;
}

}  // namespace

TEST(PidReuse, AHandleNeverReachesTheProcessThatGotItsPid) {
  const pid_t runner = ::fork();
  ASSERT_GE(runner, 0) << std::strerror(errno);
  if (runner == 0) {
    if (!enterPidNamespace()) ::_exit(kNoNamespace);
    const pid_t init = ::fork();
    if (init < 0) ::_exit(kNoNamespace);
    if (init == 0) ::_exit(checkInsideTheNamespace());
    int status = 0;
    ::waitpid(init, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(runner, &status, 0), runner);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  switch (WEXITSTATUS(status)) {
    case kPassed:
      break;
    case kNoNamespace:
      GTEST_SKIP() << "no private PID namespace here (neither root nor a user namespace)";
    case kPidNotReused:
      GTEST_SKIP() << "the namespace's next pid could not be set";
    case kNoHandle:
      FAIL() << "no handle on a running child";
    case kOldHandleSeesTheNewProcess:
      FAIL() << "the handle of an ended process acted on the process that reused its pid";
    case kNewProcessWasSignalled:
      FAIL() << "the process that reused the pid was signalled";
    case kNoHandleOnTheNewProcess:
      FAIL() << "no handle on the process that reused the pid";
    default:
      FAIL() << "exit status " << WEXITSTATUS(status);
  }
}
