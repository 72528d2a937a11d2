// A break due while the user is busy (Do Not Disturb, a full-screen window, a call), on
// the manual clock: it waits, comes announced within a minute of the cause's end, waits
// no longer than the limit, and nothing is asked far from a break.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <vector>

#include "breaks/BreakScheduler.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "shell/WindowManager.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeBusyDesktop.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;

constexpr int kInterval = 3600;
constexpr int kLead = int(IBreakScheduler::kReminderLeadSeconds);
constexpr int kAnnounce = int(BreakScheduler::kAnnounceLead.count());
constexpr int kLongest = int(std::chrono::seconds(IBreakScheduler::kLongestWait).count());

class BusyBreakTest : public ::testing::Test {
 protected:
  BusyBreakTest() {
    state.editSettings([](core::Settings& s) {
      s.breakSettings.isEnabled = true;
      s.breakSettings.intervalBetweenBreaksInSeconds = kInterval;
    });
    QObject::connect(&schedule, &IBreakScheduler::reminderDue, &context, [this] { reminders.push_back(now); });
    QObject::connect(&breaks, &IBreakManager::breakDidStart, &context, [this] { breakStarts.push_back(now); });
    schedule.start();
    clock.runDue();
  }
  // `n` seconds; `each` runs before each second, with the seconds since the count began.
  void walk(int n, const std::function<void(int)>& each = {}) {
    for (int i = 0; i < n; ++i) {
      if (each) each(now);
      // What happens within this second is of this second.
      ++now;
      clock.advance(1s);
      QCoreApplication::processEvents();
    }
  }

  core::ManualClock clock;
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  test::Journal journal;
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  test::FakeBusyDesktop desktop;
  BreakScheduler schedule{{state,
                           breaks,
                           windows,
                           clock,
                           clock,
                           nullptr,
                           {&desktop.doNotDisturb, &desktop.fullScreen, &desktop.call, &desktop.idleInhibit}}};
  QObject context;
  int now = 0;
  std::vector<int> reminders;
  std::vector<int> breakStarts;
};

// A film: a program keeping the session awake, which the full-screen switch covers too.
enum class Signal { doNotDisturb, fullScreen, call, film };

std::optional<bool>& on(test::FakeBusyDesktop& desktop, Signal signal) {
  switch (signal) {
    case Signal::doNotDisturb:
      return desktop.doNotDisturb.on;
    case Signal::fullScreen:
      return desktop.fullScreen.on;
    case Signal::call:
      return desktop.call.on;
    case Signal::film:
      return desktop.idleInhibit.on;
  }
  return desktop.call.on;
}

bool core::BreakSettings::*setting(Signal signal) {
  switch (signal) {
    case Signal::doNotDisturb:
      return &core::BreakSettings::waitsDuringDoNotDisturb;
    case Signal::fullScreen:
    case Signal::film:
      return &core::BreakSettings::waitsDuringFullScreen;
    case Signal::call:
      return &core::BreakSettings::waitsDuringCalls;
  }
  return &core::BreakSettings::waitsDuringCalls;
}

// The cause holds from before the reminder's lead until ten minutes after the break was due.
TEST_F(BusyBreakTest, ADueBreakWaitsForItsCauseAndComesAnnouncedWithinAMinuteOfItsEnd) {
  struct Case {
    const char* what;
    Signal signal;
    std::optional<bool> during;
    bool settingOn;
    bool waits;
  };
  const Case cases[] = {
      {"Do Not Disturb", Signal::doNotDisturb, true, true, true},
      {"a full-screen window", Signal::fullScreen, true, true, true},
      {"a call", Signal::call, true, true, true},
      {"Do Not Disturb, its setting off", Signal::doNotDisturb, true, false, false},
      {"a full-screen window, its setting off", Signal::fullScreen, true, false, false},
      {"a call, its setting off", Signal::call, true, false, false},
      {"a film (a program keeps the session awake)", Signal::film, true, true, true},
      {"a film, the full-screen setting off", Signal::film, true, false, false},
      {"a desktop that cannot tell", Signal::fullScreen, std::nullopt, true, false},
  };
  const int busyFrom = kInterval - kLead - 100;
  const int busyUntil = kInterval + 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.editSettings([&](core::Settings& s) { s.breakSettings.*setting(c.signal) = c.settingOn; });
    schedule.start();
    clock.runDue();
    now = 0;
    reminders.clear();
    breakStarts.clear();
    walk(busyUntil + 120, [&](int t) { on(desktop, c.signal) = (t >= busyFrom && t < busyUntil) ? c.during : false; });
    if (!c.waits) {
      EXPECT_EQ(reminders, std::vector<int>{kInterval - kLead});
      EXPECT_EQ(breakStarts, std::vector<int>{kInterval});
    } else {
      ASSERT_EQ(reminders.size(), 1u) << "no card while busy, one once free";
      ASSERT_EQ(breakStarts.size(), 1u);
      EXPECT_GE(reminders.front(), busyUntil);
      EXPECT_EQ(breakStarts.front() - reminders.front(), kAnnounce) << "the card comes first";
      EXPECT_LE(breakStarts.front() - busyUntil, 60) << "within a minute of the cause's end";
    }
    state.editSettings([&](core::Settings& s) { s.breakSettings.*setting(c.signal) = true; });
  }
}

TEST_F(BusyBreakTest, BusyOnlyAtTheLeadTheCardComesWhenTheBreakIsDue) {
  walk(kInterval + 60, [&](int t) { desktop.call.on = t >= kInterval - kLead - 10 && t < kInterval - 30; });
  EXPECT_EQ(reminders, std::vector<int>{kInterval}) << "the card left out at the lead comes before the break";
  EXPECT_EQ(breakStarts, std::vector<int>{kInterval + kAnnounce});
}

// Busy for good: the break comes announced at the limit, counted from the first wait,
// also when the user was free for a moment (the card came) and busy again at its end.
TEST_F(BusyBreakTest, ABreakWaitsNoLongerThanTheLimit) {
  desktop.fullScreen.on = true;
  walk(kInterval + 600);
  desktop.fullScreen.on = false;
  walk(20);
  ASSERT_EQ(reminders.size(), 1u) << "free for a moment: the card came";
  desktop.fullScreen.on = true;
  walk(kLongest);
  ASSERT_EQ(reminders.size(), 2u);
  ASSERT_EQ(breakStarts.size(), 1u);
  EXPECT_LE(reminders.back(), kInterval + kLongest + int(BreakScheduler::kBusyPoll.count()));
  EXPECT_GE(reminders.back(), kInterval + kLongest - 1);
  EXPECT_EQ(breakStarts.front() - reminders.back(), kAnnounce) << "busy at its end, it came all the same";
}

// The user turns the cause's switch off while a break waits for it: it comes, announced, as if the cause ended.
TEST_F(BusyBreakTest, TurningTheCauseOffWhileABreakWaitsBringsItAnnounced) {
  desktop.call.on = true;
  walk(kInterval + 300);
  ASSERT_TRUE(schedule.breakWaitsForUser());
  state.editSettings([](core::Settings& s) { s.breakSettings.waitsDuringCalls = false; });
  walk(int(BreakScheduler::kBusyPoll.count()) + kAnnounce + 1);
  ASSERT_EQ(reminders.size(), 1u);
  ASSERT_EQ(breakStarts.size(), 1u);
  EXPECT_EQ(breakStarts.front() - reminders.front(), kAnnounce);
  EXPECT_FALSE(schedule.breakWaitsForUser());
}

// Asked at the lead and when due, then every kBusyPoll while a break waits; never far from a break.
TEST_F(BusyBreakTest, NothingIsAskedFarFromABreak) {
  walk(kInterval - kLead - 1);
  EXPECT_EQ(desktop.reads(), 0);
  walk(1);
  // A film is asked twice: a full-screen window, then a program keeping the session awake.
  EXPECT_EQ(desktop.reads(), 4) << "each source once at the lead";
  desktop.doNotDisturb.on = true;
  walk(kLead);
  const int atDue = desktop.reads();
  walk(300);
  EXPECT_LE(desktop.reads() - atDue, 300 / int(BreakScheduler::kBusyPoll.count()) + 1);
  EXPECT_GE(desktop.reads() - atDue, 300 / int(BreakScheduler::kBusyPoll.count()) - 1);
  desktop.doNotDisturb.on = false;
  walk(60);
  ASSERT_EQ(breakStarts.size(), 1u);
  const int afterBreak = desktop.reads();
  walk(kInterval - kLead - 60);
  EXPECT_EQ(desktop.reads(), afterBreak) << "the next count asks nothing until its break nears";
}

// The card's choices still hold for a break that waited: "Delay" puts it off as ever, "Skip" skips it.
TEST_F(BusyBreakTest, TheCardOfAWaitedBreakDelaysAndSkipsAsEver) {
  struct Case {
    const char* what;
    std::function<void(BreakScheduler&)> choose;
    std::vector<int> breaksAfterCard;
  };
  const Case cases[] = {
      {"nothing", [](auto&) {}, {kAnnounce}},
      {"delay", [](auto& s) { s.delay(600s); }, {kAnnounce + 600}},
      {"skip", [](auto& s) { s.start(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    schedule.start();
    clock.runDue();
    now = 0;
    reminders.clear();
    breakStarts.clear();
    desktop.call.on = true;
    walk(kInterval + 100);
    desktop.call.on = false;
    walk(int(BreakScheduler::kBusyPoll.count()) + 1);
    ASSERT_EQ(reminders.size(), 1u);
    const int card = reminders.front();
    c.choose(schedule);
    clock.runDue();
    walk(kAnnounce + 700);
    std::vector<int> after;
    for (int at : breakStarts) after.push_back(at - card);
    EXPECT_EQ(after, c.breaksAfterCard);
  }
}

}  // namespace
}  // namespace norv::breaks
