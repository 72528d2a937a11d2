// The cost of one pass of the app's application blocker: one /proc scan with 500
// processes. Prints figures.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <vector>

#include "blocking/ProcessApplicationBlocker.h"
#include "core/time/Clock.h"
#include "core/time/QtTimerFactory.h"
#include "linux/LinuxAppIdentity.h"
#include "linux/LinuxProcessTable.h"

using namespace std::chrono;

namespace {

const norv::core::SystemClock kClock;

double millisecondsSince(norv::core::SteadyTime start) {
  return duration<double, std::milli>(kClock.steadyNow() - start).count();
}

// Only the bench's own children are examined; everything else on the machine is left alone.
struct ChildTable final : norv::ports::IProcessTable {
  norv::linux::LinuxProcessTable real{"/proc"};
  std::vector<pid_t> children;
  std::vector<pid_t> processIds() override { return children; }
  std::unique_ptr<norv::ports::IProcessHandle> open(pid_t pid) override { return real.open(pid); }
  bool isOwnedBy(pid_t pid, uid_t uid) override { return real.isOwnedBy(pid, uid); }
};

pid_t spawnSleeper() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

void benchProcScan(int processCount) {
  QTemporaryDir apps;
  // A realistic applications folder: many entries, none of which names the sleepers.
  for (int i = 0; i < 150; ++i) {
    std::ofstream(apps.filePath(QStringLiteral("org.example.App%1.desktop").arg(i)).toStdString())
        << "[Desktop Entry]\nType=Application\nName=App " << i << "\nExec=/opt/app" << i << "/bin/app %U\n";
  }
  ChildTable table;
  for (int i = 0; i < processCount; ++i) table.children.push_back(spawnSleeper());
  ::usleep(300 * 1000);  // let the children reach exec

  norv::linux::LinuxAppIdentityResolver identities(
      {norv::core::RootPaths("/"), "/proc", {apps.path().toStdString()}, {"/usr/bin", "/bin"}});
  norv::core::QtTimerFactory timers;
  norv::blocking::ProcessApplicationBlocker blocker(table, identities, timers, {::getuid(), ::getpid()});

  auto start = kClock.steadyNow();
  blocker.start({"org.example.NotRunning"});  // the sweep: every process is new
  const double sweep = millisecondsSince(start);
  std::vector<double> checks;
  for (int i = 0; i < 20; ++i) {
    start = kClock.steadyNow();
    blocker.scan();  // the per-second check: nothing new
    checks.push_back(millisecondsSince(start));
  }
  std::sort(checks.begin(), checks.end());
  blocker.stop();

  norv::linux::LinuxProcessTable real("/proc");
  start = kClock.steadyNow();
  const auto all = real.processIds();
  const double listing = millisecondsSince(start);

  std::printf(
      "/proc scan with %d processes: first pass (identity of each) %.2f ms, per-second check %.3f ms (median)\n",
      processCount, sweep, checks[checks.size() / 2]);
  std::printf("listing the whole /proc (%zu processes), part of every per-second check: %.3f ms\n", all.size(),
              listing);

  for (const pid_t pid : table.children) ::kill(pid, SIGKILL);
  for (const pid_t pid : table.children) ::waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchProcScan(500);
  return 0;
}
