/*
 * Runs programs as child processes through posix_spawn with absolute paths. run feeds standard
 * input from a memory file or /dev/null and collects output and errors through two pipes with poll
 * until both close. It enforces the optional timeout with SIGKILL and reaps the child for its exit
 * status. startDetached gives the child /dev/null and a session of its own, then reaps it on a
 * detached thread. Fd, FileActions and SpawnAttributes release what they hold on scope exit, throw
 * paths included.
 */
#include "linux/ProcessCommandRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace norv::linux {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void throwErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Owns one file descriptor (-1 for none) and closes it on reset or destruction; copying is deleted
// so each descriptor has one owner.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Self-move does nothing; otherwise the old descriptor is closed before taking the other's,
  // which is left at -1.
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = other.release();
    }
    return *this;
  }
  ~Fd() { reset(); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

void makePipe(Pipe& p) {
  int fds[2];
  // Close-on-exec keeps these ends out of the child; only the copies dup2 puts on descriptors 0 to
  // 2 survive the exec, since dup2 clears the flag on its target.
  if (::pipe2(fds, O_CLOEXEC) != 0) throwErrno(errno, "pipe");
  p.read = Fd(fds[0]);
  p.write = Fd(fds[1]);
}

// The standard input text goes through a memory file, so a child that never
// reads it can neither block us nor raise SIGPIPE.
Fd makeStdin(const std::optional<std::string>& text) {
  if (!text) {
    int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, "open /dev/null");
    return Fd(fd);
  }
  Fd fd(::memfd_create("norv-stdin", MFD_CLOEXEC));
  if (fd.get() < 0) throwErrno(errno, "memfd_create");
  std::size_t done = 0;
  while (done < text->size()) {
    ssize_t n = ::write(fd.get(), text->data() + done, text->size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno, "write stdin");
    }
    done += static_cast<std::size_t>(n);
  }
  // Rewinds to the start so the child reads the whole text; the child's duplicate shares this
  // offset.
  if (::lseek(fd.get(), 0, SEEK_SET) != 0) throwErrno(errno, "lseek stdin");
  return Fd(fd.release());
}

// argv points into storage, so storage must outlive the spawn; argv[0] is the program path and the
// list ends with a null pointer, as exec requires.
std::vector<char*> makeArgv(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                            std::vector<std::string>& storage) {
  storage.clear();
  storage.push_back(program.string());
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  return argv;
}

class FileActions {
 public:
  FileActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
 public:
  // POSIX_SPAWN_SETSID, asked for only by startDetached, puts the child in a new session, apart
  // from our terminal and process group.
  explicit SpawnAttributes(bool newSession) {
    ::posix_spawnattr_init(&attr_);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // The child starts with default signal handling and nothing blocked,
    // whatever this process does with its own signals.
    ::posix_spawnattr_setsigmask(&attr_, &none);
    ::posix_spawnattr_setsigdefault(&attr_, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (newSession) flags |= POSIX_SPAWN_SETSID;
    ::posix_spawnattr_setflags(&attr_, flags);
  }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attr_); }
  posix_spawnattr_t* get() { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

pid_t spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments, FileActions& actions,
            bool newSession) {
  // posix_spawn does not search PATH, so a relative name would be taken against the current
  // directory; only absolute paths are accepted.
  if (!program.is_absolute()) throwErrno(EINVAL, "program path is not absolute: " + program.string());
  std::vector<std::string> storage;
  auto argv = makeArgv(program, arguments, storage);
  SpawnAttributes attributes(newSession);
  pid_t pid = -1;
  // glibc's posix_spawn reports a failed exec as its return value.
  int rc = ::posix_spawn(&pid, storage.front().c_str(), actions.get(), attributes.get(), argv.data(), environ);
  if (rc != 0) throwErrno(rc, "cannot launch " + program.string());
  return pid;
}

// True once the child has ended (not yet reaped), false when the deadline came first.
bool endsBefore(pid_t pid, Clock::time_point deadline) {
  // A pidfd becomes readable when the process ends, so poll can wait for the end with a timeout,
  // which waitpid cannot.
  Fd process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (process.get() < 0) return true;  // cannot watch it: wait without a limit, as before
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{process.get(), POLLIN, 0};
    // Each poll waits at most 60 seconds and the loop recomputes the time left, so longer
    // deadlines still hold; EINTR just retries.
    const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, 1000 * 60)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;
  }
}

int waitForExit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A death by signal maps to 128 plus the signal, as shells do: SIGKILL (9) gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ports::CommandResult ProcessCommandRunner::run(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments,
                                               const ports::CommandOptions& options) {
  // Everything is set up before spawning; a throw here or in spawn closes the descriptors already
  // made.
  Fd input = makeStdin(options.stdinText);
  Pipe out;
  Pipe err;
  makePipe(out);
  makePipe(err);

  FileActions actions;
  ::posix_spawn_file_actions_adddup2(actions.get(), input.get(), STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), out.write.get(), STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), err.write.get(), STDERR_FILENO);
  pid_t pid = spawn(program, arguments, actions, false);
  // Our copies of the child's ends are closed now, so a read returns 0 once every copy on the
  // child side closes; kept open, the loop would never see end of file.
  input.reset();
  out.write.reset();
  err.write.reset();

  ports::CommandResult result;
  const auto deadline = options.timeout ? std::optional(Clock::now() + *options.timeout) : std::nullopt;
  bool outOpen = true;
  bool errOpen = true;
  char buffer[8192];
  while (outOpen || errOpen) {
    pollfd fds[2];
    nfds_t count = 0;
    if (outOpen) fds[count++] = {out.read.get(), POLLIN, 0};
    if (errOpen) fds[count++] = {err.read.get(), POLLIN, 0};
    int waitMs = -1;
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
      // The child is killed and the loop left at once; output still in the pipes is not read.
      if (left <= 0) {
        ::kill(pid, SIGKILL);
        result.timedOut = true;
        break;
      }
      // Longer waits are split into rounds of at most 60 seconds so the deadline is checked again.
      waitMs = static_cast<int>(std::min<long long>(left, 1000 * 60));
    }
    int ready = ::poll(fds, count, waitMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::kill(pid, SIGKILL);
      // Reaped before throwing, so no zombie is left.
      waitForExit(pid);
      throwErrno(e, "poll");
    }
    for (nfds_t i = 0; i < count; ++i) {
      // POLLHUP and POLLERR are read too, so a closed pipe reads 0 and is marked closed.
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      bool isOut = fds[i].fd == out.read.get();
      // End of file or a read error ends that stream for the loop.
      if (n <= 0) {
        (isOut ? outOpen : errOpen) = false;
      } else {
        (isOut ? result.stdoutText : result.stderrText).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  // A child can close its output long before it ends; the timeout covers that wait too.
  if (deadline && !result.timedOut && !endsBefore(pid, *deadline)) {
    ::kill(pid, SIGKILL);
    result.timedOut = true;
  }
  // Also reaps a child killed above; its status then reports the signal.
  result.exitStatus = waitForExit(pid);
  return result;
}

void ProcessCommandRunner::startDetached(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments) {
  Fd devNull(::open("/dev/null", O_RDWR | O_CLOEXEC));
  if (devNull.get() < 0) throwErrno(errno, "open /dev/null");
  FileActions actions;
  ::posix_spawn_file_actions_adddup2(actions.get(), devNull.get(), STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), devNull.get(), STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), devNull.get(), STDERR_FILENO);
  // A new session, so the child does not get signals sent to our terminal's process group.
  pid_t pid = spawn(program, arguments, actions, true);
  // Reap it in the background so it does not linger as a zombie.
  std::thread([pid] { waitForExit(pid); }).detach();
}

}  // namespace norv::linux
