#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPalette>

#include "core/time/ManualClock.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

using namespace std::chrono_literals;
using norv::core::ManualClock;
using norv::shell::formatRemainingTime;
using norv::shell::RemainingTimeCountdown;
using norv::shell::RemainingTimeCountdownPanelView;

namespace {

TEST(RemainingTime, OneFormatFromWhatIsLeftWholeSecondsRoundedUp) {
  // The form follows what is left, never the length started from: a session resumed with
  // 50 minutes left reads as one started with 50 minutes.
  struct Case {
    double left;
    const char* text;
  };
  for (const Case& c : {Case{5400, "01:30:00"}, Case{3599, "59:59"}, Case{3599.2, "01:00:00"}, Case{2700, "45:00"},
                        Case{2699.001, "45:00"}, Case{2699, "44:59"}, Case{0.4, "00:01"}, Case{0, "00:00"},
                        Case{-3, "00:00"}, Case{36000, "10:00:00"}}) {
    EXPECT_EQ(formatRemainingTime(norv::shell::wholeSecondsLeft(c.left)), c.text) << c.left;
  }
  // In the locale's own digits where it has them.
  for (const auto& [locale, text] :
       {std::pair{"ar_EG", "\u0664\u0665:\u0660\u0660"}, std::pair{"ar_MA", "45:00"}, std::pair{"ja_JP", "45:00"}}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    EXPECT_EQ(formatRemainingTime(2700), QString::fromUtf8(text)) << locale;
  }
  QLocale::setDefault(QLocale::c());
  // Woken at the moment the shown second changes.
  EXPECT_EQ(norv::shell::untilShownSecondChanges(2699.25), 250ms);
  EXPECT_EQ(norv::shell::untilShownSecondChanges(2699), 1000ms);
  EXPECT_EQ(norv::shell::untilShownSecondChanges(0), 1000ms);
}

TEST(RemainingTime, ACountdownOnAClockAgreesWithEveryReadingOfTheSameEnd) {
  ManualClock clock;
  const auto end = clock.wallNow() + 3600s + 300ms;
  const auto left = [&] { return std::chrono::duration<double>(end - clock.wallNow()).count(); };
  RemainingTimeCountdown countdown(left, 3600, clock);
  std::vector<int> values;
  QObject::connect(&countdown, &RemainingTimeCountdown::remainingTimeChanged, &countdown,
                   [&](int s) { values.push_back(s); });
  EXPECT_EQ(countdown.text(), "01:00:01");
  // At every moment the countdown shows what a fresh reading of the clock gives.
  for (int step = 0; step < 40; ++step) {
    clock.advance(137ms);
    EXPECT_EQ(countdown.text(), formatRemainingTime(norv::shell::wholeSecondsLeft(left())))
        << "after " << (step + 1) * 137 << " ms";
  }
  EXPECT_EQ(values.front(), 3600);
  // To the end, then no more wake-ups.
  clock.advance(2h);
  EXPECT_EQ(countdown.text(), "00:00");
  EXPECT_EQ(values.back(), 0);
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(RemainingTime, CountsDownOnceASecondAndStopsAtZero) {
  ManualClock clock;
  RemainingTimeCountdown countdown(2, 2, clock);
  std::vector<int> values;
  QObject::connect(&countdown, &RemainingTimeCountdown::remainingTimeChanged, &countdown,
                   [&](int s) { values.push_back(s); });
  clock.advance(10s);
  EXPECT_EQ(values, (std::vector<int>{1, 0}));
  EXPECT_EQ(countdown.text(), "00:00");
  // Nothing left to count: no timer keeps waking the app.
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(RemainingTime, TheViewShowsTheLabelAndTheCountdown) {
  ManualClock clock;
  norv::ui::installKit(*qApp);
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    RemainingTimeCountdownPanelView view(norv::shell::kBreakEndsIn, 5400, 5400, clock);
    EXPECT_EQ(view.caption(), "Break ends in");
    EXPECT_EQ(view.countdownText(), "01:30:00");
    clock.advance(1801s);
    EXPECT_EQ(view.countdownText(), "59:59");
    // The countdown panel draws white text on black.
    QPalette palette = view.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    view.setPalette(palette);
    const bool dark = appearance == norv::ui::Appearance::Dark;
    norv::test::renderToPng(view, dark ? "app-countdown-dark" : "app-countdown-light", QSize(240, 24), Qt::black);
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

// Squeezed narrower than its text (the panel as wide as the screen allows), the caption ends in an
// ellipsis and the countdown keeps every digit; with room, nothing is cut.
TEST(RemainingTime, ASqueezedViewCutsTheCaptionShortNeverTheCountdown) {
  ManualClock clock;
  RemainingTimeCountdownPanelView view(norv::shell::kSessionEndsIn, 45 * 60, 45 * 60, clock);
  norv::test::renderToPng(view, "app-countdown-roomy", {}, Qt::black);
  EXPECT_EQ(view.shownCaption(), view.caption());
  const auto* countdown = view.findChildren<QLabel*>().back();
  ASSERT_EQ(countdown->text(), view.countdownText());
  const int countdownWidth = countdown->width();

  norv::test::renderToPng(view, "app-countdown-squeezed", QSize(view.sizeHint().width() / 2, 24), Qt::black);
  EXPECT_TRUE(view.shownCaption().endsWith(QChar(0x2026))) << view.shownCaption().toStdString();
  EXPECT_LT(view.shownCaption().size(), view.caption().size());
  EXPECT_EQ(view.caption(), "Session ends in") << "the whole caption for a screen reader";
  EXPECT_EQ(countdown->width(), countdownWidth);
  EXPECT_LE(countdown->geometry().right(), view.width() - 1);
}

}  // namespace
