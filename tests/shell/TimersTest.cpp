/*
 * Drives GlobalTimer and BreakTimer with a ManualClock, so no real time passes and each timer
 * fires only when the test advances the clock. GlobalTimer cases form a table: each row is a
 * timeline of start, stop, restart and delay calls and the exact list of ticked values it must
 * produce. GlobalTimer takes the same clock twice and publishes its first zero only once due work
 * runs. BreakTimer emits its zero before start() returns and counts only unpaused seconds.
 * pendingTimers() checks that stopped or replaced runs leave nothing scheduled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/time/ManualClock.h"
#include "shell/BreakTimer.h"
#include "shell/GlobalTimer.h"

using namespace std::chrono_literals;
using norv::core::ManualClock;
using norv::shell::BreakTimer;
using norv::shell::GlobalTimer;

namespace {

// One row: the name becomes the test's suffix, timeline drives the timer and clock, and expected
// lists every ticked value in order.
struct GlobalTimerCase {
  std::string name;
  std::function<void(GlobalTimer&, ManualClock&)> timeline;
  std::vector<qint64> expected;
};

class GlobalTimerTimeline : public ::testing::TestWithParam<GlobalTimerCase> {};

// Each row gets a fresh clock and timer, so no schedule carries over between rows.
TEST_P(GlobalTimerTimeline, PublishesTheExpectedSeconds) {
  ManualClock clock;
  GlobalTimer timer(clock, clock);
  std::vector<qint64> values;
  QObject::connect(&timer, &GlobalTimer::ticked, &timer, [&](qint64 seconds) { values.push_back(seconds); });
  GetParam().timeline(timer, clock);
  EXPECT_EQ(values, GetParam().expected);
}

const GlobalTimerCase kGlobalTimerCases[] = {
    {"StartSendsZeroFromTheEventLoopThenOneASecond",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       // 3.5 s gives the deferred 0 plus ticks at 1, 2 and 3 s; the last half second adds nothing.
       c.advance(3500ms);
     },
     {0, 1, 2, 3}},
    {"StopBeforeStartDoesNothing",
     [](GlobalTimer& t, ManualClock& c) {
       t.stop();
       c.advance(5s);
     },
     {}},
    {"StopSilencesEvenATickAlreadyDue",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       // Stopping before any time passes cancels even the zero that start() had scheduled.
       t.stop();
       c.advance(5s);
     },
     {}},
    {"StopAfterSomeTicks",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       c.advance(2s);
       t.stop();
       c.advance(5s);
     },
     {0, 1, 2}},
    {"RestartWhenStoppedSimplyStarts",
     [](GlobalTimer& t, ManualClock& c) {
       t.restart();
       c.advance(1s);
     },
     {0, 1}},
    {"RestartWhenRunningCountsFromZeroAgain",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       c.advance(2500ms);
       // Restart at 2.5 s drops the tick due at 3 s; the next 2 s then give a fresh 0 and then 1,
       // 2.
       t.restart();
       c.advance(2s);
     },
     {0, 1, 2, 0, 1, 2}},
    {"StartWhileRunningReplacesTheTimerOneValueASecond",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       c.advance(1500ms);
       // The second start at 1.5 s gives a new 0; the 2 s after it give 1 and 2 at 2.5 s and 3.5
       // s, and the old run's ticks at 2 s and 3 s never appear.
       t.start();
       c.advance(2s);
       t.stop();
       c.advance(3s);
     },
     {0, 1, 0, 1, 2}},
    {"DelayWhileStoppedChangesNothing",
     [](GlobalTimer& t, ManualClock& c) {
       // A delay with nothing running is dropped, so the later start still counts from 0.
       t.delay(600s);
       t.start();
       c.advance(1s);
     },
     {0, 1}},
    {"DelayLowersEveryLaterValueTruncatedTowardZero",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       // Delivers the zero without moving time, so later ticks fall on whole seconds from the
       // start.
       c.runDue();
       // The ticks now measure 0.4 s more than whole seconds: 481.4 s becomes -118.6 s.
       c.setWallTime(c.wallNow() + 400ms);
       c.advance(480s);
       // Applied at 480.4 wall seconds; the tick at 481.4 s gives -118.6, which truncation turns
       // into -118 where flooring would give -119, and the next tick gives -117.
       t.delay(600s);
       c.advance(2s);
     },
     [] {
       std::vector<qint64> v;
       for (qint64 s = 0; s <= 480; ++s) v.push_back(s);
       v.push_back(-118);
       v.push_back(-117);
       return v;
     }()},
    {"DelayUsesWholeSecondsOnly",
     [](GlobalTimer& t, ManualClock& c) {
       t.start();
       c.advance(3s);
       // 1900 ms counts as 1 s: the tick at 4 s reads 4 - 1 = 3, repeating the value before the
       // delay.
       t.delay(1900ms);
       c.advance(1s);
     },
     {0, 1, 2, 3, 3}},
};

INSTANTIATE_TEST_SUITE_P(Timers, GlobalTimerTimeline, ::testing::ValuesIn(kGlobalTimerCases),
                         [](const auto& timeline) { return timeline.param.name; });

TEST(GlobalTimer, TheFirstValueArrivesOnlyAfterStartReturns) {
  ManualClock clock;
  GlobalTimer timer(clock, clock);
  std::vector<qint64> values;
  QObject::connect(&timer, &GlobalTimer::ticked, &timer, [&](qint64 seconds) { values.push_back(seconds); });
  // start() only schedules the zero: the timer already reports running, yet nothing is emitted
  // until the clock runs due work.
  timer.start();
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(timer.isRunning());
  clock.runDue();
  EXPECT_EQ(values, std::vector<qint64>{0});
}

// Connects in its constructor, so it records only values emitted after it exists.
struct BreakTimerRecorder {
  explicit BreakTimerRecorder(BreakTimer& timer) {
    QObject::connect(&timer, &BreakTimer::elapsed, &timer, [this](int seconds) { values.push_back(seconds); });
  }
  std::vector<int> values;
};

TEST(BreakTimer, StartSendsZeroBeforeReturningThenCountsEverySecond) {
  ManualClock clock;
  BreakTimer timer(clock);
  BreakTimerRecorder recorder(timer);
  // Unlike GlobalTimer, the zero is emitted inside start() itself.
  timer.start();
  EXPECT_EQ(recorder.values, std::vector<int>{0});
  clock.advance(2s);
  EXPECT_EQ(recorder.values, (std::vector<int>{0, 1, 2}));
}

TEST(BreakTimer, AListenerConnectedAfterStartFirstSeesOne) {
  ManualClock clock;
  BreakTimer timer(clock);
  timer.start();
  // Connected after start(), so it has already missed the synchronous zero.
  BreakTimerRecorder late(timer);
  clock.advance(1s);
  EXPECT_EQ(late.values, std::vector<int>{1});
}

TEST(BreakTimer, PausedSecondsAreNotCounted) {
  ManualClock clock;
  BreakTimer timer(clock);
  BreakTimerRecorder recorder(timer);
  timer.start();
  clock.advance(2s);  // 0, 1, 2
  // The five paused seconds are not counted, so after resume the values go on at 3, 4 rather than
  // jumping ahead.
  timer.pause();
  clock.advance(5s);
  timer.resume();
  clock.advance(2s);
  EXPECT_EQ(recorder.values, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(BreakTimer, OperationsWithoutAStartDoNothing) {
  ManualClock clock;
  BreakTimer timer(clock);
  BreakTimerRecorder recorder(timer);
  timer.pause();
  timer.resume();
  timer.stop();
  timer.stop();
  clock.advance(3s);
  EXPECT_TRUE(recorder.values.empty());
  // Calls without a start also leave no timer scheduled.
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(BreakTimer, ASecondStartBeginsAtZeroAndTheReplacedRunStops) {
  ManualClock clock;
  BreakTimer timer(clock);
  BreakTimerRecorder recorder(timer);
  timer.start();
  clock.advance(2s);
  // A start while running emits a fresh 0 at once and replaces the old run.
  timer.start();
  // The replaced stopwatch leaves no repeating timer behind.
  EXPECT_EQ(clock.pendingTimers(), 1u);
  clock.advance(2s);
  EXPECT_EQ(recorder.values, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST(BreakTimer, StopSilencesItAndAListenerMayStopItFromItsOwnTick) {
  ManualClock clock;
  BreakTimer timer(clock);
  std::vector<int> values;
  QObject::connect(&timer, &BreakTimer::elapsed, &timer, [&](int seconds) {
    values.push_back(seconds);
    // Stopping from inside the timer's own signal must end the run cleanly: no later ticks and no
    // timer left behind.
    if (seconds == 2) timer.stop();
  });
  timer.start();
  clock.advance(10s);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(timer.isRunning());
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

}  // namespace
