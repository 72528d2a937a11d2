// Clearing a browser cache as the daemon does at every block change: how long until the cache is
// out of the browser's reach (one rename into the folder of cleared caches), then how long its
// removal takes at the idle I/O class and the clearing's pace, with the peak memory, for caches of
// many small folders and for one folder of very many files; with --daemon, the real daemon clearing
// a cache of many folders while it is pinged. Prints figures with the goal and the machine's load.
// usage: cache_clearing_bench [FOLDERS...] [--wide FILES] [--daemon FOLDERS]
//        (20,000 and 160,000 folders when no count is given)
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/DaemonBenchRoot.h"
#include "bench/Figures.h"
#include "linux/BrowserCacheClearing.h"
#include "linux/DnsFlushSteps.h"

namespace {

namespace fs = std::filesystem;
namespace ports = norv::ports;
using namespace std::chrono_literals;

constexpr double kGoalSeconds = 10;
constexpr double kPingGoalMs = 100;
// How long the daemon's removal is watched (and the daemon pinged) at most.
constexpr std::chrono::seconds kWatch{120};

// The process's peak resident size since the last reset, in MB.
double peakMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double residentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

// CPU time this process has used, user and system, in seconds: unlike the wall
// time, it does not grow with the machine's load.
double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int openDir(int parent, const char* name) { return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// `folders` folders of one file each below `cache`, or `files` files directly in it, owned by
// `owner` (the bench's own ids when they are its own).
void fill(const fs::path& cache, int folders, int files, uid_t owner = ::geteuid(), gid_t group = ::getegid()) {
  fs::create_directories(cache);
  // The folders made on the way, up to the home, are the owner's.
  if (owner != ::geteuid())
    for (fs::path up = cache; up.has_relative_path() && up.parent_path().filename() != "home"; up = up.parent_path())
      if (::chown(up.c_str(), owner, group) != 0) throw std::runtime_error("cannot give " + up.string() + " away");
  // Made with the owner's file-system ids, so what is made is theirs; on a thread of its own,
  // as those ids are the thread's.
  std::thread([&] {
    ::setfsgid(group);
    ::setfsuid(owner);
    const int dir = ::open(cache.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < folders; ++i) {
      const std::string name = "f" + std::to_string(i);
      ::mkdirat(dir, name.c_str(), 0700);
      const int sub = openDir(dir, name.c_str());
      ::close(::openat(sub, "data_0", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
      ::close(sub);
    }
    for (int i = 0; i < files; ++i)
      ::close(::openat(dir, ("e" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ::close(dir);
  }).join();
}

void measure(const fs::path& home, const char* what, int folders, int files) {
  const fs::path relative = ".cache/chromium/Default";
  fill(home / relative, folders, files);
  const double before = residentMb();
  resetPeak();
  const double cpuBefore = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  const ports::LogSink quiet = [](ports::LogLevel, const std::string&) {};
  const auto left = norv::linux::moveBrowserCachesAside(home, {relative.string()}, quiet);
  const double gone = since();
  std::printf("%-26s %8d entries: out of the browser's reach after %.4f s (goal %.0f s)%s; load %s\n", what,
              folders ? 2 * folders : files, gone, kGoalSeconds, left.empty() ? "" : " (NOT MOVED)",
              norv::bench::machineLoad().c_str());
  std::fflush(stdout);
  // As the daemon's clearing thread removes it: the idle I/O class, the lowest CPU priority, its pace.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
  ::syscall(SYS_ioprio_set, 1, 0, 3 << 13);
  std::size_t steps = 0;
  const bool whole = norv::linux::removeClearedCaches(
      home, quiet,
      [&] {
        ++steps;
        std::this_thread::sleep_for(norv::linux::BrowserCacheClearing::kPause);
        return true;
      },
      norv::linux::BrowserCacheClearing::kNamesPerStep);
  const double seconds = since();
  ::syscall(SYS_ioprio_set, 1, 0, 0);
  std::printf(
      "%-26s %8d entries: removed at a low priority after %8.2f s (%.2f s CPU, %zu steps), %s; peak resident %.1f "
      "MB (%.1f MB before); load %s\n",
      what, folders ? 2 * folders : files, seconds, cpuSeconds() - cpuBefore, steps,
      whole && !norv::linux::clearedCachesWait(home) ? "whole" : "NOT WHOLE", peakMb(), before,
      norv::bench::machineLoad().c_str());
  std::fflush(stdout);
  std::error_code ec;
  fs::remove_all(home / relative, ec);
  fs::remove_all(home / norv::linux::kClearedCachesFolder, ec);
}

// Milliseconds to the answer, or a negative figure when none came.
double pingMs(int fd) {
  const double sent = norv::bench::wallMs();
  const char ping[] = "{\"ping\":{}}\n";
  if (::send(fd, ping, sizeof ping - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof ping - 1)) return -1;
  for (char c; ::recv(fd, &c, 1, 0) == 1;)
    if (c == '\n') return norv::bench::wallMs() - sent;
  return -1;
}

// The real daemon blocks at its start and clears the console user's cache of `folders`
// folders meanwhile; pinged every 5 ms on a connection of its own until the clearing ends.
void measureDaemon(int folders) {
  norv::bench::BenchRoot root(10);
  root.writeSettings("clearing.example");
  const auto [uid, gid] = root.owner();
  const fs::path cache = root.home() / ".cache/chromium/Default";
  std::printf("filling %d folders...\n", folders);
  std::fflush(stdout);
  fill(cache, folders, 0, uid, gid);
  const double started = norv::bench::wallMs();
  root.start();
  std::atomic<bool> clearing{true};
  std::vector<double> pings;
  int unanswered = 0;
  std::thread pinger([&] {
    int link = -1;
    while (clearing && (link = norv::bench::connectTo(root.socket())) < 0) std::this_thread::sleep_for(5ms);
    timeval timeout{30, 0};
    ::setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    while (clearing) {
      const double took = pingMs(link);
      if (took < 0)
        ++unanswered;
      else
        pings.push_back(took);
      std::this_thread::sleep_for(5ms);
    }
    ::close(link);
  });
  // Out of the browser's reach, then removed: the folder of cleared caches gone.
  const fs::path waiting = root.home() / norv::linux::kClearedCachesFolder;
  const bool moved = root.waitFor([&] { return !fs::exists(cache); }, std::chrono::seconds(60));
  const double gone = (norv::bench::wallMs() - started) / 1000;
  std::printf(
      "the daemon clearing %d folders: out of the browser's reach %s %.3f s from its start (goal %.0f s); "
      "load %s\n",
      folders, moved ? "after" : "NOT after", gone, kGoalSeconds, norv::bench::machineLoad().c_str());
  std::fflush(stdout);
  // Pinged while it removes, for as long as the bench watches.
  const bool ended = root.waitFor([&] { return !fs::exists(waiting); }, kWatch);
  const double seconds = (norv::bench::wallMs() - started) / 1000;
  clearing = false;
  pinger.join();
  std::sort(pings.begin(), pings.end());
  std::size_t left = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(waiting, ec), end; !ec && it != end; it.increment(ec)) ++left;
  if (ended)
    std::printf("the daemon clearing %d folders (%d entries): removed after %.2f s from its start; ", folders,
                2 * folders, seconds);
  else
    std::printf("the daemon clearing %d folders (%d entries): %zu entries still waiting for removal after %.2f s; ",
                folders, 2 * folders, left, seconds);
  if (pings.empty())
    std::printf("no ping answered");
  else
    std::printf("%zu pings, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms (goal %.0f ms), %d unanswered",
                pings.size(), pings[pings.size() / 2], pings[pings.size() * 99 / 100], pings.back(), kPingGoalMs,
                unanswered);
  std::printf("; load %s\n", norv::bench::machineLoad().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> folderCounts;
  int wide = 0;
  int daemonFolders = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wide") == 0 && i + 1 < argc)
      wide = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--daemon") == 0 && i + 1 < argc)
      daemonFolders = std::atoi(argv[++i]);
    else
      folderCounts.push_back(std::atoi(argv[i]));
  }
  if (folderCounts.empty() && daemonFolders == 0) folderCounts = {20'000, 160'000};
  std::printf("cache clearing (goal: %.0f s for 160,000 folders, pings answered within %.0f ms); load %s\n",
              kGoalSeconds, kPingGoalMs, norv::bench::machineLoad().c_str());
  if (!folderCounts.empty() || wide > 0) {
    char pattern[] = "/tmp/cache-clearing-bench-XXXXXX";
    const fs::path home = ::mkdtemp(pattern);
    for (const int folders : folderCounts) measure(home, "folders of one file each", folders, 0);
    if (wide > 0) measure(home, "files in one folder", 0, wide);
    std::error_code ec;
    fs::remove_all(home, ec);
  }
  if (daemonFolders > 0) measureDaemon(daemonFolders);
  return 0;
}
