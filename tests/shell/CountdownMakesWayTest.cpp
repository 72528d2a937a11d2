// The countdown panel and the app's own banners, through the one notification service:
// the real panel window, a fake notifier, time moved by hand.
#include "shell/countdown/CountdownMakesWay.h"

#include "core/time/ManualClock.h"
#include "shell/UserNotifications.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "ui/panel/CountdownPanel.h"
#include "ui/panel/CountdownPanelView.h"

#include <QCursor>

#include <gtest/gtest.h>

namespace norv::shell {
namespace {

using namespace std::chrono_literals;

struct OneScreen : ui::IScreenGeometryProvider {
  std::vector<ui::ScreenGeometry> screens() const override {
    ui::ScreenGeometry s;
    s.frame = QRectF(0, 0, 1366, 768);
    s.workArea = QRectF(0, 32, 1366, 736);
    return {s};
  }
};

struct PanelAndBanners : ::testing::Test {
  OneScreen screens;
  core::ManualClock clock;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter reports;
  UserNotifications notifications{notifier, reports};
  ui::CountdownPanel panel{
      screens,
      [] { return new QWidget; },
      {},
      [](ui::CountdownPanel& pill) { return std::make_unique<ui::CountdownPanelWindow>(pill, true); }};
  CountdownMakesWay makesWay{notifications, panel, clock};

  void SetUp() override { panel.setCanExpand(false); }
  bool banner() {
    try {
      test::runTask(notifications.sendUserNotification(QStringLiteral("Time for a break"), QStringLiteral("Stand up")));
      return true;
    } catch (const ports::UserNotificationError&) {
      return false;
    }
  }
  bool panelShows() const { return panel.panel() && panel.panel()->isVisible(); }
};

TEST_F(PanelAndBanners, EachBannerHidesThePanelForABannersTimeAndALaterOneStartsItAgain) {
  panel.show();
  ASSERT_TRUE(panelShows());
  ASSERT_TRUE(banner());
  EXPECT_FALSE(panelShows());
  clock.advance(5s);
  ASSERT_TRUE(banner());  // a second banner 5 s into the first
  clock.advance(CountdownMakesWay::kBannerTime - 1ms);
  EXPECT_FALSE(panelShows()) << "the second banner is still up";
  clock.advance(1ms);
  EXPECT_TRUE(panelShows());
  EXPECT_EQ(notifier.banners.size(), 2u);
}

TEST_F(PanelAndBanners, ABannerTheDesktopRefusedLeavesThePanelWhereItIs) {
  panel.show();
  notifier.status = ports::NotificationAuthorizationStatus::denied;
  EXPECT_FALSE(banner());
  EXPECT_TRUE(panelShows());
  EXPECT_FALSE(panel.isMakingWayForBanner());
}

TEST_F(PanelAndBanners, APanelShownDuringABannerWaitsForItsEnd) {
  // A break's countdown starts as its banner comes: the two would meet at once.
  ASSERT_TRUE(banner());
  panel.show();
  ASSERT_NE(panel.panel(), nullptr);
  EXPECT_FALSE(panelShows());
  clock.advance(CountdownMakesWay::kBannerTime);
  EXPECT_TRUE(panelShows());
}

TEST_F(PanelAndBanners, ThePointerAndABannerEachKeepThePanelAwayUntilBothAreGone) {
  panel.show();
  auto* window = dynamic_cast<ui::CountdownPanelWindow*>(panel.panel());
  ASSERT_NE(window, nullptr);
  const QRect place = window->panelView().pillRect().toAlignedRect().translated(window->geometry().topLeft());
  const QPoint away = place.center() + QPoint(0, 300);

  // Pointer first, banner after; the banner ends while the pointer is still there.
  QCursor::setPos(place.center());
  panel.handleHover(true);
  ASSERT_TRUE(window->isSteppedAside());
  ASSERT_TRUE(banner());
  clock.advance(CountdownMakesWay::kBannerTime);
  EXPECT_FALSE(panelShows()) << "the pointer is still over its place";
  QCursor::setPos(away);
  panel.handleHover(false);
  window->comeBackOncePointerLeft();
  EXPECT_TRUE(panelShows());

  // Banner first; the pointer passes and leaves while the banner is up.
  ASSERT_TRUE(banner());
  QCursor::setPos(place.center());
  window->comeBackOncePointerLeft();
  QCursor::setPos(away);
  window->comeBackOncePointerLeft();
  EXPECT_FALSE(panelShows()) << "the banner is still up";
  clock.advance(CountdownMakesWay::kBannerTime);
  EXPECT_TRUE(panelShows());
}

}  // namespace
}  // namespace norv::shell
