/*
 * Checks the shell's named colour and image assets and the remaining-time countdown. Every listed
 * asset must load, and an unknown name must end the process with a message naming it. The
 * countdown tests move a ManualClock by hand: formatting against the starting length, ticking once
 * a second to zero, and the panel view's text and rendering in both looks.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "core/time/ManualClock.h"
#include "shell/assets/Assets.h"
#include "shell/views/RemainingTimeCountdownPanelView.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

using namespace std::chrono_literals;
using norv::core::ManualClock;
using norv::shell::formatRemainingTime;
using norv::shell::RemainingTimeCountdown;
using norv::shell::RemainingTimeCountdownPanelView;

namespace {

TEST(Assets, EveryNamedColourAndImageResolves) {
  for (const auto& colour : norv::shell::NorvAsset::allColors())
    EXPECT_TRUE(colour.color().isValid()) << colour.name.toStdString();
  for (const auto& image : norv::shell::NorvAsset::allImages()) {
    EXPECT_FALSE(image.image(QSize(32, 32)).isNull()) << image.name.toStdString();
    EXPECT_FALSE(image.icon().isNull()) << image.name.toStdString();
  }
}

TEST(AssetsDeathTest, AMissingAssetStopsWithItsName) {
  // The threadsafe style re-runs the test binary for the dying child rather than forking a process
  // that may already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(norv::shell::NorvColors{QStringLiteral("Teal")}.color(), "Unable to load color asset named Teal\\.");
  EXPECT_DEATH(norv::shell::NorvImages{QStringLiteral("moon")}.image(QSize(8, 8)),
               "Unable to load image asset named moon\\.");
}

TEST(RemainingTime, FormatFollowsTheLengthTheCountdownStartedFrom) {
  struct Case {
    int remaining;
    int duration;
    const char* text;
  };
  // The starting length picks the format: 5400 and 3600 seconds show hours, even once remaining
  // drops below an hour (3599 gives 00:59:59), while 3599 and 2700 show only minutes and seconds.
  for (const Case& c : {Case{5400, 5400, "01:30:00"}, Case{5400 - 1801, 5400, "00:59:59"}, Case{2700, 2700, "45:00"},
                        Case{2699, 2700, "44:59"}, Case{3000, 3000, "50:00"}, Case{0, 5400, "00:00:00"},
                        Case{0, 60, "00:00"}, Case{3600, 3600, "01:00:00"}, Case{3599, 3599, "59:59"}}) {
    EXPECT_EQ(formatRemainingTime(c.remaining, c.duration), c.text) << c.remaining << "/" << c.duration;
  }
}

TEST(RemainingTime, CountsDownOnceASecondAndStopsAtZero) {
  ManualClock clock;
  // Starting at 2 seconds, advancing 10 seconds emits 1 and then 0 and nothing further.
  RemainingTimeCountdown countdown(2, 2, clock);
  std::vector<int> values;
  QObject::connect(&countdown, &RemainingTimeCountdown::remainingTimeChanged, [&](int s) { values.push_back(s); });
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
    RemainingTimeCountdownPanelView view(5400, 5400, clock);
    EXPECT_EQ(view.countdownText(), "01:30:00");
    // 5400 minus 1801 leaves 3599 seconds, still shown with hours because the countdown started
    // above an hour.
    clock.advance(1801s);
    EXPECT_EQ(view.countdownText(), "00:59:59");
    // The countdown panel draws white text on black.
    QPalette palette = view.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    view.setPalette(palette);
    const bool dark = appearance == norv::ui::Appearance::Dark;
    norv::test::renderToPng(view, dark ? "app-countdown-dark" : "app-countdown-light", QSize(240, 24), Qt::black);
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

}  // namespace
