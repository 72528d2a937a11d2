/*
 * Tests ManualClock, whose wall and steady time move only when advance or setWallTime is called;
 * advance fires each timer that comes due on the way, in due order, and Timer handles keep their
 * timers alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/ManualClock.h"

using namespace std::chrono_literals;
using norv::core::ManualClock;
using norv::core::Timer;

// During each action, wallNow reads that timer's due time, not the end of the advance.
TEST(ManualClock, FiresDueTimersInTimeOrderAndMovesBothClocksToEach) {
  ManualClock clock;
  const auto wallStart = clock.wallNow();
  std::vector<std::string> fired;
  std::vector<std::chrono::milliseconds> at;
  auto record = [&](std::string name) {
    return [&, name] {
      fired.push_back(name);
      at.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(clock.wallNow() - wallStart));
    };
  };
  Timer late = clock.singleShot(300ms, record("late"));
  Timer early = clock.singleShot(100ms, record("early"));
  Timer tieFirst = clock.singleShot(200ms, record("tie-1"));
  // Ties at 200 ms fire in creation order.
  Timer tieSecond = clock.singleShot(200ms, record("tie-2"));
  clock.advance(250ms);
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "tie-1", "tie-2"}));
  EXPECT_EQ(at, (std::vector<std::chrono::milliseconds>{100ms, 200ms, 200ms}));
  EXPECT_EQ(clock.wallNow() - wallStart, 250ms);
  EXPECT_EQ(clock.steadyNow().time_since_epoch(), 250ms);
  // `late` is due at 300 ms, past the 250 ms advance, so it is still waiting.
  EXPECT_TRUE(late.isActive());
  EXPECT_FALSE(early.isActive());
}

// The inner timer, made at 100 ms, is due at 150 ms, so it fires in the same advance, after
// `between` at 120 ms.
TEST(ManualClock, TimersCreatedByActionsFireWithinTheSameAdvance) {
  ManualClock clock;
  std::vector<std::string> fired;
  Timer inner;
  Timer outer = clock.singleShot(100ms, [&] {
    fired.push_back("outer");
    inner = clock.singleShot(50ms, [&] { fired.push_back("inner"); });
  });
  Timer between = clock.singleShot(120ms, [&] { fired.push_back("between"); });
  clock.advance(200ms);
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "between", "inner"}));
}

TEST(ManualClock, RepeatingTimerTicksUntilItsHandleIsGone) {
  ManualClock clock;
  int ticks = 0;
  {
    Timer tick = clock.repeating(1s, [&] { ++ticks; });
    // Ticks at 1, 2 and 3 seconds; the fourth would be at 4 s, past 3.5 s.
    clock.advance(3500ms);
    EXPECT_EQ(ticks, 3);
  }
  clock.advance(10s);
  EXPECT_EQ(ticks, 3);
  // Dropping the handle cancelled the repeating timer, so nothing is left waiting.
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(ManualClock, AnActionMayCancelItsOwnTimerOrAnother) {
  ManualClock clock;
  int ticks = 0;
  int other = 0;
  Timer second = clock.singleShot(3s, [&] { ++other; });
  Timer tick;
  // Made before it is assigned to `tick`; the action holds `tick` by reference, so it cancels its
  // own timer.
  tick = clock.repeating(1s, [&] {
    if (++ticks == 2) {
      tick.cancel();
      second.cancel();
    }
  });
  clock.advance(5s);
  EXPECT_EQ(ticks, 2);
  // Cancelled on the tick at 2 s, `second` never reaches its 3 s.
  EXPECT_EQ(other, 0);
}

TEST(ManualClock, AHandleMayOutliveItsClock) {
  Timer timer;
  {
    ManualClock clock;
    timer = clock.singleShot(1s, [] {});
  }
  EXPECT_FALSE(timer.isActive());
  // cancel on a handle whose clock is gone does nothing.
  timer.cancel();
}

TEST(ManualClock, MovingTheWallClockLeavesTimersOnSteadyTime) {
  ManualClock clock;
  int fired = 0;
  Timer timer = clock.singleShot(1s, [&] { ++fired; });
  // Moving the wall clock back five hours changes no due time: the timer fires at exactly 1 s of
  // steady time.
  clock.setWallTime(clock.wallNow() - std::chrono::hours(5));
  clock.advance(999ms);
  EXPECT_EQ(fired, 0);
  clock.advance(1ms);
  EXPECT_EQ(fired, 1);
}
