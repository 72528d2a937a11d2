// The break schedule on the manual clock: the reminder at its lead, the break when
// due, the next interval counted from the break's end, the requests of the others
// (stop, delay, hold through a session, the switch in the settings), and time away
// from the computer as the idle time tells it.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "breaks/BreakScheduler.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "shell/WindowManager.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeIdleTime.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;
using test::Journal;

class BreakSchedulerTest : public ::testing::Test {
 protected:
  static constexpr qint64 kInterval = 3600;

  BreakSchedulerTest() {
    state.editSettings([](core::Settings& s) {
      s.breakSettings.isEnabled = true;
      s.breakSettings.intervalBetweenBreaksInSeconds = kInterval;
    });
    QObject::connect(&schedule, &IBreakScheduler::reminderDue, &context, [this] { journal.push_back("reminder"); });
    QObject::connect(&schedule, &IBreakScheduler::secondsLeftChanged, &context, [this](qint64 s) { left = s; });
  }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      QCoreApplication::processEvents();
    }
  }
  long count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }

  core::ManualClock clock;
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  Journal journal;
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  BreakScheduler schedule{{state, breaks, windows, clock, clock}};
  QObject context;
  qint64 left = 0;
};

TEST_F(BreakSchedulerTest, TheReminderAtItsLeadThenOneBreakCountedAgainFromItsEnd) {
  breaks.breaksLast = true;
  schedule.start();
  clock.runDue();
  EXPECT_EQ(left, kInterval) << "the first count comes at once";
  seconds(kInterval - IBreakScheduler::kReminderLeadSeconds - 1);
  EXPECT_EQ(journal, Journal{});
  seconds(1);
  EXPECT_EQ(journal, Journal{"reminder"});
  seconds(IBreakScheduler::kReminderLeadSeconds);
  EXPECT_EQ(journal, (Journal{"reminder", "break start"}));
  // While the break runs the count goes below zero but asks for no second one.
  seconds(300);
  EXPECT_EQ(left, -300);
  EXPECT_EQ(count("break start"), 1);
  breaks.end();
  QCoreApplication::processEvents();
  clock.runDue();
  EXPECT_EQ(left, kInterval);
  seconds(kInterval - IBreakScheduler::kReminderLeadSeconds);
  EXPECT_EQ(count("reminder"), 2);
}

// What the others ask of it, each from a schedule that has counted 100 seconds:
// the reminder then comes `reminderAfter` seconds later, or never (0).
TEST_F(BreakSchedulerTest, WhatTheOthersAskMovesOrEndsTheCount) {
  struct Case {
    const char* what;
    std::function<void(BreakScheduler&, core::AppState&)> ask;
    qint64 reminderAfter;
  };
  const qint64 due = kInterval - IBreakScheduler::kReminderLeadSeconds - 100;
  const Case cases[] = {
      {"nothing", [](auto&, auto&) {}, due},
      {"a start counts from now", [](auto& s, auto&) { s.start(); }, due + 100},
      {"a delay moves it later", [](auto& s, auto&) { s.delay(600s); }, due + 600},
      {"a stop ends it", [](auto& s, auto&) { s.stop(); }, 0},
      {"a hold (a session) keeps it silent", [](auto& s, auto&) { s.setHeld(true); }, 0},
      {"breaks switched off",
       [](auto&, auto& st) { st.editSettings([](core::Settings& x) { x.breakSettings.isEnabled = false; }); }, 0},
      {"a shorter interval is read at the next second",
       [](auto&, auto& st) {
         st.editSettings([](core::Settings& x) { x.breakSettings.intervalBetweenBreaksInSeconds = 1800; });
       },
       1800 - IBreakScheduler::kReminderLeadSeconds - 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    schedule.setHeld(false);
    state.editSettings([](core::Settings& s) {
      s.breakSettings.isEnabled = true;
      s.breakSettings.intervalBetweenBreaksInSeconds = kInterval;
    });
    schedule.start();
    clock.runDue();
    seconds(100);
    journal.clear();
    c.ask(schedule, state);
    clock.runDue();
    int waited = 0;
    while (journal.empty() && waited < kInterval + 700) {
      seconds(1);
      ++waited;
    }
    if (c.reminderAfter == 0) {
      EXPECT_EQ(journal, Journal{});
    } else {
      EXPECT_EQ(journal, Journal{"reminder"});
      EXPECT_EQ(waited, c.reminderAfter);
    }
    schedule.stop();
  }
}

TEST_F(BreakSchedulerTest, ABreakThatCannotStartIsOverAndTheCountStartsAgain) {
  breaks.failStart = [] { throw std::runtime_error("no camera"); };
  schedule.start();
  clock.runDue();
  seconds(kInterval);
  EXPECT_EQ(count("break start"), 1);
  clock.runDue();
  EXPECT_EQ(left, kInterval);
  EXPECT_TRUE(schedule.isRunning());
}

TEST_F(BreakSchedulerTest, AfterABreakThatEndsInASessionTheCountIsNotStartedAgain) {
  breaks.breaksLast = true;
  schedule.start();
  clock.runDue();
  seconds(kInterval);
  ASSERT_EQ(count("break start"), 1);
  state.setIsDeepWorkSessionActive(true);
  breaks.end();
  QCoreApplication::processEvents();
  clock.runDue();
  seconds(10);
  EXPECT_EQ(left, -10) << "the count went on from before the break: the session starts it after its end";
}

TEST_F(BreakSchedulerTest, ACountStoppedDuringTheBreakStaysStoppedAfterIt) {
  // The status menu pauses the breaks while one runs: the schedule is stopped, and the
  // break's end does not count again until the next start.
  breaks.breaksLast = true;
  schedule.start();
  clock.runDue();
  seconds(kInterval);
  ASSERT_EQ(count("break start"), 1);
  schedule.stop();
  breaks.end();
  QCoreApplication::processEvents();
  clock.runDue();
  EXPECT_FALSE(schedule.isRunning());
  journal.clear();
  seconds(kInterval + 10);
  EXPECT_EQ(journal, Journal{}) << "no reminder or break while stopped";
  schedule.start();
  clock.runDue();
  EXPECT_EQ(left, kInterval) << "a start counts from then";
}

// A break taken by hand (the menu's "Start break", the card's "Start now") at minute 50 of an hourly
// schedule: the next one counts from its end, not ten minutes after it.
TEST_F(BreakSchedulerTest, ABreakTakenByHandCountsTheNextFromItsEnd) {
  breaks.breaksLast = true;
  schedule.start();
  clock.runDue();
  seconds(50 * 60);
  schedule.takeBreak();
  EXPECT_EQ(journal, Journal{"break start"});
  seconds(60);
  breaks.end();
  QCoreApplication::processEvents();
  clock.runDue();
  EXPECT_EQ(left, kInterval) << "counted again from the break's end";
  seconds(kInterval - IBreakScheduler::kReminderLeadSeconds - 1);
  EXPECT_EQ(count("reminder"), 0) << "no card ten minutes after the break";
  seconds(1);
  EXPECT_EQ(count("reminder"), 1);
}

// With breaks off the pane's kind and length are dimmed, not chosen: only a length picked in the menu
// starts a break, as a countdown; with breaks on, the break the settings say.
TEST_F(BreakSchedulerTest, WithBreaksOffOnlyAChosenLengthStartsACountdown) {
  using core::BreakMode;
  const struct {
    const char* what;
    bool enabled;
    std::optional<std::chrono::seconds> length;
    std::optional<std::pair<BreakMode, std::int64_t>> started;
  } cases[] = {
      {"breaks on: the settings' break", true, std::nullopt, std::pair{BreakMode::eyeReliever, 1200}},
      {"breaks on: a length changes nothing", true, 10min, std::pair{BreakMode::eyeReliever, 1200}},
      {"breaks off, no length: none", false, std::nullopt, std::nullopt},
      {"breaks off, ten minutes: a countdown of ten", false, 10min, std::pair{BreakMode::normal, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.editSettings([&](core::Settings& s) {
      s.breakSettings.isEnabled = c.enabled;
      s.breakSettings.mode = BreakMode::eyeReliever;
      s.breakSettings.breakDurationInSeconds = 1200;
    });
    breaks.started.reset();
    schedule.takeBreak(c.length);
    QCoreApplication::processEvents();
    ASSERT_EQ(breaks.started.has_value(), c.started.has_value());
    if (!c.started) continue;
    EXPECT_EQ(breaks.started->mode, c.started->first);
    EXPECT_EQ(breaks.started->breakDurationInSeconds, c.started->second);
  }
}

// Time away, on the same clock: the person works (touches the keyboard every second)
// or is away for a while; the break lasts 600 s and comes every 3600 s.
class AwayTest : public BreakSchedulerTest {
 protected:
  static constexpr qint64 kBreak = 600;

  AwayTest() {
    state.editSettings([](core::Settings& s) { s.breakSettings.breakDurationInSeconds = kBreak; });
    QObject::connect(&awaySchedule, &IBreakScheduler::reminderDue, &context, [this] { journal.push_back("reminder"); });
    QObject::connect(&awaySchedule, &IBreakScheduler::secondsLeftChanged, &context, [this](qint64 s) { left = s; });
    QObject::connect(&awaySchedule, &IBreakScheduler::awayCounted, &context,
                     [this] { journal.push_back("away counted"); });
  }

  enum class Phase { work, away };
  // Walks `n` seconds; the time of the first break start is kept in `breakAt`.
  void walk(Phase phase, int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      QCoreApplication::processEvents();
      ++now;
      if (phase == Phase::work) idle.input();
      if (!breakAt && count("break start") > 0) breakAt = now;
    }
  }

  test::FakeIdleTime idle{clock};
  BreakScheduler awaySchedule{{state, breaks, windows, clock, clock, &idle}};
  qint64 now = 0;
  std::optional<qint64> breakAt;
};

TEST_F(AwayTest, AnAbsenceAsLongAsABreakIsThatBreakAndADueBreakWaitsForTheReturn) {
  struct Case {
    const char* what;
    std::vector<std::pair<Phase, int>> timeline;
    bool idleUnknown;
    // The second the break starts, within [from, to]; none when both are 0.
    qint64 breakFrom, breakTo;
    // The seconds left at the end, within [min, max].
    qint64 leftMin, leftMax;
    bool fromReturn;
  };
  using enum Phase;
  const Case cases[] = {
      {"away for less than a break changes nothing",
       {{work, 600}, {away, 300}, {work, 100}},
       false,
       0,
       0,
       2600,
       2600,
       false},
      // The return is seen at the next read (every 30 s) and counted from the last input then.
      {"away during the countdown for a break's length: the next counts from the return",
       {{work, 600}, {away, 700}, {work, 100}},
       false,
       0,
       0,
       3500,
       3530,
       true},
      // One key pressed at the return, then reading: the count runs from that key, not from the read.
      {"the count runs from the return, not from when it was seen",
       {{work, 600}, {away, 700}, {work, 1}, {away, 59}},
       false,
       0,
       0,
       3541,
       3541,
       true},
      {"away past the due time for longer than a break: no break at the return",
       {{work, 3000}, {away, 1500}, {work, 100}},
       false,
       0,
       0,
       3500,
       3505,
       true},
      {"a break due while away waits and comes when input resumes",
       {{work, 3500}, {away, 300}, {work, 10}},
       false,
       3801,
       3805,
       0,
       0,
       false},
      {"someone reading at the due time (idle under a minute) gets the break then",
       {{work, 3590}, {away, 20}},
       false,
       3600,
       3600,
       0,
       0,
       false},
      {"without an idle time the break comes by the clock",
       {{work, 3000}, {away, 1500}},
       true,
       3600,
       3600,
       0,
       0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    breakAt.reset();
    now = 0;
    idle.unknown = c.idleUnknown;
    idle.input();
    awaySchedule.start();
    clock.runDue();
    for (const auto& [phase, seconds] : c.timeline) walk(phase, seconds);
    if (c.breakFrom == 0) {
      EXPECT_FALSE(breakAt) << "a break started at " << *breakAt;
      EXPECT_GE(left, c.leftMin);
      EXPECT_LE(left, c.leftMax);
    } else {
      ASSERT_TRUE(breakAt);
      EXPECT_GE(*breakAt, c.breakFrom);
      EXPECT_LE(*breakAt, c.breakTo);
      EXPECT_EQ(count("break start"), 1);
    }
    EXPECT_EQ(awaySchedule.countsFromReturn(), c.fromReturn);
    EXPECT_EQ(count("away counted"), c.fromReturn ? 1 : 0);
    awaySchedule.stop();
  }
}

// The reminder card's "Delay" while a due break waits for the person: it comes at the new time.
TEST_F(AwayTest, ABreakPutOffWhileItWaitsComesAtItsNewTimeNotAtTheReturn) {
  awaySchedule.start();
  clock.runDue();
  walk(Phase::work, 3500);
  walk(Phase::away, 200);
  ASSERT_FALSE(breakAt) << "due while away: it waits";
  awaySchedule.delay(600s);
  walk(Phase::work, 10);
  EXPECT_FALSE(breakAt) << "put off, not shown at the return";
  walk(Phase::work, 600);
  ASSERT_TRUE(breakAt);
  EXPECT_EQ(*breakAt, 4200);
}

TEST_F(AwayTest, TimeAwayIsNotAskedOrCountedWhileHeldOrStopped) {
  awaySchedule.start();
  clock.runDue();
  walk(Phase::work, 100);
  const int readsWhileCounting = idle.reads;
  EXPECT_GE(readsWhileCounting, 3) << "asked every 30 s while counting";
  // A session holds the schedule: its own breaks are the session's.
  awaySchedule.setHeld(true);
  walk(Phase::away, 1000);
  EXPECT_EQ(idle.reads, readsWhileCounting);
  awaySchedule.setHeld(false);
  walk(Phase::work, 100);
  EXPECT_FALSE(awaySchedule.countsFromReturn()) << "an absence during a session is no break of the schedule's";
  awaySchedule.stop();
  const int readsWhenStopped = idle.reads;
  walk(Phase::away, 1000);
  EXPECT_EQ(idle.reads, readsWhenStopped);
}

TEST_F(AwayTest, ARestartForgetsTheReturnAndTheAbsence) {
  awaySchedule.start();
  clock.runDue();
  walk(Phase::work, 100);
  walk(Phase::away, 700);
  walk(Phase::work, 40);
  ASSERT_TRUE(awaySchedule.countsFromReturn());
  awaySchedule.start();
  EXPECT_FALSE(awaySchedule.countsFromReturn());
  // Away again but not for a break's length since the restart's last read.
  walk(Phase::away, 100);
  walk(Phase::work, 40);
  EXPECT_FALSE(awaySchedule.countsFromReturn());
}

// "· you were away" is for the count after an absence: a break taken by hand ends it.
TEST_F(AwayTest, ABreakTakenByHandForgetsTheAbsence) {
  awaySchedule.start();
  clock.runDue();
  walk(Phase::work, 100);
  walk(Phase::away, 700);
  walk(Phase::work, 40);
  ASSERT_TRUE(awaySchedule.countsFromReturn());
  awaySchedule.takeBreak();
  walk(Phase::work, 5);
  EXPECT_EQ(count("break start"), 1);
  EXPECT_FALSE(awaySchedule.countsFromReturn());
  EXPECT_EQ(left, kInterval - 5) << "counted from the break's end";
}

}  // namespace
}  // namespace norv::breaks
