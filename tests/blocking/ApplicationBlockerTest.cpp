/*
 * Tests a blocker that ends processes by application id, against real sleeper children. Identity
 * comes either from the Linux resolver, which reads each child's launch environment against
 * temporary .desktop files, or from a fixed table. The blocker sweeps at start, then rechecks on a
 * timer driven by a manual clock, escalating from SIGTERM to SIGKILL after a grace period.
 * Children records every pid it spawns and reaps each as it ends, so whatever a test leaves
 * running is killed at teardown.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "blocking/ProcessApplicationBlocker.h"
#include "core/time/ManualClock.h"
#include "linux/LinuxAppIdentity.h"
#include "linux/LinuxProcessTable.h"
#include "tests/support/SleeperChild.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::blocking::ProcessApplicationBlocker;

namespace {

// Children of this test; whatever a test leaves running is killed at the end.
class Children {
 public:
  ~Children() {
    // Each pid still tracked is killed and then waited on, so no child outlives the test or stays
    // a zombie.
    for (const pid_t pid : pids_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  pid_t spawn(bool ignoreTerm, const std::vector<std::string>& env = {}) {
    // `ignoreTerm` makes a child that survives SIGTERM; `env` is handed on to spawnSleeper.
    const pid_t pid = norv::test::spawnSleeper(ignoreTerm, env);
    pids_.insert(pid);
    return pid;
  }
  // How the child ended, waiting for it: the signal that ended it.
  int endingSignal(pid_t pid) {
    int status = 0;
    // A failed wait, or a pid reaped already, gives -1; a child that exits on its own gives 0.
    if (::waitpid(pid, &status, 0) != pid) return -1;
    pids_.erase(pid);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  bool running(pid_t pid) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs; a child reaped here leaves the set, so
    // the destructor does not wait on it again.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) pids_.erase(pid);
    return done == 0;
  }

 private:
  std::set<pid_t> pids_;
};

// Application ids unique to this run, so no process of anyone else can carry them.
std::string uniqueId(const std::string& name) { return "org.example." + name + std::to_string(::getpid()); }

class ApplicationBlockerTest : public ::testing::Test {
 protected:
  ApplicationBlockerTest() {
    apps = norv::test::makeTempDir("applications");
    // Each file's name and Exec carry an id made unique by this process's pid, so the resolver can
    // match only these children.
    for (const char* name : {"Blocked", "Stubborn", "Other"})
      norv::test::writeFile(apps / (uniqueId(name) + ".desktop"),
                            "[Desktop Entry]\nType=Application\nName=" + std::string(name) + "\nExec=/nonexistent/" +
                                uniqueId(name) + "\n");
  }
  std::vector<std::string> launchedFrom(const char* name) {
    // Points the child's launch variable at the test's own desktop file, under the directory the
    // resolver is given.
    return {"GIO_LAUNCHED_DESKTOP_FILE=" + (apps / (uniqueId(name) + ".desktop")).string()};
  }

  std::filesystem::path apps;
  norv::core::ManualClock clock;
  norv::linux::LinuxProcessTable processes;
  Children children;
};

// Answers from a table for the test's own children, nothing for anyone else.
struct TableIdentities final : norv::ports::IAppIdentityResolver {
  std::map<pid_t, std::string> ids;
  std::optional<std::string> applicationId(pid_t pid) override {
    const auto found = ids.find(pid);
    if (found == ids.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace

TEST_F(ApplicationBlockerTest, EndsBlockedApplicationsAtStartThenEachLaunchWithinASecond) {
  norv::linux::LinuxAppIdentityResolver identities({norv::core::RootPaths("/"), "/proc", {apps}, {}});
  // The timings below trace a 1000 ms check and a 2000 ms grace: the stubborn child survives 1999
  // ms after its SIGTERM and is killed at 2000 ms.
  ProcessApplicationBlocker blocker(processes, identities, clock, {::getuid(), ::getpid(), 1000ms, 2000ms});

  const pid_t blocked = children.spawn(false, launchedFrom("Blocked"));
  const pid_t stubborn = children.spawn(true, launchedFrom("Stubborn"));
  const pid_t other = children.spawn(false, launchedFrom("Other"));
  const pid_t unnamed = children.spawn(false);

  blocker.start({uniqueId("Blocked"), uniqueId("Stubborn")});
  EXPECT_EQ(children.endingSignal(blocked), SIGTERM) << "the sweep at start";
  EXPECT_TRUE(children.running(stubborn)) << "SIGTERM is ignored; the grace period runs";
  clock.advance(1999ms);
  EXPECT_TRUE(children.running(stubborn));
  clock.advance(1ms);
  EXPECT_EQ(children.endingSignal(stubborn), SIGKILL);

  const pid_t launched = children.spawn(false, launchedFrom("Blocked"));
  // A launch between checks lives until the next tick, 1000 ms on.
  EXPECT_TRUE(children.running(launched)) << "seen at the next check, not before";
  clock.advance(1000ms);
  EXPECT_EQ(children.endingSignal(launched), SIGTERM) << "the per-second launch check";

  blocker.stop();
  const pid_t afterStop = children.spawn(false, launchedFrom("Blocked"));
  clock.advance(5s);
  EXPECT_TRUE(children.running(afterStop));
  EXPECT_TRUE(children.running(other));
  EXPECT_TRUE(children.running(unnamed));
  // After stop no timer is pending, so the blocked launch survives 5 s.
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST_F(ApplicationBlockerTest, SparesItselfItsAgentOtherUsersAndOtherLetterCase) {
  TableIdentities identities;
  const pid_t agent = children.spawn(false);
  const pid_t app = children.spawn(false);
  const pid_t lowerCase = children.spawn(false);
  // This process itself, the agent and the app carry blocked ids and must be spared; lowerCase
  // differs only in letter case and is not matched.
  identities.ids = {{::getpid(), "org.example.Blocked"},
                    {agent, "com.brindlelabs.norv.agent"},
                    {app, "com.brindlelabs.norv"},
                    {lowerCase, "org.example.blocked"}};
  const std::set<std::string> everything = {"org.example.Blocked", "com.brindlelabs.norv.agent",
                                            "com.brindlelabs.norv"};

  ProcessApplicationBlocker mine(processes, identities, clock, {::getuid(), ::getpid(), 1000ms, 2000ms});
  mine.start(everything);
  clock.advance(3s);
  for (const pid_t pid : {agent, app, lowerCase}) EXPECT_TRUE(children.running(pid)) << pid;
  mine.stop();

  const pid_t blocked = children.spawn(false);
  identities.ids[blocked] = "org.example.Blocked";
  // Another uid (and pid 0) makes this user's children count as another user's, so the blocked one
  // is left running.
  ProcessApplicationBlocker otherUser(processes, identities, clock, {::getuid() + 1, 0, 1000ms, 2000ms});
  otherUser.start(everything);
  clock.advance(3s);
  EXPECT_TRUE(children.running(blocked)) << "a process of another user is never ended";
}

TEST_F(ApplicationBlockerTest, ASecondStartKeepsTheFirstSetUntilAStop) {
  TableIdentities identities;
  ProcessApplicationBlocker blocker(processes, identities, clock, {::getuid(), ::getpid(), 1000ms, 2000ms});

  // An empty set still counts as blocking but arms no timer.
  blocker.start({});
  EXPECT_TRUE(blocker.isBlocking());
  EXPECT_EQ(clock.pendingTimers(), 0u) << "an empty set wakes nobody";
  const pid_t first = children.spawn(false);
  identities.ids[first] = "org.example.First";
  // A second start while blocking keeps the empty set, so `first` survives; only after stop does a
  // new start sweep and end it.
  blocker.start({"org.example.First"});
  clock.advance(3s);
  EXPECT_TRUE(children.running(first));

  blocker.stop();
  blocker.start({"org.example.First"});
  EXPECT_EQ(children.endingSignal(first), SIGTERM);
}
