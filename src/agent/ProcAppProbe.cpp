#include "agent/ProcAppProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/instance/AppInstanceLock.h"

namespace norv::agent {
namespace {

struct FileId {
  dev_t dev;
  ino_t ino;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileId(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

// Reads at most `limit` bytes; empty on any failure.
std::string readSmallFile(const std::filesystem::path& path, std::size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string data(limit, '\0');
  std::size_t used = 0;
  while (used < limit) {
    ssize_t n = ::read(fd, data.data() + used, limit - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(used);
  return data;
}

std::optional<pid_t> parsePid(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  pid_t pid = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (ec != std::errc() || ptr != text.data() + text.size() || pid <= 0) return std::nullopt;
  return pid;
}

constexpr std::string_view kDeletedSuffix = " (deleted)";

}  // namespace

// The app's file as it is now: it can be replaced or removed between two checks.
struct ProcAppProbe::AppFile {
  std::optional<FileId> id;
  // For a "#!" script: the arguments that come before the script's path in the command line of a
  // process running it. Empty for a binary.
  std::vector<std::vector<std::string>> scriptPrefixes;
};

ProcAppProbe::AppFile ProcAppProbe::appFile() const {
  AppFile file{fileId(app_), {}};
  if (!file.id) return file;
  std::string head = readSmallFile(app_, 256);
  if (!head.starts_with("#!")) return file;
  // The kernel runs "#!interpreter arg" as: interpreter [arg] <script path> ..., the arg being the
  // rest of the line in one piece; "#!/usr/bin/env name" then goes on as: name <script path> ...
  std::string_view line(head);
  line.remove_prefix(2);
  line = line.substr(0, line.find('\n'));
  auto trim = [](std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::string_view();
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
  };
  line = trim(line);
  const auto split = line.find_first_of(" \t");
  std::string interpreter(line.substr(0, split));
  std::string arg(split == std::string_view::npos ? std::string_view() : trim(line.substr(split)));
  if (interpreter.empty()) return file;
  if (arg.empty()) {
    file.scriptPrefixes.push_back({interpreter});
  } else {
    file.scriptPrefixes.push_back({interpreter, arg});
    if (std::filesystem::path(interpreter).filename() == "env" && arg.front() != '-')
      file.scriptPrefixes.push_back({arg});
  }
  return file;
}

ProcAppProbe::ProcAppProbe(std::filesystem::path app, std::filesystem::path lockFile, uid_t uid,
                           std::filesystem::path procRoot)
    : app_(std::move(app)), lockFile_(std::move(lockFile)), uid_(uid), procRoot_(std::move(procRoot)) {}

bool ProcAppProbe::isAppRunning() {
  // Looked at once per check: the lock's pid and the scan compare against the same file.
  const AppFile app = appFile();
  if (auto pid = pidFromLockFile(); pid && isAppProcess(*pid, true, app)) return true;
  return scanForApp(app);
}

std::optional<pid_t> ProcAppProbe::pidFromLockFile() const {
  if (lockFile_.empty()) return std::nullopt;
  // O_NONBLOCK: a FIFO planted at the path must not hang the agent.
  int fd = ::open(lockFile_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::string content;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == uid_) {
    content.resize(core::kAppLockFileMaxSize);
    ssize_t n = ::read(fd, content.data(), content.size());
    content.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  ::close(fd);
  return core::parseAppLockFile(content);
}

bool ProcAppProbe::isAppProcess(pid_t pid, bool namedByLock) const { return isAppProcess(pid, namedByLock, appFile()); }

bool ProcAppProbe::isAppProcess(pid_t pid, bool namedByLock, const AppFile& app) const {
  if (!runsAppExecutable(pid, namedByLock, app) && !interpretsAppScript(pid, app)) return false;
  return belongsToUser(pid);
}

bool ProcAppProbe::belongsToUser(pid_t pid) const {
  std::istringstream status(readSmallFile(procRoot_ / std::to_string(pid) / "status", 4096));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream ids(line.substr(4));
    long long realUid = -1;
    ids >> realUid;
    return ids && realUid == static_cast<long long>(uid_);
  }
  return false;
}

bool ProcAppProbe::runsAppExecutable(pid_t pid, bool namedByLock, const AppFile& app) const {
  const auto exeLink = procRoot_ / std::to_string(pid) / "exe";
  auto running = fileId(exeLink);
  if (!running) return false;  // gone, a zombie, or not ours to look at
  if (app.id && running == app.id) return true;
  if (!namedByLock) return false;
  std::error_code ec;
  std::string target = std::filesystem::read_symlink(exeLink, ec).string();
  if (ec) return false;
  // An executable replaced on disk while it runs reads "<path> (deleted)".
  if (target.size() > kDeletedSuffix.size() && target.ends_with(kDeletedSuffix))
    target.resize(target.size() - kDeletedSuffix.size());
  return std::filesystem::path(target).filename() == app_.filename();
}

bool ProcAppProbe::interpretsAppScript(pid_t pid, const AppFile& app) const {
  if (app.scriptPrefixes.empty()) return false;
  std::string cmdline = readSmallFile(procRoot_ / std::to_string(pid) / "cmdline", 8192);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start < cmdline.size() && args.size() < 3;) {
    std::size_t end = cmdline.find('\0', start);
    if (end == std::string::npos) end = cmdline.size();
    args.emplace_back(cmdline.data() + start, end - start);
    start = end + 1;
  }
  for (const auto& prefix : app.scriptPrefixes) {
    if (args.size() <= prefix.size() || !std::equal(prefix.begin(), prefix.end(), args.begin())) continue;
    std::string_view script = args[prefix.size()];
    if (!script.empty() && script.front() == '/' && fileId(std::filesystem::path(script)) == app.id) return true;
  }
  return false;
}

bool ProcAppProbe::scanForApp(const AppFile& app) const {
  if (!app.id) return false;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(procRoot_, ec), end; !ec && it != end; it.increment(ec)) {
    auto pid = parsePid(it->path().filename().native());
    if (pid && isAppProcess(*pid, false, app)) return true;
  }
  return false;
}

}  // namespace norv::agent
