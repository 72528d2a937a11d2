#pragma once

// The real daemon binary in a temporary root with fake tools, and a client that
// talks to it over its socket the way the app does.
#include "core/domain/Settings.h"
#include "core/domain/SettingsCodec.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/FileDescriptor.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"

#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace norv::daemon_test {

using norv::test::readFile;
using norv::test::writeFile;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using norv::core::Settings;
using norv::core::Uuid;

const std::string kSessionId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
// The root's hosts file; the daemon resolves names from it for its filter table.
const std::string kHosts = "127.0.0.1\tlocalhost\n::1\tlocalhost\n192.0.2.7 standalone.example\n";
const std::string kUnknownId = "0E984725-C51C-4BF4-9960-E1C80E27ABA0";
constexpr auto kDeadline = 20s;

inline int countOf(const std::string& text, const std::string& needle) {
  int n = 0;
  for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + needle.size())) ++n;
  return n;
}

// How many names a folder holds (none when it is gone).
inline std::size_t entriesIn(const fs::path& folder) {
  std::error_code ec;
  std::size_t count = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++count;
  return count;
}

// Polling the real daemon, a child process.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = kDeadline) {
  return norv::test::eventually(condition, limit, 20ms);
}

inline norv::core::WebsiteBlockerSettings websites(std::vector<std::string> domains) {
  norv::core::WebsiteBlockerSettings s;
  s.isEnabled = true;
  s.blockAtSystemLevel = true;
  for (auto& d : domains) s.domainsToBlock.emplace_back(Uuid::random(), d);
  return s;
}

inline norv::core::DeepWorkSession session(const std::string& id, std::int64_t seconds,
                                           std::vector<std::string> domains, const std::string& name = "Focus") {
  auto d = norv::core::DeepWorkSession::makeDefault();
  return norv::core::DeepWorkSession(*Uuid::fromString(id), name, seconds, false, websites(std::move(domains)), true,
                                     false, d.breakSettings, d.postureMonitoringSettings, d.blockedApplicationsSettings,
                                     d.scheduleSettings, false);
}

// One connection to the daemon, as the app's link client holds it.
class LinkClient {
 public:
  explicit LinkClient(const fs::path& socket) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    timeval timeout{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }
  ~LinkClient() { ::close(fd_); }
  bool connected() const { return connected_; }

  bool writeRaw(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  bool notice(const std::string& messageText) {
    return writeRaw(nlohmann::json{{"handleMessage", messageText}}.dump() + "\n");
  }
  // True once the daemon answered the ping.
  bool ping() {
    if (!writeRaw("{\"ping\":{}}\n")) return false;
    std::string line;
    char c;
    while (::recv(fd_, &c, 1, 0) == 1) {
      if (c == '\n') return nlohmann::json::parse(line, nullptr, false) == nlohmann::json{{"ping", true}};
      line.push_back(c);
    }
    return false;
  }
  // True when the daemon closed the connection.
  bool closedByPeer() {
    char c;
    return ::recv(fd_, &c, 1, 0) == 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

inline std::string startNotice(const std::string& id) {
  return R"({"deepWorkSessionHasStarted":{"sessionId":")" + id + R"("}})";
}

// A temporary root with a console user "alice", her files, a hosts file and
// fake tools that record their calls.
class DaemonRoot {
 public:
  DaemonRoot() {
    // As root the files really belong to another account, so the owner checks count.
    uid_ = ::getuid() == 0 ? 4711 : ::getuid();
    gid_ = ::getuid() == 0 ? 4711 : ::getgid();
    for (const char* dir : {"etc", "run", "sbin", "usr/sbin", "calls", "proc"}) fs::create_directories(root_ / dir);
    std::ofstream(root_ / "etc/passwd") << "root:x:0:0:root:/root:/bin/sh\n";
    std::ofstream(root_ / "etc/hosts") << kHosts;
    addUser("alice");
    tool("sbin/shutdown", "printf '%s\\n' \"$*\" >> '" + (root_ / "calls/shutdown").string() + "'\n");
    tool("usr/sbin/nft", "{ printf 'nft %s\\n' \"$*\"; cat; } >> '" + (root_ / "calls/nft").string() + "'\n");
  }
  ~DaemonRoot() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  const fs::path& root() const { return root_; }
  fs::path hostsFile() const { return root_ / "etc/hosts"; }
  fs::path socket() const { return root_ / "run/com.brindlelabs.norv.daemon.sock"; }
  std::string hosts() const { return readFile(hostsFile()); }
  std::string log() const { return readFile(root_ / "daemon.log"); }
  std::string shutdownCalls() const { return readFile(root_ / "calls/shutdown"); }
  std::string nftCalls() const { return readFile(root_ / "calls/nft"); }

  // Another account with a home of its own under /home (the same uid: only root could give it another).
  void addUser(const std::string& name) {
    std::ofstream(root_ / "etc/passwd", std::ios::app)
        << name << ":x:" << uid_ << ":" << gid_ << "::/home/" << name << ":/bin/sh\n";
    const fs::path home = root_ / "home" / name;
    for (const fs::path& dir :
         {home, home / ".local", home / ".local/share", home / ".local/share/com.brindlelabs.norv", home / ".config",
          home / ".config/group.com.brindlelabs.norv"}) {
      fs::create_directories(dir);
      chownToAlice(dir);
    }
  }
  void writeSettings(const Settings& settings, const std::string& user = "alice") {
    writeSettingsText(norv::core::encodeSettings(settings), user);
  }
  // The settings file holding `text`, whatever it is.
  void writeSettingsText(const std::string& text, const std::string& user = "alice") {
    const fs::path file = root_ / "home" / user / ".local/share/com.brindlelabs.norv/.settings.json";
    norv::core::writeFileAtomically(file, text, {0644, uid_, gid_});
  }
  // The shared defaults as the app sees them.
  norv::core::SharedDefaults defaults(const std::string& user = "alice") const {
    norv::core::SharedDefaultsOptions options;
    options.file = root_ / "home" / user / ".config/group.com.brindlelabs.norv/defaults.json";
    options.requiredOwner = uid_;
    return norv::core::SharedDefaults(options);
  }
  void storeKeys(const std::string& id, const std::string& expiry) {
    auto d = defaults();
    d.set("sessionId", std::string(id));
    d.set("sessionExpiresAt", std::string(expiry));
  }
  void removeKeys() {
    auto d = defaults();
    d.removeObject("sessionId");
    d.removeObject("sessionExpiresAt");
  }

  void start(const std::string& consoleUser = "alice") {
    consoleUser_ = consoleUser;
    launch({"--console-user", consoleUser}, {});
  }
  // No console user named: the daemon asks logind on the system bus at `busAddress`.
  void startFollowingLogind(const std::string& busAddress) { launch({}, {"DBUS_SYSTEM_BUS_ADDRESS=" + busAddress}); }
  // Alice named, with the system bus at `busAddress` (where the daemon hears of sleep and wake).
  void startOnSystemBus(const std::string& busAddress) {
    consoleUser_ = "alice";
    launch({"--console-user", "alice"}, {"DBUS_SYSTEM_BUS_ADDRESS=" + busAddress});
  }
  // Runs "--clear" in this root to its end; gives the exit status (-1: still running at the deadline).
  int clear() {
    const int out = ::open((root_ / "clear.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    std::vector<std::string> environment{"QT_FORCE_STDERR_LOGGING=1", "PATH=/usr/bin:/bin"};
    addSanitizerOptions(environment);
    std::vector<const char*> envp;
    for (const auto& variable : environment) envp.push_back(variable.c_str());
    envp.push_back(nullptr);
    const std::string rootArg = root_.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
      const char* argv[] = {NORV_DAEMON_BINARY, "--clear", "--root", rootArg.c_str(), nullptr};
      ::execve(NORV_DAEMON_BINARY, const_cast<char**>(argv), const_cast<char**>(envp.data()));
      ::_exit(127);
    }
    ::close(out);
    int status = 0;
    // A sanitized build takes tens of seconds over a hosts file of 70 MiB.
    if (!eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::minutes(2))) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string clearLog() const { return readFile(root_ / "clear.log"); }
  bool waitForLog(const std::string& line, int count = 1, std::chrono::milliseconds limit = kDeadline) {
    return eventually([&] { return countOf(log(), line) >= count; }, limit);
  }
  bool startAndWait(std::chrono::milliseconds limit = kDeadline) {
    start();
    return waitForLog("Norv daemon has started.", 1, limit);
  }
  // Ends the daemon with `signo` and starts it again, as systemd does after a
  // crash or an upgrade; true once the new one says it has started.
  bool restart(int signo = SIGTERM) {
    const int started = countOf(log(), "Norv daemon has started.");
    signal(signo);
    if (waitForExit() < 0) return false;
    start(consoleUser_);
    return waitForLog("Norv daemon has started.", started + 1);
  }
  // The exit status, or -1 when the daemon is still running at the deadline.
  int waitForExit(std::chrono::milliseconds limit = kDeadline) {
    if (pid_ <= 0) return -1;  // waitpid(-1, ...) would reap any child
    int status = 0;
    const bool ended = eventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Only ever the daemon this root started: kill(-1, ...) would reach every process.
  void signal(int signo) const {
    if (pid_ > 0) ::kill(pid_, signo);
  }
  uid_t uid() const { return uid_; }
  fs::path browserCache(const std::string& user = "alice") const {
    return root_ / "home" / user / ".cache/chromium/Default";
  }
  // `folders` folders of one file each in the user's Chromium cache, all theirs.
  void fillBrowserCache(int folders, const std::string& user = "alice") const {
    const fs::path home = root_ / "home" / user;
    for (const fs::path& dir : {home / ".cache", home / ".cache/chromium", browserCache(user)}) {
      fs::create_directories(dir);
      chownToAlice(dir);
    }
    const norv::core::FileDescriptor cache(::open(browserCache(user).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(cache);
    for (int i = 0; i < folders; ++i) {
      const std::string name = "f" + std::to_string(i);
      ASSERT_EQ(::mkdirat(cache.get(), name.c_str(), 0700), 0);
      const norv::core::FileDescriptor folder(::openat(cache.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      const norv::core::FileDescriptor file(::openat(folder.get(), "data_0", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
      ASSERT_TRUE(file);
      if (::getuid() == 0) {
        ASSERT_EQ(::fchown(folder.get(), uid_, gid_), 0);
        ASSERT_EQ(::fchown(file.get(), uid_, gid_), 0);
      }
    }
  }
  // Lists a process in the root's /proc (the daemon scans only that) with
  // alice as its owner and the given systemd scope.
  void listProcess(pid_t pid, const std::string& scope) const {
    const fs::path dir = root_ / "proc" / std::to_string(pid);
    fs::create_directories(dir);
    std::ofstream(dir / "status") << "Name:\tsleep\nUid:\t" << uid_ << "\t" << uid_ << "\t" << uid_ << "\t" << uid_
                                  << "\n";
    std::ofstream(dir / "cgroup") << "0::/user.slice/user-" << uid_ << ".slice/app.slice/" << scope << "\n";
  }
  bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }
  // The daemon's stack limit, when not 0 (the limit the test runs with otherwise).
  rlim_t stackBytes = 0;
  pid_t pid() const { return pid_; }
  fs::path settingsFile() const { return root_ / "home/alice/.local/share/com.brindlelabs.norv/.settings.json"; }

  // A sanitized daemon reads its sanitizer's options (suppressions among them) as the test does.
  static void addSanitizerOptions(std::vector<std::string>& environment) {
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
      if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  void launch(const std::vector<std::string>& options, std::vector<std::string> environment) {
    const int out = ::open((root_ / "daemon.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    std::vector<std::string> arguments{NORV_DAEMON_BINARY, "--root", root_.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    environment.insert(environment.end(), {"QT_FORCE_STDERR_LOGGING=1", "QT_MESSAGE_PATTERN=%{category}: %{message}",
                                           "PATH=/usr/bin:/bin"});
    addSanitizerOptions(environment);
    // Built before the fork: the child only execs.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const rlimit stack{stackBytes, stackBytes};
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
      // Also the size of each thread's stack.
      if (stackBytes) ::setrlimit(RLIMIT_STACK, &stack);
      ::execve(NORV_DAEMON_BINARY, argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(out);
  }
  void chownToAlice(const fs::path& path) const {
    if (::getuid() == 0) ::chown(path.c_str(), uid_, gid_);
  }
  // While the file `filterGate()` is there, the filter tool waits (a minute at
  // most) and leaves `filterHeld()` behind: the worker is then busy with one task.
  void gateFilterTool() const {
    tool("usr/sbin/nft", "{ printf 'nft %s\\n' \"$*\"; cat; } >> '" + (root_ / "calls/nft").string() +
                             "'\ni=0\nwhile [ -e '" + filterGate().string() + "' ] && [ $i -lt 1200 ]; do touch '" +
                             filterHeld().string() + "'; sleep 0.05; i=$((i+1)); done\n");
  }
  fs::path filterGate() const { return root_ / "calls/gate"; }
  fs::path filterHeld() const { return root_ / "calls/held"; }
  // A shell script at `relative` under the root.
  void tool(const std::string& relative, const std::string& body) const {
    const fs::path path = root_ / relative;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }

 private:
  fs::path root_ = norv::test::makeTempDir("daemon-root");
  uid_t uid_;
  gid_t gid_;
  pid_t pid_ = -1;
  std::string consoleUser_;
};

constexpr const char* kBlockStart = "# Norv Block Start";

inline Settings standaloneAndOneSession(std::vector<std::string> standalone, std::vector<std::string> sessionDomains,
                                        std::int64_t seconds = 1500) {
  Settings s = Settings::defaults();
  s.websiteBlockerSettings = websites(std::move(standalone));
  s.deepWorkSessions = {session(kSessionId, seconds, std::move(sessionDomains))};
  return s;
}

}  // namespace norv::daemon_test
