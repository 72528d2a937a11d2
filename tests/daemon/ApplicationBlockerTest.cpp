/*
 * Tests the daemon's application blocker, first against a fake process table and a manual worker
 * that runs ready and delayed tasks only when told to. The fixture builds the blocker for user
 * 1000 with its own pid 4242 and default timing. The fake serves as both the process table and the
 * identity resolver, and records which pids were opened and terminated and how many passes ran.
 * The real-process tests pair the /proc table, limited to the test's own children, with a map of
 * app ids, so only spawned children can be signalled. Each child is reaped with a bounded waitpid.
 */
#include "daemon/ApplicationBlocker.h"
#include "linux/LinuxAppIdentity.h"
#include "linux/LinuxProcessTable.h"

#include "tests/daemon/support/ManualWorker.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeProcessTable.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/SleeperChild.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace norv::daemon;
using namespace norv::linux;
using namespace norv::ports;

namespace {

constexpr uid_t kUser = 1000;
constexpr pid_t kSelf = 4242;

struct BlockerFixture : ::testing::Test {
  norv::test::ManualWorker worker;
  norv::test::FakeProcessTable procs;
  // procs is passed twice: once as the process table and once as the resolver of app ids.
  ApplicationBlocker blocker{worker, procs, procs, kUser, kSelf, ApplicationBlocker::Timing{}};
};

}  // namespace

TEST_F(BlockerFixture, EndsOnlyTheConsoleUsersBlockedProcessesNeverPidOneOrItself) {
  // Of these pids, only 10 and 17 match: the others are pid 1, the blocker itself, another id, an
  // empty id, another owner, a different case, or a process gone mid-read.
  procs.procs = {
      {1, {kUser, "com.blocked"}},
      {kSelf, {kUser, "com.blocked"}},
      {10, {kUser, "com.blocked"}},
      {11, {kUser, "com.other"}},
      {12, {kUser, ""}},
      {13, {kUser + 1, "com.blocked"}},          // someone else's
      {14, {0, "com.blocked"}},                  // root's
      {15, {kUser, "com.Blocked"}},              // exact, case-sensitive
      {16, {kUser, "com.blocked", true, true}},  // gone (pid reused) while being read
      {17, {kUser, "com.also"}},
  };
  blocker.enforce({"com.blocked", "com.also"});
  EXPECT_EQ(procs.terminated, (std::vector<pid_t>{10, 17}));
  // Pid 1 and the blocker's own pid are skipped before they are even opened.
  EXPECT_EQ(std::count(procs.opened.begin(), procs.opened.end(), 1), 0);
  EXPECT_EQ(std::count(procs.opened.begin(), procs.opened.end(), kSelf), 0);
}

TEST_F(BlockerFixture, ChecksAtOnceThenEveryPeriodWithTheLatestListUntilStopped) {
  norv::test::QtLogCapture log{"com.brindlelabs.norv.daemon.daemon"};
  procs.procs = {{10, {kUser, "a"}}, {11, {kUser, "b"}}};
  // The log counts entries as given: a repeated id still reports 2 apps.
  blocker.update({"a", "a"});
  EXPECT_TRUE(log.contains("Updated blocked applications list with 2 apps"));
  blocker.start();
  blocker.start();  // a second start keeps the one timer and logs nothing
  EXPECT_EQ(log.count("Starting application blocking service..."), 1);
  EXPECT_EQ(log.count("Application blocking service has started."), 1);
  // Start only queues the first pass; running the ready tasks makes it.
  worker.runReady();
  EXPECT_EQ(procs.terminated, std::vector<pid_t>{10});
  EXPECT_EQ(procs.passes, 1);

  blocker.update({"b"});
  // With the default period of 3000 ms, no pass runs at 2999 ms and the second runs at 3000 ms,
  // using the list updated in between, so pid 11 ends.
  worker.advance(2999ms);
  EXPECT_EQ(procs.passes, 1);
  worker.advance(1ms);
  EXPECT_EQ(procs.passes, 2);
  EXPECT_EQ(procs.terminated, (std::vector<pid_t>{10, 11}));

  blocker.stop();
  worker.advance(10s);
  EXPECT_EQ(procs.passes, 2);
  EXPECT_FALSE(blocker.isRunning());
  // Stop leaves no delayed task behind, so nothing more can run.
  EXPECT_EQ(worker.pendingDelayed(), 0u);
}

TEST_F(BlockerFixture, StopWithoutTimerLogsAndARestartCancelsTheOldTimer) {
  norv::test::QtLogCapture log{"com.brindlelabs.norv.daemon.daemon"};
  // Stop before any start still logs.
  blocker.stop();
  EXPECT_TRUE(log.contains("Stopped application blocking service in daemon."));

  procs.procs = {{10, {kUser, "a"}}};
  blocker.update({"z"});
  blocker.start();
  worker.runReady();
  blocker.stop();
  blocker.start();  // the first timer's tick must not survive next to the new one
  worker.advance(9s);
  // One pass from the first start, one from the restart, and three in 9 s at a 3 s period. A
  // surviving first timer would add more.
  EXPECT_EQ(procs.passes, 1 + 1 + 3);
}

TEST_F(BlockerFixture, AnEmptyListEndsNothingWhileTheTimerRuns) {
  procs.procs = {{10, {kUser, "a"}}};
  blocker.update({});
  blocker.start();
  // An empty list is not a stop: the timer keeps running and ends nothing.
  worker.advance(10s);
  EXPECT_TRUE(procs.terminated.empty());
  EXPECT_TRUE(blocker.isRunning());
}

// Real processes: children of this test, identified through a fake resolver
// (the identity rules are tested on fixtures), signalled through pidfds.
namespace {

// Lists only the test's own children but asks the real /proc about each one, so the blocker cannot
// reach any other process.
struct ChildTable final : IProcessTable {
  LinuxProcessTable real{"/proc"};
  std::vector<pid_t> children;  // never anything this test did not start
  std::vector<pid_t> processIds() override { return children; }
  std::unique_ptr<IProcessHandle> open(pid_t pid) override { return real.open(pid); }
  bool isOwnedBy(pid_t pid, uid_t uid) override { return real.isOwnedBy(pid, uid); }
};

struct MapIdentities final : IAppIdentityResolver {
  std::map<pid_t, std::string> ids;
  // A pid without an entry has no app id.
  std::optional<std::string> applicationId(pid_t pid) override {
    auto it = ids.find(pid);
    if (it == ids.end()) return std::nullopt;
    return it->second;
  }
};

using norv::test::spawnSleeper;

// Reaps `pid` within a bounded time; gives the wait status or -1.
int reap(pid_t pid, std::chrono::milliseconds limit = 3000ms) {
  int status = 0;
  return norv::test::eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit) ? status : -1;
}

void killAndReap(pid_t pid) {
  ::kill(pid, SIGKILL);
  reap(pid);
}

}  // namespace

TEST(ApplicationBlockerRealProcesses, EndsABlockedChildThatIgnoresTermAndSparesTheRest) {
  norv::test::ManualWorker worker;
  ChildTable table;
  MapIdentities ids;
  const pid_t stubborn = spawnSleeper(true);
  const pid_t polite = spawnSleeper(false);
  const pid_t unblocked = spawnSleeper(false);
  table.children = {stubborn, polite, unblocked};
  ids.ids = {{stubborn, "org.norv.Blocked"}, {polite, "org.norv.Blocked"}, {unblocked, "org.norv.Allowed"}};

  // Another user's blocked process is never signalled.
  {
    // Same children and ids, but watching another uid: ownership alone must stop it.
    ApplicationBlocker other(worker, table, ids, ::getuid() + 1, ::getpid(), {3000ms, 200ms, 2000ms});
    other.enforce({"org.norv.Blocked"});
    int status = 0;
    // A result of 0 means each child is still running.
    EXPECT_EQ(::waitpid(stubborn, &status, WNOHANG), 0);
    EXPECT_EQ(::waitpid(polite, &status, WNOHANG), 0);
  }

  ApplicationBlocker blocker(worker, table, ids, ::getuid(), ::getpid(), {3000ms, 200ms, 2000ms});
  blocker.enforce({"org.norv.Blocked"});

  const int stubbornStatus = reap(stubborn);
  ASSERT_TRUE(WIFSIGNALED(stubbornStatus));
  EXPECT_EQ(WTERMSIG(stubbornStatus), SIGKILL);
  const int politeStatus = reap(polite);
  ASSERT_TRUE(WIFSIGNALED(politeStatus));
  // The polite child ends within the grace period, so its wait status shows SIGTERM.
  EXPECT_EQ(WTERMSIG(politeStatus), SIGTERM);  // quit in the grace period: never sent SIGKILL
  int status = 0;
  EXPECT_EQ(::waitpid(unblocked, &status, WNOHANG), 0);
  // The unblocked child is still alive and is ended here so no process outlives the test.
  killAndReap(unblocked);
}

TEST(ApplicationBlockerRealProcesses, TheChildHelperThrowsRatherThanGiveAPidThatIsNoChild) {
  // With no descriptor left the gate pipe cannot be made; a -1 handed on
  // would make the clean-up kill(-1, SIGKILL): every process there is.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit none = saved;
  // A soft limit of 0 leaves no descriptor free for the spawn's pipe.
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  bool threw = false;
  pid_t pid = 0;
  try {
    pid = spawnSleeper(false);
  } catch (const std::system_error&) {
    threw = true;
  }
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_TRUE(threw) << "got pid " << pid;
  if (pid > 0) killAndReap(pid);
}

// A real reuse of the pid is in PidReuseTest.
TEST(ApplicationBlockerRealProcesses, AHandleOfAnEndedProcessSaysItIsGoneAndSignalsNoOne) {
  LinuxProcessTable table("/proc");
  const pid_t child = spawnSleeper(false);
  auto handle = table.open(child);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(handle->isAlive());
  EXPECT_TRUE(table.isOwnedBy(child, ::getuid()));
  EXPECT_FALSE(table.isOwnedBy(child, ::getuid() + 1));
  killAndReap(child);
  EXPECT_FALSE(handle->isAlive());
  // A handle to a reaped child reports success without sending a signal.
  EXPECT_TRUE(handle->terminate(10ms, 10ms));  // gone: reports so without signalling anyone
  // Once reaped, the pid no longer opens.
  EXPECT_EQ(table.open(child), nullptr);
}

TEST(ApplicationBlockerRealProcesses, RealResolverReadsTheLaunchEnvironmentOfARealProcess) {
  const fs::path apps = norv::test::makeTempDir("apps");
  // The child is launched with an environment variable naming a desktop file in a temporary apps
  // folder.
  const pid_t child = spawnSleeper(false, {"GIO_LAUNCHED_DESKTOP_FILE=" + (apps / "org.norv.Probe.desktop").string()});
  LinuxAppIdentityResolver resolver({norv::core::RootPaths("/"), "/proc", {apps}, {}});
  // The pass is begun before the lookup.
  resolver.beginPass();
  // The same lookup on this test process: if it already has an app id from its scope, the child
  // inherits that scope, and the test is skipped.
  const auto ownScope =
      LinuxAppIdentityResolver({norv::core::RootPaths("/"), "/proc", {}, {}}).applicationId(::getpid());
  const auto id = resolver.applicationId(child);
  killAndReap(child);
  if (ownScope) GTEST_SKIP() << "this test runs inside the app scope of " << *ownScope;
  EXPECT_EQ(id, "org.norv.Probe");
}
