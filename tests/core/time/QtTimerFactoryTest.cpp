/*
 * Tests QtTimerFactory timers on the Qt event loop: each test makes timers, pumps events until a
 * condition holds, and checks that a timer whose handle is emptied or dropped never calls its
 * action.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/time/QtTimerFactory.h"

using namespace std::chrono_literals;
using norv::core::QtTimerFactory;
using norv::core::Timer;

namespace {
// Runs the event loop until `done` or a generous limit.
template <typename Condition>
void pumpUntil(Condition done) {
  // Caps the wait at 5000 ms of real time, so a timer that never fires fails the test instead of
  // hanging it.
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}
}  // namespace

TEST(QtTimerFactory, RepeatingTimerCancelledFromItsOwnActionNeverFiresAgain) {
  QtTimerFactory factory;
  int ticks = 0;
  Timer tick;
  tick = factory.repeating(1ms, [&] {
    // Emptying the handle from inside its own action must stop every later tick.
    if (++ticks == 3) tick = Timer();
  });
  pumpUntil([&] { return ticks >= 3; });
  // About thirty more 1 ms ticks would come due before this marker fires, so any tick after the
  // cancel would show.
  Timer marker = factory.singleShot(30ms, [] {});
  pumpUntil([&] { return !marker.isActive(); });
  EXPECT_EQ(ticks, 3);
}

TEST(QtTimerFactory, DroppedHandleMeansNoCall) {
  QtTimerFactory factory;
  bool fired = false;
  {
    // The handle is destroyed before the event loop runs, so the 1 ms timer must not call its
    // action.
    Timer timer = factory.singleShot(1ms, [&] { fired = true; });
  }
  Timer marker = factory.singleShot(30ms, [] {});
  pumpUntil([&] { return !marker.isActive(); });
  EXPECT_FALSE(fired);
}
