// Clearing a browser cache as the daemon does at every block change: the time
// and the peak memory for caches of many small folders, and for one folder of
// very many files (the daemon stops each clearing after 200,000 names listed).
// usage: cache_clearing_bench [FOLDERS...] [--wide FILES]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "linux/DnsFlushSteps.h"

namespace {

namespace fs = std::filesystem;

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

// `folders` folders of one file each below `cache`, or `files` files directly in it.
void fill(const fs::path& cache, int folders, int files) {
  fs::create_directories(cache);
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
}

void measure(const fs::path& home, const char* what, int folders, int files) {
  const fs::path relative = ".cache/chromium/Default";
  fill(home / relative, folders, files);
  const double before = residentMb();
  resetPeak();
  const double cpuBefore = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const auto result = norv::linux::removeTreeNoFollow(home, relative);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-26s %8d entries: %8.2f s (%.2f s CPU), %zu removed, %s; peak resident %.1f MB (%.1f MB before)\n",
              what, folders ? 2 * folders : files, seconds, cpuSeconds() - cpuBefore, result.removed,
              result.finished ? "whole" : "stopped at the cap", peakMb(), before);
  std::fflush(stdout);
  std::error_code ec;
  fs::remove_all(home / relative, ec);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> folderCounts;
  int wide = 2'000'000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wide") == 0 && i + 1 < argc)
      wide = std::atoi(argv[++i]);
    else
      folderCounts.push_back(std::atoi(argv[i]));
  }
  if (folderCounts.empty()) folderCounts = {20'000, 80'000};
  char pattern[] = "/tmp/cache-clearing-bench-XXXXXX";
  const fs::path home = ::mkdtemp(pattern);
  std::printf("cache clearing, one thread, in %s\n", home.c_str());
  for (const int folders : folderCounts) measure(home, "folders of one file each", folders, 0);
  if (wide > 0) measure(home, "files in one folder", 0, wide);
  std::error_code ec;
  fs::remove_all(home, ec);
  return 0;
}
