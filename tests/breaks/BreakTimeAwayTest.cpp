// What is not time at the computer, and what is: a sleep of the machine as long as a break is
// that break; time without input while a program keeps the session awake (a film, slides) is
// watching, not time away. The schedule on the manual clock, with logind's words and the idle
// time and inhibitors on the test's hands.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "breaks/BreakScheduler.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "shell/SystemStateManager.h"
#include "shell/WindowManager.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeBusyDesktop.h"
#include "tests/support/FakeIdleTime.h"
#include "tests/support/FakeSystemEventSource.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;
using test::Journal;

class TimeAwayTest : public ::testing::Test {
 protected:
  static constexpr qint64 kInterval = 3600;

  TimeAwayTest() {
    state.editSettings([](core::Settings& s) {
      s.breakSettings.isEnabled = true;
      s.breakSettings.intervalBetweenBreaksInSeconds = kInterval;
      s.breakSettings.breakDurationInSeconds = 600;
    });
    system.startMonitoring();
    QObject::connect(&schedule, &IBreakScheduler::reminderDue, &context, [this] { journal.push_back("reminder"); });
    QObject::connect(&schedule, &IBreakScheduler::secondsLeftChanged, &context, [this](qint64 s) { left = s; });
    QObject::connect(&schedule, &IBreakScheduler::awayCounted, &context, [this] { ++awayCounted; });
  }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      QCoreApplication::processEvents();
    }
  }

  core::ManualClock clock;
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  Journal journal;
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  test::FakeIdleTime idle{clock};
  test::FakeBusySignal<ports::IIdleInhibit> film;
  test::FakeSystemEventSource events;
  shell::SystemStateManager system{events};
  BreakScheduler schedule{{state, breaks, windows, clock, clock, &idle, {nullptr, nullptr, nullptr, &film}, &system}};
  QObject context;
  qint64 left = 0;
  int awayCounted = 0;
};

// Someone works ten minutes, then sits without input for `watch` seconds while a program holds the
// session awake, then `away` more seconds with nothing held, then touches the keyboard.
TEST_F(TimeAwayTest, AFilmWatchedWithoutInputIsNoTimeAway) {
  const struct {
    const char* what;
    int watch, away;
    bool counted;
  } cases[] = {
      {"a film of twenty minutes", 1200, 0, false},
      {"a film, then a minute of credits", 1200, 60, false},
      {"a film, then away for a break's length", 1200, 700, true},
      {"no film: away for a break's length", 0, 700, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    awayCounted = 0;
    idle.input();
    schedule.start();
    clock.runDue();
    for (int i = 0; i < 600; ++i) {
      idle.input();
      seconds(1);
    }
    film.on = true;
    seconds(c.watch);
    film.on = false;
    seconds(c.away);
    idle.input();
    seconds(40);
    EXPECT_EQ(awayCounted, c.counted ? 1 : 0);
    EXPECT_EQ(schedule.countsFromReturn(), c.counted);
    schedule.stop();
  }
}

// A sleep of the machine as logind tells it, at minute 10 of an hourly schedule with 20-minute
// breaks: one as long as a break is that break, and the next counts from the wake; a shorter one
// is time that passed, as the wall clock says.
TEST_F(TimeAwayTest, ASleepAsLongAsABreakIsThatBreak) {
  BreakScheduler& sleepy = schedule;
  qint64& sleepyLeft = left;
  state.editSettings([](core::Settings& s) { s.breakSettings.breakDurationInSeconds = 1200; });
  const struct {
    const char* what;
    std::chrono::seconds asleep;
    bool counted;
    qint64 leftAfter;
  } cases[] = {
      {"two hours: a break", 2h, true, kInterval - 1},
      {"twenty minutes: a break", 20min, true, kInterval - 1},
      {"five minutes: time that passed", 5min, false, kInterval - 600 - 300 - 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    awayCounted = 0;
    journal.clear();
    idle.input();
    sleepy.start();
    clock.runDue();
    seconds(600);
    events.send(ports::SystemEvent::willSleep);
    clock.setWallTime(clock.wallNow() + c.asleep);
    seconds(1);  // the timers run again before logind's word of the wake
    EXPECT_EQ(journal, Journal{}) << "no break while the wake's word is on its way";
    events.send(ports::SystemEvent::didWake);
    clock.runDue();
    seconds(1);
    EXPECT_EQ(awayCounted, c.counted ? 1 : 0);
    EXPECT_EQ(sleepy.countsFromReturn(), c.counted);
    EXPECT_EQ(sleepyLeft, c.leftAfter);
    EXPECT_EQ(journal, Journal{});
    sleepy.stop();
  }
}

}  // namespace
}  // namespace norv::breaks
