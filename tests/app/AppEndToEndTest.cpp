// The real Norv binary under Xvfb, in a temporary home, on private session and
// system buses. The test plays the desktop's status-area host where one is wanted.

#include <gtest/gtest.h>
#include <signal.h>

#include "core/instance/AppInstanceLock.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/NorvAppUnderTest.h"

namespace {

class AppEndToEnd : public norv::test::NorvAppUnderTest {
 protected:
  // The daemon's service is asked of this stand-in, never of the machine's systemd.
  void SetUp() override {
    NorvAppUnderTest::SetUp();
    ASSERT_TRUE(systemd.serveOn(systemBus.connect("systemd")));
  }

  QProcess& launch() { return NorvAppUnderTest::launch(home, home / "daemon.sock"); }
  norv::core::SharedDefaults sharedDefaults() {
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    return norv::core::SharedDefaults(options, std::string(norv::core::kAppGroupSuiteName));
  }
  // A later launch: the onboarding is done, so the features start at once.
  void onboardingDone() { sharedDefaults().set(norv::core::defaults_keys::kHasCompletedOnboarding, true); }

  std::filesystem::path home = norv::test::makeTempDir("app-home");
  norv::test::FakeSystemd systemd;
};

TEST_F(AppEndToEnd, ShowsItsStatusItemRefusesAPlainQuitAndQuitsFromItsMenu) {
  // A later launch: the onboarding is done, so the features start at once.
  {
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    norv::core::SharedDefaults(options, std::string(norv::core::kAppGroupSuiteName))
        .set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
  }
  startHost();
  QProcess& app = launch();
  ASSERT_TRUE(waitForLog(app, "Status item ready")) << logs[&app].toStdString();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); })) << logs[&app].toStdString();
  EXPECT_FALSE(logs[&app].contains("No status area"));

  // The lock file the login agent reads names this process.
  const auto lockFile = home / "run" / std::string(norv::core::kAppLockFileName);
  EXPECT_EQ(norv::core::parseAppLockFile(norv::test::readFile(lockFile)), pid_t(app.processId()));

  // The daemon's service, enabled and running, was asked of systemd once and needs nothing:
  // no enabling, no start, nothing that could bring up a password prompt.
  ASSERT_TRUE(eventually([&] {
    return systemd.calls.contains("GetUnitFileState com.brindlelabs.norv.daemon.service (no prompt)");
  })) << systemd.calls.join('\n').toStdString();

  // A second launch ends at once, leaving the first alone.
  QProcess& second = launch();
  ASSERT_TRUE(waitForExit(second)) << logs[&second].toStdString();
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(logs[&second].contains("already running")) << logs[&second].toStdString();
  EXPECT_EQ(app.state(), QProcess::Running);

  // A plain quit request is refused.
  ::kill(pid_t(app.processId()), SIGINT);
  ASSERT_TRUE(waitForLog(app, "Quit refused")) << logs[&app].toStdString();
  EXPECT_EQ(app.state(), QProcess::Running);

  // The status menu, as the host shows it: "Check for updates", separator, "Quit". Quit ends the app.
  const QString item = watcher.items.first();
  const QString menuPath = statusMenuPath(item);
  ASSERT_FALSE(menuPath.isEmpty());
  EXPECT_TRUE(menuItem(item, menuPath, "Check for updates"));
  // The launch wrote the default settings and started the features: the menu is the full one.
  ASSERT_TRUE(waitForLog(app, "Status menu: full")) << logs[&app].toStdString();
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share/com.brindlelabs.norv/.settings.json"));
  for (const char* label : {"Start break", "Start session", "Settings"})
    EXPECT_TRUE(eventually([&] { return menuItem(item, menuPath, label).has_value(); })) << label;
  quitThroughMenu(app, item, menuPath);
  EXPECT_TRUE(systemd.changingCalls().isEmpty()) << systemd.calls.join('\n').toStdString();
  for (const QString& call : systemd.calls) EXPECT_TRUE(call.endsWith("(no prompt)")) << call.toStdString();
}

TEST_F(AppEndToEnd, WithoutAStatusAreaItRunsSaysSoOnceAndEndsCleanlyOnSigterm) {
  QProcess& app = launch();
  ASSERT_TRUE(waitForLog(app, "Status item ready")) << logs[&app].toStdString();
  EXPECT_EQ(logs[&app].count("No status area"), 1);
  EXPECT_EQ(app.state(), QProcess::Running);
  ::kill(pid_t(app.processId()), SIGTERM);
  ASSERT_TRUE(waitForExit(app)) << logs[&app].toStdString();
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);
}

// GNOME without its extension: no status area. The app stays reachable and says what is missing.
TEST_F(AppEndToEnd, ASecondLaunchShowsTheRunningAppsSettingsWindow) {
  onboardingDone();
  QProcess& app = launch();
  ASSERT_TRUE(waitForLog(app, "Status item ready")) << logs[&app].toStdString();
  EXPECT_FALSE(windowShown("Norv Settings"));
  QProcess& second = launch();
  ASSERT_TRUE(waitForExit(second)) << logs[&second].toStdString();
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(logs[&second].contains("it shows its settings window")) << logs[&second].toStdString();
  EXPECT_TRUE(eventually([&] { return windowShown("Norv Settings"); })) << logs[&app].toStdString();
  EXPECT_EQ(app.state(), QProcess::Running);
}

TEST_F(AppEndToEnd, WithoutAStatusAreaTheUserIsToldAndALaterStatusAreaGetsTheIcon) {
  onboardingDone();
  QProcess& app = launch();
  ASSERT_TRUE(waitForLog(app, "Telling the user that this desktop shows no status item")) << logs[&app].toStdString();
  EXPECT_TRUE(sharedDefaults().boolean("status_area_notice_shown"));
  EXPECT_TRUE(watcher.items.isEmpty());
  // The user turns the desktop's status area on.
  startHost();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); })) << logs[&app].toStdString();
  EXPECT_TRUE(logs[&app].contains("A status area now runs"));
  const QString item = watcher.items.first();
  quitThroughMenu(app, item, statusMenuPath(item));
  EXPECT_EQ(logs[&app].count("Telling the user"), 1);
}

TEST_F(AppEndToEnd, ALeftClickOnTheStatusIconOpensTheSettingsWindow) {
  onboardingDone();
  startHost();
  QProcess& app = launch();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); })) << logs[&app].toStdString();
  // As a StatusNotifier host sends a left click.
  QDBusMessage activate = QDBusMessage::createMethodCall(watcher.items.first(), "/StatusNotifierItem",
                                                         "org.kde.StatusNotifierItem", "Activate");
  activate << 0 << 0;
  callFromHost(activate);
  ASSERT_TRUE(waitForLog(app, "Status item activated")) << logs[&app].toStdString();
  EXPECT_TRUE(eventually([&] { return windowShown("Norv Settings"); })) << logs[&app].toStdString();
}

TEST_F(AppEndToEnd, AnOnboardingStoppedOnItsFirstSlideShowsAgain) {
  startHost();
  QProcess& app = launch();
  ASSERT_TRUE(eventually([&] { return windowShown("Welcome to Norv"); })) << logs[&app].toStdString();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); })) << logs[&app].toStdString();
  const QString item = watcher.items.first();
  quitThroughMenu(app, item, statusMenuPath(item));
  EXPECT_FALSE(sharedDefaults().boolean(norv::core::defaults_keys::kHasCompletedOnboarding));

  QProcess& again = launch();
  EXPECT_TRUE(eventually([&] { return windowShown("Welcome to Norv"); })) << logs[&again].toStdString();
}

}  // namespace
