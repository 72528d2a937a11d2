#include "linux/LinuxBrowserExtensionCheck.h"

#include "core/fs/SmallFile.h"
#include "core/logging/Logging.h"
#include "linux/LinuxProcessTable.h"
#include "linux/OffThreadScan.h"
#include "ports/BrowserControl.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace norv::linux {
namespace {

constexpr std::size_t kMaxProcFile = 4096;
// How far up from a host its browser is looked for: a host is the browser's child, but may be
// started through a wrapper or two.
constexpr int kMaxHostDepth = 8;

// The main programs of the supported browsers, where their packages install them. Each is named as
// its extension introduces itself, so a pane that names a browser by either says one name.
struct BrowserProgram {
  const char* path;  // below the system root
  std::string_view userName;
};
constexpr BrowserProgram kBrowserPrograms[] = {
    {"usr/lib/firefox-esr/firefox-esr", "Firefox"}, {"usr/lib/firefox/firefox", "Firefox"},
    {"usr/lib/firefox/firefox-bin", "Firefox"},     {"opt/firefox/firefox", "Firefox"},
    {"opt/firefox/firefox-bin", "Firefox"},         {"usr/lib/chromium/chromium", "Chromium"},
};

struct BrowserProcess {
  std::string_view name;
  pid_t parent = 0;
  std::uint64_t startTicks = 0;
};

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

std::optional<double> uptimeSeconds(const std::filesystem::path& procRoot) {
  const auto text = core::readSmallFile(procRoot / "uptime", kMaxProcFile);
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  double seconds = 0;
  if (!(in >> seconds)) return std::nullopt;
  return seconds;
}

}  // namespace

std::optional<std::string_view> supportedBrowser(const std::filesystem::path& executable,
                                                 const std::filesystem::path& systemRoot) {
  for (const auto& program : kBrowserPrograms)
    if (executable == systemRoot / program.path) return program.userName;
  return std::nullopt;
}

LinuxBrowserExtensionCheck::LinuxBrowserExtensionCheck(const ports::IBrowserControl& browsers,
                                                       core::ITimerFactory& timers, Config config, QObject* parent)
    : QObject(parent), browsers_(browsers), timers_(timers), config_(std::move(config)) {}

LinuxBrowserExtensionCheck::~LinuxBrowserExtensionCheck() {
  *alive_ = false;
  started_.reset();
  if (inotify_ >= 0) ::close(inotify_);
}

std::optional<std::vector<ports::BrowserWithoutExtension>> LinuxBrowserExtensionCheck::look(
    const Config& config, const std::vector<pid_t>& hosts, const std::atomic<bool>* stop) {
  const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
  LinuxProcessTable processes(config.procRoot);
  std::map<pid_t, BrowserProcess> found;
  for (const pid_t pid : processes.processIds()) {
    if (stopped()) return std::nullopt;
    if (!processes.isOwnedBy(pid, config.user)) continue;
    // The program itself: a process may call itself anything, and any program may be named "chromium".
    const auto executable = runningExecutable(config.procRoot, pid);
    const auto name = executable ? supportedBrowser(*executable, config.systemRoot) : std::nullopt;
    if (!name) continue;
    BrowserProcess process{*name};
    if (readStat(config.procRoot / std::to_string(pid), process.parent, process.startTicks))
      found.emplace(pid, process);
  }
  std::vector<ports::BrowserWithoutExtension> result;
  if (found.empty()) return result;
  const auto uptime = uptimeSeconds(config.procRoot);
  if (!uptime) return result;
  // The browser processes a connected host runs under: each of them has the extension.
  std::set<pid_t> served;
  for (pid_t process : hosts) {
    for (int depth = 0; depth <= kMaxHostDepth && process > 1; ++depth) {
      if (found.contains(process)) served.insert(process);
      std::uint64_t ignored = 0;
      if (!readStat(config.procRoot / std::to_string(process), process, ignored)) break;
    }
  }
  const auto ticksPerSecond = static_cast<double>(std::max(1L, ::sysconf(_SC_CLK_TCK)));
  for (const auto& [pid, process] : found) {
    // A browser's own helpers (content processes, zygotes) run its program too: only the process
    // that started them counts.
    const auto parent = found.find(process.parent);
    if (parent != found.end() && parent->second.name == process.name) continue;
    const double age = *uptime - static_cast<double>(process.startTicks) / ticksPerSecond;
    if (age < static_cast<double>(kGracePeriod.count()) || served.contains(pid)) continue;
    result.push_back({pid, process.startTicks, std::string(process.name)});
  }
  return result;
}

void LinuxBrowserExtensionCheck::browsersWithoutExtension(Reply done) {
  using Found = std::vector<ports::BrowserWithoutExtension>;
  scanOffThread<Found>(
      this, timers_, kLookBudget,
      [config = config_, hosts = browsers_.connectedHostProcesses()](const std::atomic<bool>& stop) {
        return look(config, hosts, &stop);
      },
      [done = std::move(done)](const std::optional<Found>& found) {
        if (!found) qCWarning(lcNorvApp, "The look for browsers without Norv's extension did not finish in time");
        done(found.value_or(Found()));
      });
}

core::Subscription LinuxBrowserExtensionCheck::observeBrowserStarts(std::function<void()> started) {
  auto subscription = std::make_shared<core::Subscription>(starts_.add(std::move(started)));
  if (watchers_++ == 0) watchPrograms();
  return core::Subscription([this, alive = std::weak_ptr<bool>(alive_), subscription] {
    subscription->reset();
    if (!alive.lock() || --watchers_ > 0) return;
    started_.reset();
    if (inotify_ >= 0) ::close(inotify_);
    inotify_ = -1;
  });
}

// A program run is opened by the kernel: one event per start, and none while nothing starts.
void LinuxBrowserExtensionCheck::watchPrograms() {
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify_ < 0) {
    qCWarning(lcNorvApp, "Cannot watch for browsers starting: %s", std::strerror(errno));
    return;
  }
  if (!addWatches()) {
    ::close(inotify_);
    inotify_ = -1;
    return;
  }
  started_ = std::make_unique<QSocketNotifier>(inotify_, QSocketNotifier::Read);
  connect(started_.get(), &QSocketNotifier::activated, this, [this] { readStarts(); });
}

bool LinuxBrowserExtensionCheck::addWatches() {
  bool watching = false;
  for (const auto& program : kBrowserPrograms) {
    // A browser that is not installed starts nowhere. An upgrade puts a new file in place of the
    // old one (which tells of its lost link): the watch follows to the new one.
    const auto path = config_.systemRoot / program.path;
    watching = ::inotify_add_watch(inotify_, path.c_str(), IN_OPEN | IN_ATTRIB) >= 0 || watching;
  }
  return watching;
}

void LinuxBrowserExtensionCheck::readStarts() {
  alignas(inotify_event) char events[4096];
  bool started = false;
  bool replaced = false;
  for (ssize_t length; (length = ::read(inotify_, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      started = started || (event->mask & IN_OPEN);
      replaced = replaced || (event->mask & (IN_ATTRIB | IN_IGNORED));
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  if (replaced) addWatches();
  if (started) starts_.notify();
}

}  // namespace norv::linux
