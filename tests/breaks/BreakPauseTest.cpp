// The user's pause of the scheduled breaks on the manual clock: it ends by itself at its time (also
// when the machine slept through it), its end outlives a restart when it is still ahead, and "until
// tomorrow" means the next day's start.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <limits>

#include "breaks/BreakPause.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "tests/support/TestEnvironment.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;

std::int64_t epoch(core::WallTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

class BreakPauseTest : public ::testing::Test {
 protected:
  core::ManualClock clock;
  std::filesystem::path home = test::makeTempDir("break-pause");
  core::SharedDefaults defaults{{.file = home / "defaults.json"}, "group"};
  BreakPause::Services services{defaults, clock, clock};
};

TEST_F(BreakPauseTest, AnHourEndsByItselfAtItsTime) {
  BreakPause pause(services);
  QSignalSpy changed(&pause, &IBreakPause::changed);
  const core::WallTime end = clock.wallNow() + 1h;
  pause.pauseFor(1h);
  ASSERT_EQ(pause.pausedUntil(), end);
  EXPECT_EQ(defaults.value(BreakPause::kPausedUntilKey), core::DefaultsValue{epoch(end)});
  clock.advance(1h - 1s);
  EXPECT_TRUE(pause.pausedUntil()) << "not a second early";
  EXPECT_EQ(changed.count(), 1);
  clock.advance(1s);
  EXPECT_FALSE(pause.pausedUntil());
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(defaults.value(BreakPause::kPausedUntilKey)) << "nothing left to resume a pause after a restart";
}

TEST_F(BreakPauseTest, ResumingEndsItAtOnceAndOnlyOnce) {
  BreakPause pause(services);
  QSignalSpy changed(&pause, &IBreakPause::changed);
  pause.pauseFor(1h);
  pause.resume();
  EXPECT_FALSE(pause.pausedUntil());
  EXPECT_FALSE(defaults.value(BreakPause::kPausedUntilKey));
  pause.resume();
  clock.advance(2h);
  EXPECT_EQ(changed.count(), 2) << "no second end, from the timer or the second resume";
}

// The machine sleeps (or the clock is set) past the pause's end: its timer, counting steady time,
// is not due yet, but the wall clock is read again soon.
TEST_F(BreakPauseTest, APauseSleptThroughEndsSoonAfterTheWake) {
  BreakPause pause(services);
  pause.pauseFor(1h);
  clock.setWallTime(clock.wallNow() + 3h);
  clock.advance(61s);
  EXPECT_FALSE(pause.pausedUntil());
}

TEST_F(BreakPauseTest, AStoredEndIsTakenUpOnlyWhileItIsAheadAndPlausible) {
  const core::WallTime now = clock.wallNow();
  struct Case {
    const char* stored;
    std::optional<core::DefaultsValue> value;
    bool kept;
  } cases[] = {
      {"half an hour ahead", core::DefaultsValue{epoch(now + 30min)}, true},
      {"until the next day's start", core::DefaultsValue{epoch(BreakPause::nextDayStart(now))}, true},
      {"already past", core::DefaultsValue{epoch(now - 1s)}, false},
      {"now", core::DefaultsValue{epoch(now)}, false},
      {"further ahead than any pause (the clock was set back)", core::DefaultsValue{epoch(now + 27h)}, false},
      {"not a number", core::DefaultsValue{std::string("tomorrow")}, false},
      {"the largest number", core::DefaultsValue{std::numeric_limits<std::int64_t>::max()}, false},
      {"the smallest number", core::DefaultsValue{std::numeric_limits<std::int64_t>::min()}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    defaults.set(BreakPause::kPausedUntilKey, c.value);
    BreakPause pause(services);
    EXPECT_EQ(pause.pausedUntil().has_value(), c.kept);
    EXPECT_EQ(defaults.value(BreakPause::kPausedUntilKey).has_value(), c.kept) << "what is dropped is removed";
    if (!c.kept) continue;
    // Taken up, it still ends by itself.
    clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(*pause.pausedUntil() - clock.wallNow()));
    EXPECT_FALSE(pause.pausedUntil());
    clock.setWallTime(now);
  }
}

TEST_F(BreakPauseTest, UntilTomorrowMeansTheNextDaysStart) {
  const QDateTime base(QDate(2027, 3, 10), QTime(0, 0));
  for (const QTime time : {QTime(0, 0), QTime(0, 0, 1), QTime(9, 30), QTime(23, 59, 59)}) {
    SCOPED_TRACE(time.toString().toStdString());
    const QDateTime local(base.date(), time);
    const core::WallTime now{std::chrono::seconds(local.toSecsSinceEpoch())};
    const QDateTime next = QDateTime::fromSecsSinceEpoch(epoch(BreakPause::nextDayStart(now)));
    EXPECT_EQ(next, QDateTime(QDate(2027, 3, 11), QTime(0, 0)));
  }
  BreakPause pause(services);
  pause.pauseUntilTomorrow();
  ASSERT_TRUE(pause.pausedUntil());
  const QDateTime end = QDateTime::fromSecsSinceEpoch(epoch(*pause.pausedUntil()));
  EXPECT_EQ(end.time(), QTime(0, 0));
  EXPECT_EQ(end.date(), QDateTime::fromSecsSinceEpoch(epoch(clock.wallNow())).date().addDays(1));
}

}  // namespace
}  // namespace norv::breaks
