/*
 * Drives AgentLoop on a manual clock and records its calls through ScriptedWorld, one object that
 * acts as the app probe, the launcher and the log. Each call is written to a single timeline,
 * stamped with the milliseconds since the world was created. Each case scripts the running answers
 * and any launch failures, then removes the app's file at a set millisecond. The clock advances in
 * 100 ms steps for up to a minute, until the loop reports its exit status. The timeline is then
 * compared with the expected entries, and no timer may be left pending. Separate tests cover an
 * app that is missing from the start and a loop destroyed while it waits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "agent/AgentLoop.h"
#include "core/time/ManualClock.h"
#include "tests/support/TestEnvironment.h"

namespace norv::agent {
namespace {

namespace fs = std::filesystem;

// Probe, launcher and log in one, writing every call with the time it came at to one timeline.
class ScriptedWorld final : public IAppProbe, public IAppLauncher, public IAgentLog {
 public:
  // start_ is taken at construction, so every timeline entry is measured from the same origin.
  explicit ScriptedWorld(const core::ManualClock& clock) : clock_(clock), start_(clock.steadyNow()) {}

  std::deque<bool> runningAnswers;                        // then "not running" for ever
  std::deque<std::optional<std::string>> launchFailures;  // then launches succeed
  fs::path app;
  std::vector<std::string> timeline;

  bool isAppRunning() override {
    // Each check uses up one answer; once the queue is empty, every later check says "not
    // running".
    bool running = !runningAnswers.empty() && runningAnswers.front();
    if (!runningAnswers.empty()) runningAnswers.pop_front();
    record(running ? "running" : "not running");
    return running;
  }
  std::optional<std::string> launch(const fs::path& path) override {
    record("launch " + path.string());
    // An empty optional means the launch succeeded; a string is the failure text the loop is
    // expected to log.
    if (launchFailures.empty()) return std::nullopt;
    auto failure = launchFailures.front();
    launchFailures.pop_front();
    return failure;
  }
  void error(const std::string& message) override { record("error " + message); }

 private:
  void record(const std::string& entry) {
    const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.steadyNow() - start_);
    timeline.push_back(std::to_string(at.count()) + " " + entry);
  }
  const core::ManualClock& clock_;
  core::SteadyTime start_;
};

struct LoopCase {
  const char* name;
  std::vector<bool> running;
  std::vector<std::optional<std::string>> launchFailures;
  // The file is removed on the first step whose start time is at or past this value.
  int removeAppAtMs;                  // the app's file disappears then
  std::vector<std::string> expected;  // "<ms> <call>"; "$APP" stands for the app's path
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class AgentLoopTest : public ::testing::TestWithParam<LoopCase> {};

// Contains "$APP", which the test replaces with the real path before comparing.
const std::string kMissing = "error Error: tried to restart the app at path $APP but the app was not found.";

TEST_P(AgentLoopTest, FollowsTheTimeline) {
  const LoopCase& c = GetParam();
  // A blank in the path: the existence check must use the plain path, not a percent-encoded one.
  fs::path dir = test::makeTempDir("loop") / "Applications with blank";
  fs::create_directories(dir);
  core::ManualClock clock;
  ScriptedWorld world(clock);
  world.app = dir / "Norv";
  std::ofstream(world.app) << "app";
  world.runningAnswers.assign(c.running.begin(), c.running.end());
  world.launchFailures.assign(c.launchFailures.begin(), c.launchFailures.end());

  // The same world object is passed for all three roles, so probe, launch and log calls interleave
  // on one timeline.
  AgentLoop loop(world.app, world, world, clock, world);
  std::optional<int> status;
  loop.start([&](int s) { status = s; });
  constexpr std::chrono::milliseconds kStep{100};
  // The file is removed before each advance. With removeAppAtMs 1000, it is gone once the clock
  // moves from 1000 ms to 1100 ms, so the check at 3000 ms finds it missing.
  for (std::chrono::milliseconds at{0}; !status && at < std::chrono::minutes(1); at += kStep) {
    if (at.count() >= c.removeAppAtMs) fs::remove(world.app);
    clock.advance(kStep);
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(clock.pendingTimers(), 0u) << "nothing left to wake the agent";

  std::vector<std::string> expected;
  for (std::string entry : c.expected) {
    // Only the first "$APP" in an entry is replaced, and each expected entry has at most one.
    if (auto at = entry.find("$APP"); at != std::string::npos) entry.replace(at, 4, world.app.string());
    expected.push_back(entry);
  }
  EXPECT_EQ(world.timeline, expected);
}

// QuitWhileRunning, for example: checks at 0 and 1000 say running, the one at 2000 says not
// running, so the app is launched. After the 3 s pause, 5000 says running. At 6000 the queue is
// empty, the file has been gone since 3000, and the loop logs the error and ends.
INSTANTIATE_TEST_SUITE_P(Timelines, AgentLoopTest,
                         ::testing::Values(
                             // Opens the app at once, without a first pause, then gives it 3 s.
                             LoopCase{"NotRunningAtStart",
                                      {},
                                      {},
                                      1000,
                                      {"0 not running", "0 launch $APP", "3000 not running", "3000 " + kMissing}},
                             // One check a second while it runs; reopened right after the check that misses it.
                             LoopCase{"QuitWhileRunning",
                                      {true, true, false, true},
                                      {},
                                      3000,
                                      {"0 running", "1000 running", "2000 not running", "2000 launch $APP",
                                       "5000 running", "6000 not running", "6000 " + kMissing}},
                             // A slow start: asked again only after each 3 s pause.
                             LoopCase{"SlowStart",
                                      {false, false, false},
                                      {},
                                      4000,
                                      {"0 not running", "0 launch $APP", "3000 not running", "3000 launch $APP",
                                       "6000 not running", "6000 " + kMissing}},
                             // A failed open is logged and the loop goes on after the same 3 s.
                             LoopCase{
                                 "LaunchFails",
                                 {},
                                 {std::string("permission denied")},
                                 4000,
                                 {"0 not running", "0 launch $APP", "0 error Failed to launch Norv: permission denied",
                                  "3000 not running", "3000 launch $APP", "6000 not running", "6000 " + kMissing}},
                             // Removed while it runs: nothing happens until it stops running.
                             LoopCase{"RemovedWhileRunning",
                                      {true, true},
                                      {},
                                      500,
                                      {"0 running", "1000 running", "2000 not running", "2000 " + kMissing}}),
                         [](const auto& timeline) { return std::string(timeline.param.name); });

// A path under a folder that does not exist: one check, one error line, no launch, and the status
// is set before start returns.
TEST(AgentLoopMissingApp, LogsOneLineAndEndsWithStatusZeroWithoutLaunching) {
  core::ManualClock clock;
  ScriptedWorld world(clock);
  world.app = test::makeTempDir("loop") / "no such folder" / "Norv";
  AgentLoop loop(world.app, world, world, clock, world);
  std::optional<int> status;
  loop.start([&](int s) { status = s; });
  EXPECT_EQ(status, 0) << "ends within start";
  EXPECT_EQ(world.timeline,
            (std::vector<std::string>{"0 not running", "0 error Error: tried to restart the app at path " +
                                                           world.app.string() + " but the app was not found."}));
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(AgentLoopLifetime, ALoopDestroyedWhileWaitingGetsNoCall) {
  core::ManualClock clock;
  ScriptedWorld world(clock);
  world.app = test::makeTempDir("loop") / "Norv";
  std::ofstream(world.app) << "app";
  // The first answer is "running", so the loop ends up waiting on a timer when it goes out of
  // scope.
  world.runningAnswers = {true};
  {
    AgentLoop loop(world.app, world, world, clock, world);
    loop.start([](int) {});
  }
  // Ten seconds pass after the loop is destroyed, yet the timeline keeps only its first check.
  clock.advance(std::chrono::seconds(10));
  EXPECT_EQ(world.timeline, std::vector<std::string>{"0 running"});
}

}  // namespace
}  // namespace norv::agent
