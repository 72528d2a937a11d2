#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtTest/QTest>

#include "app/root/AppDelegate.h"
#include "app/statusbar/StatusBar.h"
#include "platform/linux/DBusUserNotifier.h"
#include "screens/account/AccountView.h"
#include "screens/posture/PostureMonitoringSettingsView.h"
#include "screens/sessions/DeepWorkSessionsSettingsView.h"
#include "screens/settings/SettingsView.h"
#include "shell/services/ISettingsWindowPresenter.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeNotificationServer.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"

namespace {

using norv::screens::TabType;

norv::screens::SettingsView* shownSettingsView() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (auto* view = top->findChild<norv::screens::SettingsView*>()) return view;
  }
  return nullptr;
}

// The app as launched, offscreen: the status menu's "Settings" opens the one
// settings window, and every sidebar entry shows the pane the app really has.
TEST(SettingsWindowWiring, TheMenusSettingsOpensTheWindowWithEveryRealPane) {
  norv::app::AppDelegate app(norv::test::inProcessAppEnvironment(norv::test::makeTempDir("settings-wiring-home")));
  app.applicationDidFinishLaunching();
  ASSERT_NE(app.statusBar(), nullptr);
  ASSERT_NE(app.dependencies().settingsWindow, nullptr);

  app.statusBar()->settingsMenuItem()->trigger();
  norv::screens::SettingsView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));

  for (TabType tab : norv::screens::kAllTabs) {
    SCOPED_TRACE(norv::screens::title(tab).toStdString());
    QTest::mouseClick(view->row(tab), Qt::LeftButton);
    ASSERT_EQ(view->selectedTab(), tab);
    ASSERT_NE(view->pane(), nullptr);
    for (const QLabel* label : view->window()->findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains(QStringLiteral("is not available in this build")))
          << label->text().toStdString();
    if (tab == TabType::deepWorkSessions) {
      EXPECT_NE(qobject_cast<norv::screens::DeepWorkSessionsSettingsView*>(view->pane()), nullptr);
    }
    if (tab == TabType::account) {
      EXPECT_NE(qobject_cast<norv::screens::AccountView*>(view->pane()), nullptr);
    }
  }

  // Opening it again while it is open shows the same window; the posture link selects its pane.
  app.statusBar()->settingsMenuItem()->trigger();
  EXPECT_EQ(shownSettingsView(), view);
  app.dependencies().settingsWindow->showPostureMonitoringSettings();
  EXPECT_EQ(view->selectedTab(), TabType::postureMonitoring);
  view->window()->close();
}

// The notification service answers over the session bus, later than the pane
// is built: the permission block follows its answer, also after its button.
TEST(SettingsWindowWiring, ThePosturePaneFollowsTheNotificationServicesAnswerWhenItComes) {
  using norv::screens::NotificationPermission;
  using norv::screens::PostureMonitoringSettingsView;
  norv::test::PrivateDBus bus;
  auto environment = norv::test::inProcessAppEnvironment(norv::test::makeTempDir("posture-permission-home"));
  environment.sessionBus = bus.connect("app");
  norv::app::AppDelegate app(environment);
  app.applicationDidFinishLaunching();
  app.statusBar()->settingsMenuItem()->trigger();
  norv::screens::SettingsView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));
  const auto posture = [&] {
    view->select(TabType::postureMonitoring);
    return qobject_cast<PostureMonitoringSettingsView*>(view->pane());
  };

  // No notification service runs yet: once that is known, the block offers to ask again.
  PostureMonitoringSettingsView* pane = posture();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return pane->permission() == NotificationPermission::denied; }));
  EXPECT_TRUE(pane->permissionBlock()->isVisibleTo(pane));
  EXPECT_EQ(pane->permissionButton()->text(), "Ask again");

  // The desktop's notification service comes up; asking again finds it and the block goes.
  norv::test::FakeNotificationServer server;
  QDBusConnection desktop = bus.connect("notifications");
  ASSERT_TRUE(
      desktop.registerObject(norv::platform::DBusUserNotifier::kPath, &server, QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(desktop.registerService(norv::platform::DBusUserNotifier::kService));
  pane->permissionButton()->click();
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !pane->permissionBlock()->isVisibleTo(pane); }));
  EXPECT_EQ(pane->permission(), NotificationPermission::authorized);

  // Shown again: the answer is on its way when the pane appears, and the pane follows it.
  view->select(TabType::generalSettings);
  pane = posture();
  EXPECT_EQ(pane->permission(), NotificationPermission::notDetermined);
  EXPECT_TRUE(pane->permissionBlock()->isVisibleTo(pane));
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !pane->permissionBlock()->isVisibleTo(pane); }));

  view->window()->close();
}

}  // namespace
