/*
 * Works out a process's desktop application ID by trying four sources in turn: its cgroup's
 * systemd unit name, GIO_LAUNCHED_DESKTOP_FILE in its environment, the .flatpak-info at its root,
 * and a map from executable path to desktop entry. The first source that gives an ID wins. The
 * executable map is the costly part, so it is built lazily: beginPass drops it, the first
 * fromExecutable of a pass builds it, and later lookups in that pass reuse it. Folders are read
 * through config_.root, and /proc through config_.procRoot.
 */
#include "linux/LinuxAppIdentity.h"

#include "core/desktop/DesktopEntry.h"
#include "core/fs/SmallFile.h"
#include "linux/LinuxProcessTable.h"

#include <unistd.h>
#include <algorithm>
#include <set>
#include <sstream>

namespace norv::linux {

using core::readSmallFile;
using core::desktop::desktopFileId;
using core::desktop::execProgram;
namespace {

// Read limits handed to readSmallFile; a process environment gets a larger cap than the cgroup or
// .flatpak-info text.
constexpr std::size_t kMaxSmallFile = 256 * 1024;
constexpr std::size_t kMaxEnvironment = 1024 * 1024;

// Gives 0 to 15 for a hex digit of either case and -1 otherwise, so a bad escape makes the whole
// name fail.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// systemd's unit-name escaping: "\x2d" for "-" and the like.
std::optional<std::string> unescapeUnitText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    // An escape needs "x" and two more characters. For "a\x2db", i=1 gives hi=2 and lo=13, so 45
    // ('-') is pushed and i jumps to 4, giving "a-b". A "\x2" at the end returns nothing.
    if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
    const int hi = hexValue(text[i + 2]);
    const int lo = hexValue(text[i + 3]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 3;
  }
  return out;
}

}  // namespace

std::optional<std::string> applicationIdFromUnitName(std::string_view unit) {
  constexpr std::string_view kPrefix = "app-";
  // For "app-gnome-org.mozilla.firefox-1234.scope", the prefix and ".scope" are cut and the last
  // dash drops "1234". The one remaining dash then splits off the launcher, leaving
  // "org.mozilla.firefox".
  if (!unit.starts_with(kPrefix)) return std::nullopt;
  std::string_view rest = unit.substr(kPrefix.size());
  if (rest.ends_with(".scope")) {
    rest.remove_suffix(6);
    const auto dash = rest.rfind('-');  // scopes always end in a random suffix
    if (dash == std::string_view::npos) return std::nullopt;
    rest = rest.substr(0, dash);
  } else if (rest.ends_with(".service")) {
    rest.remove_suffix(8);
    if (const auto at = rest.find('@'); at != std::string_view::npos) rest = rest.substr(0, at);
  } else if (rest.ends_with(".slice")) {
    rest.remove_suffix(6);
  } else {
    return std::nullopt;
  }
  // What is left is "<id>" or "<launcher>-<id>"; a dash inside the id is escaped.
  const auto dashes = std::count(rest.begin(), rest.end(), '-');
  // Two or more raw dashes cannot be split into launcher and ID, so the name is refused rather
  // than guessed.
  if (dashes > 1) return std::nullopt;
  if (dashes == 1) rest = rest.substr(rest.find('-') + 1);
  if (rest.empty()) return std::nullopt;
  auto id = unescapeUnitText(rest);
  // The unescaped ID is refused when empty or when it holds "/", which "\x2f" can produce.
  if (!id || id->empty() || id->find('/') != std::string::npos) return std::nullopt;
  return id;
}

LinuxAppIdentityResolver::LinuxAppIdentityResolver(Config config) : config_(std::move(config)) {}

std::vector<std::filesystem::path> LinuxAppIdentityResolver::defaultApplicationFolders(
    const std::filesystem::path& home) {
  return {home / ".local/share/applications",
          home / ".local/share/flatpak/exports/share/applications",
          "/usr/local/share/applications",
          "/usr/share/applications",
          "/var/lib/flatpak/exports/share/applications",
          "/var/lib/snapd/desktop/applications"};
}

std::vector<std::filesystem::path> LinuxAppIdentityResolver::defaultExecutableSearchPath() {
  return {"/usr/local/sbin", "/usr/local/bin", "/usr/sbin", "/usr/bin", "/sbin", "/bin"};
}

// Clears the executable map so that desktop entries added or removed since the last pass are seen
// when it is rebuilt on demand.
void LinuxAppIdentityResolver::beginPass() {
  executableMapBuilt_ = false;
  idByExecutable_.clear();
}

// fromExecutable comes last because its first use in a pass scans every desktop file in all
// application folders.
std::optional<std::string> LinuxAppIdentityResolver::applicationId(pid_t pid) {
  if (auto id = fromCgroup(pid)) return id;
  if (auto id = fromLaunchEnvironment(pid)) return id;
  if (auto id = fromFlatpakInfo(pid)) return id;
  return fromExecutable(pid);
}

std::optional<std::string> LinuxAppIdentityResolver::fromCgroup(pid_t pid) const {
  const auto text = readSmallFile(config_.procRoot / std::to_string(pid) / "cgroup", kMaxSmallFile);
  if (!text) return std::nullopt;
  // The unified hierarchy ("0::/...") or else the systemd one of cgroup v1.
  std::string unified, legacy;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // The unified line is preferred over the cgroup v1 systemd line. If several match, the last
    // one read wins.
    if (line.starts_with("0::"))
      unified = line.substr(3);
    else if (const auto at = line.find(":name=systemd:"); at != std::string::npos)
      legacy = line.substr(at + 14);
  }
  const std::filesystem::path group = unified.empty() ? std::filesystem::path(legacy) : std::filesystem::path(unified);
  std::vector<std::string> parts;
  for (const auto& part : group) parts.push_back(part.string());
  // Walks from the deepest path component up, so a scope inside an application's slice names the
  // scope's ID first.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (auto id = applicationIdFromUnitName(*it)) return id;
  }
  return std::nullopt;
}

std::optional<std::string> LinuxAppIdentityResolver::fromLaunchEnvironment(pid_t pid) const {
  const auto env = readSmallFile(config_.procRoot / std::to_string(pid) / "environ", kMaxEnvironment);
  if (!env) return std::nullopt;
  constexpr std::string_view kKey = "GIO_LAUNCHED_DESKTOP_FILE=";
  std::size_t pos = 0;
  // environ holds NUL-separated "KEY=value" entries; a last entry without a trailing NUL ends at
  // the buffer's end. The first matching entry decides, and a relative path yields no ID.
  while (pos < env->size()) {
    auto end = env->find('\0', pos);
    if (end == std::string::npos) end = env->size();
    const std::string_view entry(env->data() + pos, end - pos);
    pos = end + 1;
    if (!entry.starts_with(kKey)) continue;
    const std::filesystem::path file(std::string(entry.substr(kKey.size())));
    if (!file.is_absolute()) return std::nullopt;
    return desktopFileId(file, config_.applicationFolders);
  }
  return std::nullopt;
}

std::optional<std::string> LinuxAppIdentityResolver::fromFlatpakInfo(pid_t pid) const {
  // Read through the process's own root, so a sandboxed process's file is found inside its
  // sandbox.
  const auto info = readSmallFile(config_.procRoot / std::to_string(pid) / "root" / ".flatpak-info", kMaxSmallFile);
  if (!info) return std::nullopt;
  const auto values = core::desktop::readGroup(*info, "Application");
  if (!values) return std::nullopt;
  const auto name = values->find("name");
  if (name == values->end() || name->second.empty()) return std::nullopt;
  return name->second;
}

std::optional<std::string> LinuxAppIdentityResolver::fromExecutable(pid_t pid) {
  const auto exe = runningExecutable(config_.procRoot, pid);
  if (!exe) return std::nullopt;
  if (!executableMapBuilt_) buildExecutableMap();
  // Both sides are lexically normalised, so "/usr//bin/x" and "/usr/bin/x" meet as one key.
  const auto found = idByExecutable_.find(exe->lexically_normal().string());
  if (found == idByExecutable_.end()) return std::nullopt;
  return found->second;
}

// A program with a slash must be absolute. A bare name is looked up in executableSearchPath order,
// and the first regular file wins. canonical follows links inside the root, and unresolve maps the
// real path back to how the system sees it, matching what the process's executable reports.
std::optional<std::filesystem::path> LinuxAppIdentityResolver::resolveProgram(const std::string& program) const {
  std::filesystem::path inside;
  if (program.find('/') != std::string::npos) {
    inside = program;
    if (!inside.is_absolute()) return std::nullopt;
  } else {
    for (const auto& dir : config_.executableSearchPath) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(config_.root.resolve(dir / program), ec)) {
        inside = dir / program;
        break;
      }
    }
    if (inside.empty()) return std::nullopt;
  }
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(config_.root.resolve(inside), ec);
  if (ec) return std::nullopt;
  return config_.root.unresolve(real);
}

void LinuxAppIdentityResolver::buildExecutableMap() {
  // Set before scanning, so a pass that finds no entries still builds the map only once.
  executableMapBuilt_ = true;
  idByExecutable_.clear();
  std::map<std::string, std::set<std::string>> idsByExecutable;
  std::vector<std::filesystem::path> folders;
  for (const auto& folder : config_.applicationFolders) folders.push_back(config_.root.resolve(folder));
  for (const auto& [id, file] : core::desktop::desktopFiles(folders)) {
    const auto entry = core::desktop::readDesktopEntry(file);
    if (!entry) continue;
    const auto type = entry->find("Type");
    const auto hidden = entry->find("Hidden");
    const auto exec = entry->find("Exec");
    if (type == entry->end() || type->second != "Application") continue;
    if (hidden != entry->end() && hidden->second == "true") continue;
    if (exec == entry->end()) continue;
    const auto program = execProgram(exec->second);
    if (!program) continue;
    // A set per executable, so the same ID reached twice counts as one.
    if (const auto path = resolveProgram(*program)) idsByExecutable[path->lexically_normal().string()].insert(id);
  }
  // A program that several entries launch (a shell, an interpreter, a
  // launcher like flatpak) does not tell which application a process is.
  for (auto& [exe, ids] : idsByExecutable) {
    if (ids.size() == 1) idByExecutable_.emplace(exe, *ids.begin());
  }
}

}  // namespace norv::linux
