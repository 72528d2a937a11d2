#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>

#include "app/root/AppUpdater.h"
#include "app/root/Assembly.h"
#include "app/root/InstanceLock.h"
#include "app/statusbar/StatusBar.h"
#include "core/instance/AppInstanceLock.h"
#include "platform/linux/PackageManagerUpdater.h"
#include "shell/services/NotificationCenter.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

using norv::app::InstanceLock;

namespace {

TEST(InstanceLock, OneHolderAtATimeAndTheFileNamesItsPid) {
  const auto path = norv::test::makeTempDir("lock") / ".local" / "state" / "com.brindlelabs.norv.lock";
  InstanceLock first = InstanceLock::acquire(path, 4242);
  ASSERT_EQ(first.outcome(), InstanceLock::Outcome::acquired) << first.detail();
  EXPECT_EQ(norv::instance::parseAppLockFile(norv::test::readFile(path)), 4242);
  struct stat folder {};
  ASSERT_EQ(::stat(path.parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  InstanceLock second = InstanceLock::acquire(path, 5151);
  EXPECT_EQ(second.outcome(), InstanceLock::Outcome::heldByAnother);
  EXPECT_EQ(second.detail(), "4242");
  EXPECT_EQ(norv::instance::parseAppLockFile(norv::test::readFile(path)), 4242);

  // Released with its holder: the next launch takes it.
  first = InstanceLock();
  EXPECT_EQ(InstanceLock::acquire(path, 6363).outcome(), InstanceLock::Outcome::acquired);
}

TEST(InstanceLock, NeverLocksThroughSomethingPlantedInItsPlace) {
  const auto dir = norv::test::makeTempDir("lock");
  norv::test::writeFile(dir / "target", "keep me");
  std::filesystem::create_symlink(dir / "target", dir / "link.lock");
  ASSERT_EQ(::mkfifo((dir / "fifo.lock").c_str(), 0600), 0);
  for (const char* name : {"link.lock", "fifo.lock"}) {
    const InstanceLock lock = InstanceLock::acquire(dir / name, 1);
    EXPECT_EQ(lock.outcome(), InstanceLock::Outcome::unavailable) << name;
  }
  EXPECT_EQ(norv::test::readFile(dir / "target"), "keep me");
  EXPECT_EQ(InstanceLock::acquire({}, 1).outcome(), InstanceLock::Outcome::unavailable);
}

TEST(StatusBar, ShortMenuAndItsActions) {
  norv::shell::NotificationCenter center;
  int checks = 0;
  int terminations = 0;
  norv::app::StatusBarViewModel viewModel(
      center, [&] { ++checks; }, [&] { ++terminations; });
  norv::app::StatusBar bar(viewModel);
  bar.setup();
  auto texts = [&] {
    QStringList list;
    for (QAction* action : bar.menu().actions()) list << (action->isSeparator() ? "---" : action->text());
    return list;
  };
  EXPECT_EQ(texts(), (QStringList{"Check for updates", "---", "Quit"}));
  EXPECT_FALSE(bar.exitMenuItem()->icon().pixmap(16, 16).isNull());
  EXPECT_FALSE(bar.checkForUpdatesMenuItem()->icon().pixmap(16, 16).isNull());

  bar.checkForUpdatesMenuItem()->trigger();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(terminations, 0);
  bar.exitMenuItem()->trigger();
  EXPECT_EQ(terminations, 1);
}

TEST(StatusBar, TheMenuReadsInBothLooks) {
  norv::ui::installKit(*qApp);
  norv::shell::NotificationCenter center;
  norv::app::StatusBarViewModel viewModel(
      center, [] {}, [] {});
  norv::app::StatusBar bar(viewModel);
  bar.setup();
  for (auto appearance : {norv::ui::Appearance::Light, norv::ui::Appearance::Dark}) {
    norv::ui::Theme::instance().setAppearanceOverride(appearance);
    bar.menu().setPalette(QApplication::palette());
    bar.menu().adjustSize();
    const bool dark = appearance == norv::ui::Appearance::Dark;
    norv::test::renderToPng(bar.menu(), dark ? "app-status-menu-dark" : "app-status-menu-light", bar.menu().size(),
                            QApplication::palette().color(QPalette::Window));
  }
  norv::ui::Theme::instance().setAppearanceOverride(std::nullopt);
}

TEST(Updater, TheLinuxCheckSaysUpdatesComeFromThePackageManager) {
  norv::test::FakeAlertManager alerts;
  norv::platform::PackageManagerUpdater updater([&](const std::string& title, const std::string& message) {
    alerts.showAlert(QString::fromStdString(title), QString::fromStdString(message));
  });
  norv::app::AppUpdater appUpdater(updater);
  appUpdater.start();
  appUpdater.checkForUpdates();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Updates come from your package manager");
}

TEST(UpdaterDeathTest, ACheckBeforeStartStopsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  norv::platform::PackageManagerUpdater updater({});
  norv::app::AppUpdater appUpdater(updater);
  EXPECT_DEATH(appUpdater.checkForUpdates(), "before it started");
}

TEST(Assembly, BuildsEveryServiceOnceUnderTheGivenHome) {
  norv::app::AssemblyEnvironment environment;
  environment.home = norv::test::makeTempDir("assembly-home");
  environment.daemonSocket = QString::fromStdString((environment.home / "daemon.sock").string());
  {
    norv::app::ObjectStore store;
    const norv::app::Dependencies d = norv::app::Assembly::build(store, environment);
    for (const void* service : {(const void*)d.clock,
                                (const void*)d.timerFactory,
                                (const void*)d.globalTimer,
                                (const void*)d.appState,
                                (const void*)d.settingsStore,
                                (const void*)d.userDefaults,
                                (const void*)d.notificationCenter,
                                (const void*)d.httpClient,
                                (const void*)d.diskStorage,
                                (const void*)d.settingsRepository,
                                (const void*)d.loadSettingsUseCase,
                                (const void*)d.saveSettingsUseCase,
                                (const void*)d.manageDeepWorkSessionsUseCase,
                                (const void*)d.tokensRepository,
                                (const void*)d.signInUseCase,
                                (const void*)d.signInWithAuthTokenUseCase,
                                (const void*)d.windowManager,
                                (const void*)d.alertManager,
                                (const void*)d.daemonConnection,
                                (const void*)d.daemonManager,
                                (const void*)d.dynamicIsland,
                                (const void*)d.systemStateManager,
                                (const void*)d.daemonClient,
                                (const void*)d.enforceCurfewUseCase,
                                (const void*)d.eventTracker,
                                (const void*)d.userNotifier,
                                (const void*)d.userNotifications,
                                (const void*)d.crashReporter,
                                (const void*)d.hardwareId,
                                (const void*)d.updater,
                                (const void*)d.presentationOptions,
                                (const void*)d.cameraClient,
                                (const void*)d.sessionCameraClient,
                                (const void*)d.postureAlertManager,
                                (const void*)d.postureMonitoringVideoProcessing,
                                (const void*)d.postureReminderManager,
                                (const void*)d.sessionPostureMonitoring,
                                (const void*)d.sessionPostureReminder,
                                (const void*)d.exerciseClassifierStore,
                                (const void*)d.openPostureSettings,
                                (const void*)d.settingsWindow,
                                (const void*)d.authenticationManager,
                                (const void*)d.globalPosture,
                                (const void*)d.websiteBlocker,
                                (const void*)d.applicationBlocker}) {
      EXPECT_NE(service, nullptr);
    }
    // Each posture monitoring holds a camera client of its own (over the one shared camera).
    EXPECT_NE(d.cameraClient, d.sessionCameraClient);
    EXPECT_NE(d.postureMonitoringVideoProcessing, d.sessionPostureMonitoring);
    // Building touches no file: the first launch's settings are the coordinator's to write.
    EXPECT_FALSE(std::filesystem::exists(environment.home / ".local/share/com.brindlelabs.norv/.settings.json"));
  }
}

}  // namespace
