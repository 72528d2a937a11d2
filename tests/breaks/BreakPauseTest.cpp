// The user's pause of the scheduled breaks on the manual clock: it ends by itself at its time (also
// when the machine slept through it), its end outlives a restart when it is still ahead, and "until
// tomorrow" means the next morning.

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
      {"until the next morning", core::DefaultsValue{epoch(BreakPause::nextMorning(now))}, true},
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

// "Until tomorrow" is the next morning as a person means it: paused late in the evening it lasts
// the night, paused after midnight it ends that morning.
TEST_F(BreakPauseTest, UntilTomorrowMeansTheNextMorning) {
  const QDate day(2027, 3, 10);
  const QTime morning(IBreakPause::kMorningHour, 0);
  const struct {
    QTime at;
    QDate ends;
  } cases[] = {
      {QTime(9, 30), day.addDays(1)},
      {QTime(23, 30), day.addDays(1)},
      {QTime(23, 59, 59), day.addDays(1)},
      {QTime(0, 0), day},
      {QTime(1, 0), day},
      {QTime(3, 59, 59), day},
      {QTime(4, 0), day.addDays(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.toString().toStdString());
    const core::WallTime now{std::chrono::seconds(QDateTime(day, c.at).toSecsSinceEpoch())};
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(epoch(BreakPause::nextMorning(now))), QDateTime(c.ends, morning));
  }
  // Paused at 23:30 through the menu: still paused at midnight and through the night.
  clock.setWallTime(core::WallTime(std::chrono::seconds(QDateTime(day, QTime(23, 30)).toSecsSinceEpoch())));
  BreakPause pause(services);
  pause.pauseUntilTomorrow();
  ASSERT_TRUE(pause.pausedUntil());
  EXPECT_EQ(QDateTime::fromSecsSinceEpoch(epoch(*pause.pausedUntil())), QDateTime(day.addDays(1), morning));
  clock.advance(31min);
  EXPECT_TRUE(pause.pausedUntil()) << "half an hour on, past midnight";
  clock.advance(4h);
  EXPECT_FALSE(pause.pausedUntil()) << "the morning came";
}

}  // namespace
}  // namespace norv::breaks
