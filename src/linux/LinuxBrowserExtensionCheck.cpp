#include "linux/LinuxBrowserExtensionCheck.h"

#include "core/fs/SmallFile.h"
#include "linux/LinuxProcessTable.h"
#include "ports/BrowserControl.h"
#include "ports/Processes.h"

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>
#include <string>

namespace norv::linux {
namespace {

constexpr std::size_t kMaxProcFile = 4096;

struct BrowserProcess {
  SupportedBrowser kind;
  pid_t parent = 0;
  std::uint64_t startTicks = 0;
};

bool containsIgnoringCase(std::string_view text, std::string_view word) {
  return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

// The program a process runs, by file name: its executable, else the name the kernel keeps.
std::string programName(const std::filesystem::path& procRoot, pid_t pid) {
  if (const auto exe = runningExecutable(procRoot, pid)) return exe->filename().string();
  auto comm = core::readSmallFile(procRoot / std::to_string(pid) / "comm", kMaxProcFile).value_or(std::string());
  while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\r')) comm.pop_back();
  return comm;
}

// The parent and the start time from /proc/PID/stat. The name in parentheses may hold anything,
// spaces and ")" too: the fields are counted from the last ")".
bool readStat(const std::filesystem::path& dir, pid_t& parent, std::uint64_t& startTicks) {
  const auto stat = core::readSmallFile(dir / "stat", kMaxProcFile);
  if (!stat) return false;
  const auto close = stat->rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(stat->substr(close + 1));
  std::string field;
  // After the name: state (field 3), parent (4), ... start time (22).
  for (int index = 3; index <= 22 && fields >> field; ++index) {
    const char* end = field.data() + field.size();
    if (index == 4 && std::from_chars(field.data(), end, parent).ptr != end) return false;
    if (index == 22) return std::from_chars(field.data(), end, startTicks).ptr == end;
  }
  return false;
}

}  // namespace

std::optional<SupportedBrowser> supportedBrowser(std::string_view executable) {
  // Named as its extension introduces itself, so a pane that names a browser by either says one name.
  if (executable == "firefox-esr") return SupportedBrowser{"Firefox", "Firefox"};
  if (executable == "firefox" || executable == "firefox-bin") return SupportedBrowser{"Firefox", "Firefox"};
  if (executable == "chromium") return SupportedBrowser{"Chromium", "Chromium"};
  return std::nullopt;
}

LinuxBrowserExtensionCheck::LinuxBrowserExtensionCheck(ports::IProcessTable& processes,
                                                       const ports::IBrowserControl& browsers, Config config)
    : processes_(processes), browsers_(browsers), config_(std::move(config)) {}

std::optional<double> LinuxBrowserExtensionCheck::uptimeSeconds() const {
  const auto text = core::readSmallFile(config_.procRoot / "uptime", kMaxProcFile);
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  double seconds = 0;
  if (!(in >> seconds)) return std::nullopt;
  return seconds;
}

std::vector<ports::BrowserWithoutExtension> LinuxBrowserExtensionCheck::browsersWithoutExtension() {
  std::map<pid_t, BrowserProcess> found;
  for (const pid_t pid : processes_.processIds()) {
    if (!processes_.isOwnedBy(pid, config_.user)) continue;
    const auto dir = config_.procRoot / std::to_string(pid);
    const auto kind = supportedBrowser(programName(config_.procRoot, pid));
    if (!kind) continue;
    BrowserProcess process{*kind};
    if (readStat(dir, process.parent, process.startTicks)) found.emplace(pid, process);
  }
  if (found.empty()) return {};
  const auto uptime = uptimeSeconds();
  if (!uptime) return {};
  const auto connected = browsers_.connectedBrowserNames();
  const auto ticksPerSecond = static_cast<double>(std::max(1L, ::sysconf(_SC_CLK_TCK)));
  std::vector<ports::BrowserWithoutExtension> result;
  for (const auto& entry : found) {
    // Not a structured binding: Debian 12's clang cannot capture one in the lambda below.
    const pid_t pid = entry.first;
    const BrowserProcess& process = entry.second;
    // A browser's own helpers (content processes, zygotes) run its executable too: only the
    // process that started them counts.
    const auto parent = found.find(process.parent);
    if (parent != found.end() && parent->second.kind.userName == process.kind.userName) continue;
    const double age = *uptime - static_cast<double>(process.startTicks) / ticksPerSecond;
    if (age < static_cast<double>(kGracePeriod.count())) continue;
    const bool hasExtension = std::any_of(connected.begin(), connected.end(), [&](const std::string& name) {
      return containsIgnoringCase(name, process.kind.extensionName);
    });
    if (hasExtension) continue;
    result.push_back({pid, process.startTicks, std::string(process.kind.userName)});
  }
  return result;
}

}  // namespace norv::linux
