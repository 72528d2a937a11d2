#pragma once

// A temporary folder laid out like /proc for the browser checks: the uptime, and per process
// `stat` (parent, start time), `status` (Uid line), and an `exe` link or only a `comm`.
// Header-only.

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/TestEnvironment.h"

namespace norv::test {

class FakeProcRoot {
 public:
  struct Process {
    pid_t pid = 0;
    // The executable the `exe` link points at; empty: no link (another user's, say), `comm` alone.
    std::string exe;
    // The name the kernel keeps; also the name in `stat`.
    std::string comm;
    pid_t parent = 1;
    double ageSeconds = 600;
    uid_t uid = ::getuid();
  };

  explicit FakeProcRoot(std::filesystem::path root = makeTempDir("proc")) : root_(std::move(root)) {
    setUptime(100000);
  }

  const std::filesystem::path& path() const { return root_; }
  double uptime() const { return uptime_; }

  // The time since boot; processes added later start relative to it.
  void setUptime(double seconds) {
    uptime_ = seconds;
    writeFile(root_ / "uptime", std::to_string(seconds) + " 12345.67\n");
  }

  // Adds (or replaces) a process that started `ageSeconds` before now. Returns its start ticks.
  unsigned long long add(const Process& p) {
    const auto dir = root_ / std::to_string(p.pid);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto ticks = static_cast<unsigned long long>((uptime_ - p.ageSeconds) * double(::sysconf(_SC_CLK_TCK)));
    // Fields 3 to 22 (state ... start time) and one more, as the kernel writes them.
    writeFile(dir / "stat", std::to_string(p.pid) + " (" + p.comm + ") S " + std::to_string(p.parent) +
                                " 1 1 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 12 0 " + std::to_string(ticks) +
                                " 123456789\n");
    const std::string uid = std::to_string(p.uid);
    writeFile(dir / "status", "Name:\t" + p.comm + "\nUid:\t" + uid + "\t" + uid + "\t" + uid + "\t" + uid + "\n");
    writeFile(dir / "comm", p.comm + "\n");
    if (!p.exe.empty()) std::filesystem::create_symlink(p.exe, dir / "exe");
    return ticks;
  }
  void remove(pid_t pid) { std::filesystem::remove_all(root_ / std::to_string(pid)); }

 private:
  std::filesystem::path root_;
  double uptime_ = 0;
};

}  // namespace norv::test
