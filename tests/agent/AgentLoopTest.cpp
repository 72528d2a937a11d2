#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/AgentLoop.h"
#include "tests/support/TestEnvironment.h"

namespace norv::agent {
namespace {

namespace fs = std::filesystem;

// Probe, launcher, clock and log in one, writing every call to one timeline.
class ScriptedWorld final : public IAppProbe, public IAppLauncher, public IAgentClock, public IAgentLog {
 public:
  std::deque<bool> runningAnswers;                        // then "not running" for ever
  std::deque<std::optional<std::string>> launchFailures;  // then launches succeed
  int removeAppAfterSleeps = -1;                          // the app's file disappears during that sleep
  fs::path app;
  std::vector<std::string> timeline;

  bool isAppRunning() override {
    bool running = !runningAnswers.empty() && runningAnswers.front();
    if (!runningAnswers.empty()) runningAnswers.pop_front();
    record(running ? "running" : "not running");
    return running;
  }
  std::optional<std::string> launch(const fs::path& path) override {
    record("launch " + path.string());
    if (launchFailures.empty()) return std::nullopt;
    auto failure = launchFailures.front();
    launchFailures.pop_front();
    return failure;
  }
  void sleepFor(std::chrono::milliseconds duration) override {
    record("sleep " + std::to_string(duration.count()));
    if (++sleeps_ == removeAppAfterSleeps) fs::remove(app);
  }
  void error(const std::string& message) override { record("error " + message); }

 private:
  void record(std::string entry) {
    timeline.push_back(std::move(entry));
    if (timeline.size() > 200) throw std::runtime_error("the loop does not end");
  }
  int sleeps_ = 0;
};

struct LoopCase {
  const char* name;
  std::vector<bool> running;
  std::vector<std::optional<std::string>> launchFailures;
  int removeAppAfterSleeps;
  std::vector<std::string> expected;  // "$APP" stands for the app's path
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class AgentLoopTest : public ::testing::TestWithParam<LoopCase> {};

const std::string kMissing = "error Error: tried to restart the app at path $APP but the app was not found.";

TEST_P(AgentLoopTest, FollowsTheTimeline) {
  const LoopCase& c = GetParam();
  // A blank in the path: the existence check must use the plain path, not a percent-encoded one.
  fs::path dir = test::makeTempDir("loop") / "Applications with blank";
  fs::create_directories(dir);
  ScriptedWorld world;
  world.app = dir / "Norv";
  std::ofstream(world.app) << "app";
  world.runningAnswers.assign(c.running.begin(), c.running.end());
  world.launchFailures.assign(c.launchFailures.begin(), c.launchFailures.end());
  world.removeAppAfterSleeps = c.removeAppAfterSleeps;

  AgentLoop loop(world.app, world, world, world, world);
  EXPECT_EQ(loop.run(), 0);

  std::vector<std::string> expected;
  for (std::string entry : c.expected) {
    if (auto at = entry.find("$APP"); at != std::string::npos) entry.replace(at, 4, world.app.string());
    expected.push_back(entry);
  }
  EXPECT_EQ(world.timeline, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, AgentLoopTest,
    ::testing::Values(
        // Opens the app at once, without a first pause, then gives it 3 s.
        LoopCase{"NotRunningAtStart", {}, {}, 1, {"not running", "launch $APP", "sleep 3000", "not running", kMissing}},
        // One check a second while it runs; reopened right after the check that misses it.
        LoopCase{"QuitWhileRunning",
                 {true, true, false, true},
                 {},
                 3,
                 {"running", "sleep 1000", "running", "sleep 1000", "not running", "launch $APP", "sleep 3000",
                  "running", "sleep 1000", "not running", kMissing}},
        // A slow start: asked again only after each 3 s pause.
        LoopCase{"SlowStart",
                 {false, false, false},
                 {},
                 2,
                 {"not running", "launch $APP", "sleep 3000", "not running", "launch $APP", "sleep 3000", "not running",
                  kMissing}},
        // A failed open is logged and the loop goes on after the same 3 s.
        LoopCase{"LaunchFails",
                 {},
                 {std::string("permission denied")},
                 2,
                 {"not running", "launch $APP", "error Failed to launch Norv: permission denied", "sleep 3000",
                  "not running", "launch $APP", "sleep 3000", "not running", kMissing}},
        // The same failure every 3 s is logged once; a different one, or the same after a launch
        // that worked, is logged again.
        LoopCase{"RepeatedFailureLoggedOnce",
                 {false, false, false, false, false},
                 {std::string("permission denied"), std::string("permission denied"), std::string("permission denied"),
                  std::string("no memory"), std::nullopt, std::string("no memory")},
                 6,
                 {"not running", "launch $APP", "error Failed to launch Norv: permission denied", "sleep 3000",
                  "not running", "launch $APP", "sleep 3000", "not running", "launch $APP", "sleep 3000",
                  "not running", "launch $APP", "error Failed to launch Norv: no memory", "sleep 3000",
                  "not running", "launch $APP", "sleep 3000", "not running", "launch $APP",
                  "error Failed to launch Norv: no memory", "sleep 3000", "not running", kMissing}},
        // Removed while it runs: nothing happens until it stops running.
        LoopCase{"RemovedWhileRunning",
                 {true, true},
                 {},
                 1,
                 {"running", "sleep 1000", "running", "sleep 1000", "not running", kMissing}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AgentLoopMissingApp, LogsOneLineAndEndsWithStatusZeroWithoutLaunching) {
  ScriptedWorld world;
  world.app = test::makeTempDir("loop") / "no such folder" / "Norv";
  AgentLoop loop(world.app, world, world, world, world);
  EXPECT_EQ(loop.run(), 0);
  EXPECT_EQ(world.timeline,
            (std::vector<std::string>{"not running", "error Error: tried to restart the app at path " +
                                                         world.app.string() + " but the app was not found."}));
}

}  // namespace
}  // namespace norv::agent
