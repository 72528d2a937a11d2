// The reminder card over the real break schedule and window registry on the manual clock.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "breaks/BreakReminderPresenter.h"
#include "breaks/BreakScheduler.h"
#include "breaks/views/BreakReminderView.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/support/EnglishPlurals.h"
#include "tests/support/FakeBreaks.h"
#include "tests/ui/KitTesting.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;

// The cases pin the rounding: above 60 seconds the minutes are rounded up, so 61 and 119 both read
// "2 minutes" and 601 reads "11 minutes". At 60 and below the seconds are shown as they are, in
// the singular only at 1, by the English plural rules loaded on the next line.
TEST(BreakReminderText, MinutesRoundedUpAboveAMinuteThenSeconds) {
  test::EnglishPlurals english;
  const std::vector<std::pair<qint64, QString>> cases{
      {120, "2 minutes"}, {61, "2 minutes"}, {119, "2 minutes"}, {60, "60 seconds"},
      {45, "45 seconds"}, {1, "1 second"},   {0, "0 seconds"},   {601, "11 minutes"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(BreakReminderViewModel::remainingTimeText(seconds), text);
}

// The real scheduler and presenter are wired together over a fake break manager and a ManualClock,
// so every second is stepped by hand and the card is found through the WindowManager.
class BreakReminderCard : public ::testing::Test {
 protected:
  test::EnglishPlurals english;
  // A twenty-minute interval: the card opens at 1080 seconds elapsed, with 120 seconds left, which
  // reads as "2 minutes".
  static constexpr qint64 kInterval = 1200;

  void SetUp() override {
    // Breaks are switched on and the interval is set before start, so the first count already uses
    // them.
    state.editSettings([](core::Settings& s) {
      s.breakSettings.isEnabled = true;
      s.breakSettings.intervalBetweenBreaksInSeconds = kInterval;
    });
    schedule.start();
    // Fires the first tick at once. The slots are connected only after it, so `last` stays -1
    // until the next second is counted.
    clock.runDue();
    connect();
  }
  void TearDown() override {
    // Closes every window and drops the appearance override, so the next test starts with no card
    // and the default look.
    windows.closeAll();
    ui::Theme::instance().setAppearanceOverride(std::nullopt);
  }
  void connect() {
    // The seconds since the schedule started counting.
    QObject::connect(&schedule, &IBreakScheduler::secondsLeftChanged, &context,
                     [this](qint64 left) { last = kInterval - left; });
    // As the composition root wires them.
    QObject::connect(&schedule, &IBreakScheduler::reminderDue, &presenter, &IBreakReminderPresenter::showBreakReminder);
    // Counts how many times the presenter asks for a break; no break manager is reached through
    // this path.
    QObject::connect(&presenter, &IBreakReminderPresenter::startBreakRequested, &context, [this] { ++startRequests; });
  }
  void seconds(int n) {
    // Events are processed after each second, so queued signals, card updates and animations land
    // before the next tick.
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      QCoreApplication::processEvents();
    }
  }
  // Waits on the schedule's own reading rather than on a number of ticks, and stops at the first
  // tick that reports at least `e`.
  void untilElapsed(qint64 e) {
    while (last < e) seconds(1);
  }
  BreakReminderView* card() const {
    // A closed reminder window yields null, which the tests use to see that the card has gone.
    auto* window = windows.getWindow(shell::Windows::breakReminder);
    return window ? window->findChild<BreakReminderView*>() : nullptr;
  }
  QAbstractButton* button(const QString& title) const {
    // Buttons are matched by their visible text; if no title matches, the result is null.
    for (auto* b : card()->actionButtons())
      if (b->text() == title) return b;
    return nullptr;
  }

  core::ManualClock clock;
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  test::Journal journal;
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  BreakScheduler schedule{{state, breaks, windows, clock, clock}};
  BreakReminderPresenter presenter{{windows, schedule, clock}};
  QObject context;
  // -1 means that no count has been seen since the last reset.
  qint64 last = -1;
  int startRequests = 0;
};

TEST_F(BreakReminderCard, OpensTwoMinutesAheadAtTheTopRightAndCountsDown) {
  // At 1079 seconds there is still no card; it appears on the very tick that leaves 120 seconds.
  untilElapsed(1079);
  EXPECT_EQ(card(), nullptr);
  untilElapsed(1080);
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->sentence(), "The break will start in 2 minutes.");
  // Half a second lets the slide-in finish before geometry and opacity are read.
  clock.advance(500ms);  // the slide-in
  auto* window = windows.getWindow(shell::Windows::breakReminder);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window->geometry().right(), screen.right() - 12);
  // `bottom()` is inclusive, so adding 1 puts the card's lower edge 172 pixels below the top of
  // the screen.
  EXPECT_EQ(window->geometry().bottom() + 1, screen.top() + 172);
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
  EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating)) << "the card takes the keyboard from the user";
  untilElapsed(1139);
  EXPECT_EQ(card()->sentence(), "The break will start in 2 minutes.");  // 61 s left
  untilElapsed(1140);
  EXPECT_EQ(card()->sentence(), "The break will start in 60 seconds.");
  untilElapsed(1155);
  EXPECT_EQ(card()->sentence(), "The break will start in 45 seconds.");
}

// Under GNOME Shell the top right is the top bar and a maximised window's close button: the card
// stands at the bottom right of the work area there.
TEST_F(BreakReminderCard, UnderGnomeShellTheCardStandsAtTheBottomRight) {
  windows.closeAll();
  // Handed "GNOME" as its desktop, the presenter places the card against the available geometry's
  // bottom instead of the screen's top.
  BreakReminderPresenter gnome{{windows, schedule, clock, QStringLiteral("GNOME")}};
  gnome.showBreakReminder();
  ASSERT_NE(card(), nullptr);
  clock.advance(500ms);  // the slide-in
  auto* window = windows.getWindow(shell::Windows::breakReminder);
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(window->geometry().right(), screen->geometry().right() - 12);
  EXPECT_EQ(window->geometry().bottom(), screen->availableGeometry().bottom() - 12);
  EXPECT_GT(window->geometry().top(), screen->geometry().center().y()) << "nowhere near a title bar's buttons";
}

TEST_F(BreakReminderCard, EachChoiceActsOnTheTimerAndClosesTheCard) {
  struct Case {
    QString title;
    // Start now leaves the timer running (1101) and asks for one break. Delay takes 600 off the
    // elapsed time (1101 - 600 = 501). Skip counts from zero, so the next tick reads 1.
    qint64 elapsedAfterClose;  // what the next tick reads
    int startRequests;
  };
  // The card opens at 1080; the choice is made at 1100.
  const std::vector<Case> cases{
      {"Start now", 1101, 1},
      {"Delay by 10 minutes", 1101 - 600, 0},
      {"Skip break", 1, 0},
  };
  for (const Case& c : cases) {
    // Each case restarts the schedule and clears the counters, so nothing carries over from the
    // previous choice.
    schedule.start();
    clock.runDue();
    last = -1;
    startRequests = 0;
    untilElapsed(1100);
    ASSERT_NE(card(), nullptr) << c.title.toStdString();
    button(c.title)->click();
    // 400 ms lets the closing animation end before the window is checked.
    clock.advance(400ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(windows.isOpen(shell::Windows::breakReminder)) << c.title.toStdString();
    seconds(1);
    EXPECT_EQ(last, c.elapsedAfterClose) << c.title.toStdString();
    EXPECT_EQ(startRequests, c.startRequests) << c.title.toStdString();
  }
}

TEST_F(BreakReminderCard, DelayingBringsTheNextCardTenMinutesLater) {
  untilElapsed(1100);
  button("Delay by 10 minutes")->click();
  clock.advance(400ms);
  // The clock since the start reads 1100.4 s: the next card comes at 28:00.
  int waited = 0;
  while (!card()) {
    seconds(1);
    ++waited;
  }
  // 1680 is the card's opening time of 1080 plus the 600-second delay.
  EXPECT_EQ(1100 + waited, 28 * 60);
}

// Breaks paused or switched off, or a session started, while the card counts: no break comes, and
// neither does a card frozen on its last second.
TEST_F(BreakReminderCard, TheCardGoesWhenTheScheduleStops) {
  untilElapsed(1100);
  ASSERT_NE(card(), nullptr);
  // The card is open at 1100. Stopping closes it, and the 200 seconds that follow pass the old due
  // time of 1200 with no break in the journal.
  schedule.stop();
  clock.advance(400ms);
  QCoreApplication::processEvents();
  EXPECT_FALSE(windows.isOpen(shell::Windows::breakReminder));
  seconds(200);
  EXPECT_EQ(journal, test::Journal{}) << "no break";
}

TEST_F(BreakReminderCard, TheCloseButtonClosesTheCardAndLeavesTheTimerAlone) {
  untilElapsed(1100);
  card()->closeButton()->click();
  clock.advance(400ms);
  QCoreApplication::processEvents();
  EXPECT_FALSE(windows.isOpen(shell::Windows::breakReminder));
  seconds(1);
  // The same reading as with no choice made: the close button leaves the count untouched.
  EXPECT_EQ(last, 1101);
}

// The card as its window shows it on the desktop, in both looks: every text of it
// reads on the card, in the kit's font, and the whole card fits its window. The
// card's colours are its own: the test leaves the process's palette as it is.
TEST_F(BreakReminderCard, ItsWindowReadsInBothLooks) {
  for (const auto appearance : {ui::Appearance::Light, ui::Appearance::Dark}) {
    SCOPED_TRACE(test::appearanceName(appearance));
    ui::Theme::instance().setAppearanceOverride(appearance);
    // The schedule is restarted for each look, so the card reopens at 1080 already in that
    // appearance.
    windows.closeAll();
    schedule.start();
    clock.runDue();
    last = -1;
    untilElapsed(1080);
    clock.advance(500ms);  // slid in
    auto* window = windows.getWindow(shell::Windows::breakReminder);
    ASSERT_NE(window, nullptr);
    // A backdrop colour for each look, over which the window is rendered.
    const QColor desktop = appearance == ui::Appearance::Dark ? QColor(0x30, 0x34, 0x3A) : QColor(0xD8, 0xDC, 0xE2);
    const QImage image = test::renderWindowToPng(
        *window, std::string("break_reminder_window_") + test::appearanceName(appearance), desktop);
    EXPECT_TRUE(window->rect().contains(card()->card()->geometry().translated(card()->pos())))
        << "the card fits its window";
    for (QLabel* label : card()->findChildren<QLabel*>()) {
      // Skips labels with no text and labels that show a pixmap, whose cache key is nonzero; only
      // the remaining text is measured.
      if (label->text().isEmpty() || label->pixmap().cacheKey() != 0) continue;
      const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
      // 4.5 is the usual minimum contrast ratio for body text.
      EXPECT_GE(test::inkContrast(image, area, ui::backgroundAccentColor()), 4.5) << label->text().toStdString();
    }
    // An empty string means that no widget in the window uses a font outside the kit.
    EXPECT_EQ(test::widgetsOutsideKitFont(*window), "");
  }
}

TEST(BreakReminderViewModelAlone, AChoiceWithoutAWindowStillActsOnTheSchedule) {
  core::ManualClock clock;
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  test::Journal journal;
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  BreakScheduler schedule{{state, breaks, windows, clock, clock}};
  int requested = 0;
  QObject context;
  schedule.start();
  // 100 seconds are counted first, so that a reset by the skip can be seen.
  clock.advance(100s);
  BreakReminderViewModel model({windows, schedule, clock});
  QObject::connect(&model, &BreakReminderViewModel::startBreakRequested, &context, [&] { ++requested; });
  model.startBreakNow();
  model.skipBreak();
  // startBreakNow asks once; the skip that follows asks for nothing.
  EXPECT_EQ(requested, 1);
  qint64 left = -1;
  QObject::connect(&schedule, &IBreakScheduler::secondsLeftChanged, &context, [&](qint64 s) { left = s; });
  clock.advance(1s);
  // After the skip the count started again from zero, so the next second reads the full interval
  // minus 1.
  EXPECT_EQ(left, state.settings().breakSettings.intervalBetweenBreaksInSeconds - 1)
      << "skipped: counting from zero again";
}

}  // namespace
}  // namespace norv::breaks
