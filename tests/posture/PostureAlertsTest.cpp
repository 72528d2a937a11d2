/*
 * Tests the posture decision rule and the two managers that act on it. postureDecision maps a mode
 * and a score to an action through per-mode thresholds. applyPostureDecisionRule carries that
 * action out on PostureAlertManager, which shows a notification or a full-screen blocking window,
 * keeping alerts ten seconds apart. PostureReminderManager sends a reminder every interval counted
 * from start. The fixture passes the same ManualClock twice, so advancing it both moves time
 * forward and fires due timers.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include "core/time/ManualClock.h"
#include "posture/PostureAlertManager.h"
#include "posture/PostureDecision.h"
#include "posture/PostureReminderManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/ui/KitTesting.h"

namespace norv::posture {
namespace {

using namespace std::chrono_literals;
using core::PostureMonitoringMode;

TEST(PostureDecisionTest, ThresholdsOfEachMode) {
  struct Case {
    PostureMonitoringMode mode;
    float score;
    PostureAction action;
  } cases[] = {
      {PostureMonitoringMode::simple, 0.2f, PostureAction::alert},
      {PostureMonitoringMode::simple, 0.21f, PostureAction::none},
      {PostureMonitoringMode::medium, 0.5f, PostureAction::alert},
      {PostureMonitoringMode::medium, 0.51f, PostureAction::none},
      {PostureMonitoringMode::strict, 0.5f, PostureAction::showBlockingWindow},
      {PostureMonitoringMode::strict, 0.51f, PostureAction::closeBlockingWindow},
      {PostureMonitoringMode::strict, 1.0f, PostureAction::closeBlockingWindow},
      {PostureMonitoringMode::reminder, 0.0f, PostureAction::none},
  };
  // A score at or below a mode's threshold counts as poor: 0.2 alerts in simple mode and 0.21 does
  // not. Medium's limit is 0.5. Strict opens the window at 0.5 and closes it above that. Reminder
  // mode never acts on a score.
  for (const auto& c : cases)
    EXPECT_EQ(postureDecision(c.mode, c.score), c.action) << core::rawValue(c.mode) << " " << c.score;
}

struct PostureAlertsTest : ::testing::Test {
  core::ManualClock clock;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter reports;
  shell::UserNotifications notifications{notifier, reports};
  shell::WindowManager windows;
  QScreen* screen = QGuiApplication::primaryScreen();
  // The lambda reads screen at each call, so a test that sets screen to null is seen after
  // construction.
  PostureAlertManager alerts{windows, notifications, clock, clock, [this] { return screen; }};

  // runTask drives the coroutine to completion, so its effects and exceptions are visible when
  // score returns.
  void score(PostureMonitoringMode mode, float value) { test::runTask(applyPostureDecisionRule(mode, value, alerts)); }
  bool windowOpen() const { return alerts.isBlockingWindowOpen(); }
};

TEST_F(PostureAlertsTest, NotificationsKeepTenSecondsApart) {
  score(PostureMonitoringMode::medium, 0.3f);
  clock.advance(5s);
  score(PostureMonitoringMode::medium, 0.3f);  // within the cooldown
  clock.advance(5s);
  // Exactly 10 s after the first banner the cooldown has passed, so the boundary counts as
  // elapsed.
  score(PostureMonitoringMode::medium, 0.4f);  // ten seconds after the first
  score(PostureMonitoringMode::medium, 0.9f);  // good posture: nothing
  // Banners went out at 0 s and 10 s; the one at 5 s fell inside the cooldown.
  ASSERT_EQ(notifier.banners.size(), 2u);
  EXPECT_EQ(notifier.banners[0].title, "Poor posture detected");
  EXPECT_EQ(notifier.banners[0].body, "Sit up straight and adjust your posture.");
}

TEST_F(PostureAlertsTest, AFailedNotificationIsThrownAndStillStartsTheCooldown) {
  notifier.status = ports::NotificationAuthorizationStatus::denied;
  EXPECT_THROW(score(PostureMonitoringMode::simple, 0.1f), ports::UserNotificationError);
  notifier.status = ports::NotificationAuthorizationStatus::authorized;
  // A failed notification still starts the cooldown, so 9 s later nothing is shown, and at 10 s
  // one banner goes out.
  clock.advance(9s);
  score(PostureMonitoringMode::simple, 0.1f);
  EXPECT_TRUE(notifier.banners.empty());
  clock.advance(1s);
  score(PostureMonitoringMode::simple, 0.1f);
  EXPECT_EQ(notifier.banners.size(), 1u);
}

TEST_F(PostureAlertsTest, StrictModeKeepsOneWindowUntilThePostureImproves) {
  score(PostureMonitoringMode::strict, 0.5f);
  ASSERT_TRUE(windowOpen());
  auto* window = windows.getWindow(PostureAlertManager::kPostureMonitoringBlockingWindowId);
  EXPECT_EQ(window->geometry(), screen->geometry());
  clock.advance(3s);
  // Still poor but within the cooldown: the open window is kept, not replaced.
  score(PostureMonitoringMode::strict, 0.2f);
  EXPECT_EQ(windows.windows().size(), 1u);
  EXPECT_EQ(windows.getWindow(PostureAlertManager::kPostureMonitoringBlockingWindowId), window);
  // 0.6 is above strict's 0.5 threshold, so the window closes.
  score(PostureMonitoringMode::strict, 0.6f);
  EXPECT_FALSE(windowOpen());
  clock.advance(6s);  // 9 seconds after it opened: the cooldown holds it back
  score(PostureMonitoringMode::strict, 0.1f);
  EXPECT_FALSE(windowOpen());
  clock.advance(1s);
  score(PostureMonitoringMode::strict, 0.1f);
  EXPECT_TRUE(windowOpen());
  EXPECT_TRUE(notifier.banners.empty());
}

TEST_F(PostureAlertsTest, TheWindowClosesAfterThirtySecondsWithoutAScore) {
  score(PostureMonitoringMode::strict, 0.1f);
  clock.advance(20s);
  score(PostureMonitoringMode::strict, 0.1f);  // still poor: a new deadline
  // The close counts 30 s from the last score: opened at 0 s, renewed at 20 s, still open at 49 s,
  // closed at 50 s.
  clock.advance(29s);
  EXPECT_TRUE(windowOpen());
  clock.advance(1s);
  EXPECT_FALSE(windowOpen());
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

// The window has no controls: only better posture (or the safety close) ends it.
TEST_F(PostureAlertsTest, EscapeDoesNotCloseTheWindow) {
  score(PostureMonitoringMode::strict, 0.1f);
  auto* window = windows.getWindow(PostureAlertManager::kPostureMonitoringBlockingWindowId);
  ASSERT_NE(window, nullptr);
  // The window must be active for the key press to reach it.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(windowOpen());
  score(PostureMonitoringMode::strict, 0.9f);
  EXPECT_FALSE(windowOpen());
  EXPECT_EQ(clock.pendingTimers(), 0u);  // nor does its deadline linger
}

TEST_F(PostureAlertsTest, NoScreenNoWindow) {
  // With no screen, no window opens and the attempt takes no cooldown, so the next score at the
  // same time opens one.
  screen = nullptr;
  score(PostureMonitoringMode::strict, 0.1f);
  EXPECT_FALSE(windowOpen());
  screen = QGuiApplication::primaryScreen();
  score(PostureMonitoringMode::strict, 0.1f);  // the refused attempt took no cooldown
  EXPECT_TRUE(windowOpen());
}

// The window as strict mode opens it over the screen, in both looks: black to every
// edge, white text in the kit's font.
TEST_F(PostureAlertsTest, TheBlockingWindowInBothLooks) {
  for (const auto appearance : {ui::Appearance::Light, ui::Appearance::Dark}) {
    // Forces each look in turn; the override is reset after the loop.
    ui::Theme::instance().setAppearanceOverride(appearance);
    score(PostureMonitoringMode::strict, 0.1f);
    auto* window = windows.getWindow(PostureAlertManager::kPostureMonitoringBlockingWindowId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), screen->geometry());
    const auto image = test::renderWindowToPng(
        *window, std::string("posture_blocking_window_") + test::appearanceName(appearance), Qt::magenta);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 5, image.height() - 5), QColor(Qt::black));
    EXPECT_GE(test::inkContrast(image, Qt::black), 15.0) << "white text";
    EXPECT_EQ(test::widgetsOutsideKitFont(*window), "");
    // Closing the window and waiting out the cooldown lets the next look's score open a new
    // window.
    score(PostureMonitoringMode::strict, 0.9f);
    clock.advance(PostureAlertManager::kCooldownBetweenAlerts);
  }
  ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

struct PostureReminderTest : PostureAlertsTest {
  // Shares the fixture's clock and notifications, so reminders land in the same notifier.
  PostureReminderManager reminder{clock, notifications};
  core::PostureMonitoringSettings settings(std::int64_t interval) {
    core::PostureMonitoringSettings s;
    s.mode = PostureMonitoringMode::reminder;
    s.reminderIntervalInSeconds = interval;
    return s;
  }
};

TEST_F(PostureReminderTest, ARemindEveryIntervalCountedFromTheStart) {
  struct Case {
    std::int64_t interval;
    int seconds;
    std::size_t banners;
  } cases[] = {{1800, 1799, 0}, {1800, 1800, 1}, {1800, 3600, 2}, {3, 10, 3}, {1, 4, 4}, {0, 3, 3}, {-5, 2, 2}};
  // One banner per full interval since start: 1800 s gives none at 1799 s and two at 3600 s. An
  // interval of 0 or below acts as one second, so 0 over 3 s gives 3.
  for (const auto& c : cases) {
    notifier.banners.clear();
    reminder.start(settings(c.interval));
    clock.advance(std::chrono::seconds(c.seconds));
    EXPECT_EQ(notifier.banners.size(), c.banners) << c.interval << " over " << c.seconds;
    // Stopping between cases keeps one case's timer from firing in the next.
    reminder.stop();
  }
  ASSERT_FALSE(notifier.banners.empty());
  EXPECT_EQ(notifier.banners[0].title, "Mind your posture");
  EXPECT_EQ(notifier.banners[0].body, "Sit up straight and adjust your posture.");
}

TEST_F(PostureReminderTest, StopKeepsTheCountAndStartClearsIt) {
  reminder.start(settings(10));
  clock.advance(7s);
  reminder.stop();
  clock.advance(60s);
  // After stop, the count stays at 7 and no banner comes during the following minute.
  EXPECT_EQ(reminder.elapsedSeconds(), 7);
  EXPECT_TRUE(notifier.banners.empty());
  // Start resets the count, so the first reminder comes 10 s after this start.
  reminder.start(settings(10));
  EXPECT_EQ(reminder.elapsedSeconds(), 0);
  clock.advance(9s);
  EXPECT_TRUE(notifier.banners.empty());
  notifier.status = ports::NotificationAuthorizationStatus::denied;  // a failed reminder is dropped
  clock.advance(1s);
  notifier.status = ports::NotificationAuthorizationStatus::authorized;
  // The dropped reminder still restarts the interval, so the next one comes 10 s later, for one
  // banner in all.
  clock.advance(10s);
  EXPECT_EQ(notifier.banners.size(), 1u);
}

}  // namespace
}  // namespace norv::posture
