// The break schedule on the manual clock: the reminder at its lead, the break when
// due, the next interval counted from the break's end, and the requests of the
// others (stop, delay, hold through a session, the switch in the settings).

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "breaks/BreakScheduler.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "shell/WindowManager.h"
#include "tests/support/FakeBreaks.h"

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

}  // namespace
}  // namespace norv::breaks
