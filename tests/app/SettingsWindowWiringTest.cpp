#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QVariantAnimation>
#include <QtTest/QTest>

#include <QComboBox>
#include "account/views/AccountView.h"
#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "linux/DBusUserNotifier.h"
#include "panes/PaneWidgets.h"
#include "posture/views/PostureMonitoringSettingsView.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/SettingsView.h"
#include "shell/ISettingsWindowPresenter.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeNotificationServer.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"
#include "ui/controls/Controls.h"

namespace {

using norv::settings::TabType;

norv::settings::SettingsView* shownSettingsView() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (auto* view = top->findChild<norv::settings::SettingsView*>()) return view;
  }
  return nullptr;
}

// The app as launched, offscreen: the status menu's "Settings" opens the one
// settings window, and every sidebar entry shows the pane the app really has.
TEST(SettingsWindowWiring, TheMenusSettingsOpensTheWindowWithEveryRealPane) {
  norv::app::Application app(norv::test::inProcessAppEnvironment(norv::test::makeTempDir("settings-wiring-home")));
  app.start();
  ASSERT_NE(app.statusBar(), nullptr);

  app.statusBar()->settingsMenuItem()->trigger();
  norv::settings::SettingsView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));

  for (TabType tab : norv::settings::kAllTabs) {
    SCOPED_TRACE(norv::settings::title(tab).toStdString());
    QTest::mouseClick(view->row(tab), Qt::LeftButton);
    ASSERT_EQ(view->selectedTab(), tab);
    ASSERT_NE(view->pane(), nullptr);
    for (const QLabel* label : view->window()->findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains(QStringLiteral("is not available in this build")))
          << label->text().toStdString();
    if (tab == TabType::deepWorkSessions) {
      EXPECT_NE(qobject_cast<norv::sessions::DeepWorkSessionsSettingsView*>(view->pane()), nullptr);
    }
    if (tab == TabType::account) {
      EXPECT_NE(qobject_cast<norv::account::AccountView*>(view->pane()), nullptr);
    }
  }

  // Opening it again while it is open shows the same window; the posture link selects its pane.
  app.statusBar()->settingsMenuItem()->trigger();
  EXPECT_EQ(shownSettingsView(), view);
  app.dependencies().settingsWindow.showPostureMonitoringSettings();
  EXPECT_EQ(view->selectedTab(), TabType::postureMonitoring);
  view->window()->close();
}

// The notification service answers over the session bus, later than the pane
// is built: the permission block follows its answer, also after its button.
TEST(SettingsWindowWiring, ThePosturePaneFollowsTheNotificationServicesAnswerWhenItComes) {
  using norv::posture::NotificationPermission;
  using norv::posture::PostureMonitoringSettingsView;
  norv::test::PrivateDBus bus;
  auto environment = norv::test::inProcessAppEnvironment(norv::test::makeTempDir("posture-permission-home"));
  environment.sessionBus = bus.connect("app");
  norv::app::Application app(environment);
  app.start();
  app.statusBar()->settingsMenuItem()->trigger();
  norv::settings::SettingsView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));
  const auto posture = [&] {
    view->select(TabType::postureMonitoring);
    return qobject_cast<PostureMonitoringSettingsView*>(view->pane());
  };

  // No notification service runs yet: once that is known, the block offers to check again.
  PostureMonitoringSettingsView* pane = posture();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return pane->permission() == NotificationPermission::denied; }));
  EXPECT_TRUE(pane->permissionBlock()->isVisibleTo(pane));
  EXPECT_EQ(pane->permissionButton()->text(), "Check again");

  // The desktop's notification service comes up; asking again finds it and the block goes.
  norv::test::FakeNotificationServer server;
  QDBusConnection desktop = bus.connect("notifications");
  ASSERT_TRUE(desktop.registerObject(norv::linux::DBusUserNotifier::kPath, &server, QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(desktop.registerService(norv::linux::DBusUserNotifier::kService));
  pane->permissionButton()->click();
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !pane->permissionBlock()->isVisibleTo(pane); }));
  EXPECT_EQ(pane->permission(), NotificationPermission::authorized);

  // Shown again: the answer is on its way when the pane appears; nothing is said before it comes.
  view->select(TabType::generalSettings);
  pane = posture();
  EXPECT_EQ(pane->permission(), NotificationPermission::notDetermined);
  EXPECT_FALSE(pane->permissionBlock()->isVisibleTo(pane));
  EXPECT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return pane->permission() == NotificationPermission::authorized; }));
  EXPECT_FALSE(pane->permissionBlock()->isVisibleTo(pane));

  view->window()->close();
}

// Posture monitoring switched on where no keypoint model can be loaded: the switch goes back
// off, the pane says why, and the reminder mode (no camera) is on when chosen.
TEST(SettingsWindowWiring, ThePostureSwitchShowsOffWhileMonitoringCannotRun) {
  using norv::posture::PostureMonitoringSettingsView;
  norv::ui::installKit(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    const std::string look = appearance == norv::ui::Appearance::Dark ? "dark" : "light";
    SCOPED_TRACE(look);
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    const auto home = norv::test::makeTempDir("posture-no-models-home");
    {
      norv::core::SharedDefaultsOptions options;
      options.file = norv::core::Constants::sharedDefaultsFile(home);
      norv::core::SharedDefaults defaults(options, std::string(norv::core::kAppGroupSuiteName));
      defaults.set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
      defaults.set(norv::core::defaults_keys::kPostponeDaemonInstallation, true);
    }
    auto environment = norv::test::inProcessAppEnvironment(home);
    environment.modelsFolder = norv::test::makeTempDir("no-models");
    norv::app::Application app(environment);
    app.start();
    app.dependencies().settingsWindow.showPostureMonitoringSettings();
    norv::settings::SettingsView* view = nullptr;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));
    auto* pane = qobject_cast<PostureMonitoringSettingsView*>(view->pane());
    ASSERT_NE(pane, nullptr);
    if (!app.dependencies().appState.settings().postureMonitoringSettings.isEnabled)
      pane->enableRow()->control()->click();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !pane->unavailableNote()->isHidden(); }));
    EXPECT_FALSE(pane->enableRow()->isChecked());
    EXPECT_TRUE(pane->unavailableNote()->text().startsWith(
        QStringLiteral("Posture monitoring is off: Norv couldn't load its posture models.")));
    // The knob slides back off: the picture shows where it comes to rest, not half-way.
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
        [&] { return pane->enableRow()->control()->slideAnimation()->state() == QAbstractAnimation::Stopped; }));
    for (const QSize size : {QSize(), QSize(1366, 768)}) {
      if (size.isValid()) view->window()->resize(size);
      norv::test::saveForReview(
          view->window()->grab().toImage(),
          QString::fromStdString("posture-unavailable-" + look + (size.isValid() ? "-1366x768" : "")));
    }
    // The reminders need no camera: with them chosen the switch is on again.
    auto* modes = pane->modePicker();
    modes->setCurrentIndex(modes->findData(int(norv::core::PostureMonitoringMode::reminder)));
    emit modes->activated(modes->currentIndex());
    EXPECT_TRUE(pane->enableRow()->isChecked());
    EXPECT_TRUE(pane->unavailableNote()->isHidden());
    view->window()->close();
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

// The General pane of the real app lists the cameras the kernel lists, from a sysfs and a device
// folder under the test's home. A stored id (the device path, as the multimedia back end named
// it) keeps its camera; without one, or with one that is gone, the first camera is taken.
TEST(SettingsWindowWiring, TheGeneralPaneListsTheKernelsCamerasAndKeepsAStoredOne) {
  norv::ui::installKit(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  struct Case {
    const char* what;
    std::string stored;  // a node name, made a path below; empty: none stored
    std::string selected;
    norv::ui::Appearance appearance;
    const char* shot;
  } cases[] = {
      {"a stored camera", "video2", "video2", norv::ui::Appearance::Light, "stored"},
      {"none stored", "", "video0", norv::ui::Appearance::Dark, "none-stored"},
      {"a camera since unplugged", "video7", "video0", norv::ui::Appearance::Dark, "unplugged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    norv::ui::Theme::instance().setAppearanceOverride(c.appearance);
    const auto home = norv::test::makeTempDir("camera-list-home");
    auto environment = norv::test::inProcessAppEnvironment(home);
    const auto camera = [&](const std::string& node, const std::string& name, int index, int minor) {
      const auto folder = environment.videoDeviceClass / node;
      norv::test::writeFile(folder / "name", name + "\n");
      norv::test::writeFile(folder / "index", std::to_string(index) + "\n");
      norv::test::writeFile(folder / "dev", "81:" + std::to_string(minor) + "\n");
      norv::test::writeFile(environment.deviceFolder / node, "");
    };
    camera("video2", "USB Camera", 0, 2);
    camera("video3", "USB Camera", 1, 3);
    camera("video0", "Integrated Webcam", 0, 0);
    camera("video1", "Integrated Webcam", 1, 1);
    const auto id = [&](const std::string& node) { return (environment.deviceFolder / node).string(); };

    norv::app::Application app(environment);
    app.start();
    if (!c.stored.empty())
      app.dependencies().settingsStore.update(
          [&](norv::core::Settings& s) { s.cameraSettings.selectedCameraId = id(c.stored); });
    app.statusBar()->settingsMenuItem()->trigger();
    norv::settings::SettingsView* view = nullptr;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));
    view->select(TabType::generalSettings);
    auto* general = qobject_cast<norv::settings::GeneralSettingsView*>(view->pane());
    ASSERT_NE(general, nullptr);

    const QComboBox* picker = general->cameraPicker();
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(0), "Integrated Webcam");
    EXPECT_EQ(picker->itemData(0).toString().toStdString(), id("video0"));
    EXPECT_EQ(picker->itemText(1), "USB Camera");
    EXPECT_EQ(picker->itemData(1).toString().toStdString(), id("video2"));
    EXPECT_EQ(picker->currentData().toString().toStdString(), id(c.selected));
    EXPECT_EQ(app.dependencies().settingsStore.settings().cameraSettings.selectedCameraId, id(c.selected));
    const std::string look = c.appearance == norv::ui::Appearance::Dark ? "dark" : "light";
    for (const QSize size : {QSize(), QSize(1366, 768)}) {
      if (size.isValid()) view->window()->resize(size);
      norv::test::saveForReview(view->window()->grab().toImage(),
                                QString::fromStdString(std::string("general-cameras-") + c.shot + "-" + look +
                                                       (size.isValid() ? "-1366x768" : "")));
    }
    view->window()->close();
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

}  // namespace
