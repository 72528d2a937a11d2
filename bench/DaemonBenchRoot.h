#pragma once

// The real daemon in a temporary root with fake tools (nft takes any script and
// succeeds), for the programs that measure it.
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/domain/DeepWorkSession.h"
#include "core/domain/Settings.h"
#include "core/domain/SettingsCodec.h"
#include "core/fs/AtomicFile.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"

namespace norv::bench {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline double wallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class BenchRoot {
 public:
  explicit BenchRoot(std::size_t domains) : domains_(domains) {
    root_ =
        fs::temp_directory_path() / ("norv-daemon-bench-" + std::to_string(::getpid()) + "-" + std::to_string(domains));
    fs::remove_all(root_);
    uid_ = ::getuid() == 0 ? 4711 : ::getuid();
    gid_ = ::getuid() == 0 ? 4711 : ::getgid();
    for (const char* dir : {"etc", "run", "sbin", "usr/sbin", "proc"}) fs::create_directories(root_ / dir);
    std::ofstream(root_ / "etc/passwd") << "root:x:0:0:root:/root:/bin/sh\nalice:x:" << uid_ << ":" << gid_
                                        << "::/home/alice:/bin/sh\n";
    std::ofstream(root_ / "etc/hosts") << "127.0.0.1\tlocalhost\n::1\tlocalhost\n";
    for (const char* dir :
         {"home/alice", "home/alice/.local", "home/alice/.local/share", "home/alice/.local/share/com.brindlelabs.norv",
          "home/alice/.config", "home/alice/.config/group.com.brindlelabs.norv"}) {
      fs::create_directories(root_ / dir);
      if (::getuid() == 0 && ::chown((root_ / dir).c_str(), uid_, gid_) != 0)
        throw std::runtime_error(std::string("cannot give ") + dir + " to the console user");
    }
    // nft takes any script and succeeds: one child process per load, as with the tool.
    fs::create_symlink("/bin/true", root_ / "usr/sbin/nft");
  }
  ~BenchRoot() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(root_);
  }

  // Settings blocking `domains_` names, one of them `marker` so each round's block differs.
  void writeSettings(const std::string& marker) { writeSettings(marker, {}); }
  // The same, with `session` among the stored sessions.
  void writeSettings(const std::string& marker, std::optional<norv::core::DeepWorkSession> session) {
    auto settings = norv::core::Settings::defaults();
    settings.websiteBlockerSettings = websites(marker, "site", domains_);
    if (session) settings.deepWorkSessions.push_back(std::move(*session));
    norv::core::writeFileAtomically(root_ / "home/alice/.local/share/com.brindlelabs.norv/.settings.json",
                                    norv::core::encodeSettings(settings), {0644, uid_, gid_});
  }
  // Settings blocking `domains_` names, one of them `marker`, and one session (kSessionId)
  // blocking `sessionMarker` alone.
  void writeSettingsWithSession(const std::string& marker, const std::string& sessionMarker) {
    auto settings = norv::core::Settings::defaults();
    auto& web = settings.websiteBlockerSettings;
    web = websites(marker, "site", domains_);
    const auto plain = norv::core::DeepWorkSession::makeDefault();
    norv::core::DeepWorkSession session(*norv::core::Uuid::fromString(kSessionId), "Focus", 1500, false, web, true,
                                        false, plain.breakSettings, plain.postureMonitoringSettings,
                                        plain.blockedApplicationsSettings, plain.scheduleSettings, false);
    session.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), sessionMarker}};
    settings.deepWorkSessions = {session};
    writeSettingsText(norv::core::encodeSettings(settings));
  }
  // The settings file holding `text`, whatever it is, owned by the console user.
  void writeSettingsText(const std::string& text) {
    norv::core::writeFileAtomically(root_ / "home/alice/.local/share/com.brindlelabs.norv/.settings.json", text,
                                    {0644, uid_, gid_});
  }
  static constexpr const char* kSessionId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
  // The session's keys, as the app stores them before it tells the daemon: it runs 25 minutes from now.
  void storeSessionKeys() {
    const std::string end = norv::core::iso8601String(std::chrono::system_clock::now() + std::chrono::minutes(25));
    norv::core::writeFileAtomically(
        root_ / "home/alice/.config/group.com.brindlelabs.norv/defaults.json",
        std::string("{\"sessionId\":\"") + kSessionId + "\",\"sessionExpiresAt\":\"" + end + "\"}", {0600, uid_, gid_});
  }
  // A session of an hour blocking `count` names at system level, one of them `marker`.
  static norv::core::DeepWorkSession session(const norv::core::Uuid& id, const std::string& marker, std::size_t count) {
    auto made = norv::core::DeepWorkSession::makeDefault();
    made = norv::core::DeepWorkSession(id, "Bench", 3600, false, websites(marker, "session", count), false, false,
                                       made.breakSettings, made.postureMonitoringSettings,
                                       made.blockedApplicationsSettings, made.scheduleSettings, false);
    made.breakSettings.isEnabled = false;
    return made;
  }
  // The session keys as the app writes them before its notice, and removes them after its stop.
  void storeSessionKeys(const norv::core::Uuid& id, std::chrono::system_clock::time_point end) {
    defaults().setAll({{std::string(norv::core::defaults_keys::kSessionId), id.toString()},
                       {std::string(norv::core::defaults_keys::kSessionExpiresAt), norv::core::iso8601String(end)}});
  }
  void removeSessionKeys() {
    defaults().setAll({{std::string(norv::core::defaults_keys::kSessionId), std::nullopt},
                       {std::string(norv::core::defaults_keys::kSessionExpiresAt), std::nullopt}});
  }

  void start() {
    const int out = ::open((root_ / "daemon.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
      const std::string rootArg = root_.string();
      // A profiler may run the daemon: NORV_BENCH_DAEMON_WRAPPER names a program that takes the
      // daemon's command line after its own arguments (a script around "perf record", say).
      const char* wrapper = std::getenv("NORV_BENCH_DAEMON_WRAPPER");
      const char* program = wrapper && *wrapper ? wrapper : NORV_DAEMON_BINARY;
      const char* argv[] = {program, NORV_DAEMON_BINARY, "--root", rootArg.c_str(), "--console-user", "alice", nullptr};
      const char* envp[] = {"QT_FORCE_STDERR_LOGGING=1", "PATH=/usr/bin:/bin", nullptr};
      ::execve(program, const_cast<char**>(program == wrapper ? argv : argv + 1), const_cast<char**>(envp));
      ::_exit(127);
    }
    ::close(out);
  }

  bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = 60s) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  std::string hosts() const { return readAll(root_ / "etc/hosts"); }
  std::string log() const { return readAll(root_ / "daemon.log"); }
  fs::path etc() const { return root_ / "etc"; }
  // The console user's home, and who owns what is in it.
  fs::path home() const { return root_ / "home/alice"; }
  std::pair<uid_t, gid_t> owner() const { return {uid_, gid_}; }
  fs::path socket() const { return root_ / "run/com.brindlelabs.norv.daemon.sock"; }

  pid_t pid() const { return pid_; }
  long peakKiB() const { return statusKiB("VmHWM:"); }
  long residentKiB() const { return statusKiB("VmRSS:"); }

 private:
  long statusKiB(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
    return -1;
  }

 private:
  static norv::core::WebsiteBlockerSettings websites(const std::string& marker, const std::string& stem,
                                                     std::size_t count) {
    norv::core::WebsiteBlockerSettings web;
    web.isEnabled = true;
    web.blockAtSystemLevel = true;
    web.domainsToBlock.emplace_back(norv::core::Uuid::random(), marker);
    for (std::size_t i = 1; i < count; ++i)
      web.domainsToBlock.emplace_back(norv::core::Uuid::random(), stem + std::to_string(i) + ".example");
    return web;
  }
  norv::core::SharedDefaults defaults() const {
    norv::core::SharedDefaultsOptions options;
    options.file = root_ / "home/alice/.config/group.com.brindlelabs.norv/defaults.json";
    options.requiredOwner = uid_;
    return norv::core::SharedDefaults(options);
  }

  std::size_t domains_;
  fs::path root_;
  uid_t uid_;
  gid_t gid_;
  pid_t pid_ = -1;
};

// Watches the root's /etc for the hosts file being replaced, so a bench times the write itself
// rather than its own polling.
class HostsWatch {
 public:
  explicit HostsWatch(const BenchRoot& root) : root_(root), fd_(::inotify_init1(IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, root.etc().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~HostsWatch() { ::close(fd_); }
  HostsWatch(const HostsWatch&) = delete;
  HostsWatch& operator=(const HostsWatch&) = delete;

  // The wall time (wallMs) at which the hosts file first held `holds` after a write; throws after a minute.
  double waitUntil(const std::function<bool(const std::string& hosts)>& holds) {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 60000) <= 0) throw std::runtime_error("no such hosts write within a minute:\n" + root_.log());
      char events[4096];
      const ssize_t n = ::read(fd_, events, sizeof events);
      const double now = wallMs();
      bool hostsWritten = false;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len && std::string(event->name) == "hosts") hostsWritten = true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
      if (hostsWritten && holds(root_.hosts())) return now;
    }
  }

 private:
  const BenchRoot& root_;
  int fd_;
};
inline bool sendAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// One line of the link carrying the notice `message` (its JSON text).
inline std::string noticeLine(const std::string& message) {
  std::string escaped;
  for (const char c : message) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return "{\"handleMessage\":\"" + escaped + "\"}\n";
}

inline std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

inline int connectTo(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

}  // namespace norv::bench
