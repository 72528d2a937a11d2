#pragma once

// The real daemon in a temporary root with fake tools (nft takes any script and
// succeeds), for the programs that measure it.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "core/domain/Settings.h"
#include "core/domain/SettingsCodec.h"
#include "core/fs/AtomicFile.h"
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
      if (::getuid() == 0) ::chown((root_ / dir).c_str(), uid_, gid_);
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

  // Settings blocking `domains_` names, one of them `marker` so each round's block differs,
  // and one session (kSessionId) blocking `sessionMarker` alone.
  void writeSettings(const std::string& marker, const std::string& sessionMarker = "session.example") {
    auto settings = norv::core::Settings::defaults();
    auto& web = settings.websiteBlockerSettings;
    web.isEnabled = true;
    web.blockAtSystemLevel = true;
    web.domainsToBlock.emplace_back(norv::core::Uuid::random(), marker);
    for (std::size_t i = 1; i < domains_; ++i)
      web.domainsToBlock.emplace_back(norv::core::Uuid::random(), "site" + std::to_string(i) + ".example");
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

  void start() {
    const int out = ::open((root_ / "daemon.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
      const std::string rootArg = root_.string();
      const char* argv[] = {NORV_DAEMON_BINARY, "--root", rootArg.c_str(), "--console-user", "alice", nullptr};
      const char* envp[] = {"QT_FORCE_STDERR_LOGGING=1", "PATH=/usr/bin:/bin", nullptr};
      ::execve(NORV_DAEMON_BINARY, const_cast<char**>(argv), const_cast<char**>(envp));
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

  std::size_t domains_;
  fs::path root_;
  uid_t uid_;
  gid_t gid_;
  pid_t pid_ = -1;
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
