// The real Norv binary under Xvfb starts a session from its status menu against
// the real daemon binary in a temporary root: the root's hosts file shows the
// block while the session runs and loses it when the session ends.

#include "tests/daemon/support/DaemonRoot.h"

#include <unistd.h>

#include <fstream>

#include "core/storage/Constants.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/NorvAppUnderTest.h"

using namespace norv::daemon_test;

namespace {

const std::string kSecondSessionId = "A3B1C2D4-0000-4E5F-8A9B-0123456789AB";

class AppSessionEndToEnd : public norv::test::NorvAppUnderTest {
 protected:
  AppSessionEndToEnd() {
    // The console user is the account running the test, so the files the app
    // writes belong to the user the daemon reads them for.
    std::ofstream(root.root() / "etc/passwd", std::ios::app)
        << "tester:x:" << ::getuid() << ":" << ::getgid() << "::/home/tester:/bin/sh\n";
    std::filesystem::create_directories(settingsFile().parent_path());
    std::filesystem::create_directories(norv::core::Constants::sharedDefaultsFile(home).parent_path());
  }
  // The daemon's service is enabled and running, as this stand-in tells the app.
  void SetUp() override {
    NorvAppUnderTest::SetUp();
    ASSERT_TRUE(systemd.serveOn(systemBus.connect("systemd")));
  }

  std::filesystem::path settingsFile() const { return norv::core::Constants::settingsFile(home); }
  bool blocks(const std::string& domain) const { return root.hosts().find("0.0.0.0\t" + domain) != std::string::npos; }
  norv::core::SharedDefaults sharedDefaults() const {
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    return norv::core::SharedDefaults(options, std::string(norv::core::kAppGroupSuiteName));
  }
  std::string everything(QProcess& app) {
    return root.hosts() + "\n--- app:\n" + logs[&app].toStdString() + "\n--- daemon:\n" + root.log();
  }

  // A later launch: the onboarding is done, so the features start at once.
  void startDaemonForALaterLaunch(const Settings& settings) {
    norv::test::writeFile(settingsFile(), norv::core::encodeSettings(settings));
    sharedDefaults().set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
    root.start("tester");
    ASSERT_TRUE(root.waitForLog("Norv daemon has started.")) << root.log();
  }
  QProcess& launchApp() { return launch(home, root.socket()); }

  // The status item of the app launched last, with its menu.
  struct StatusItem {
    QString service;
    QString menuPath;
  };
  StatusItem statusItem(QProcess& app) {
    if (!waitForLog(app, "Status menu: full")) ADD_FAILURE() << logs[&app].toStdString();
    if (!eventually([&] { return !watcher.items.isEmpty(); })) ADD_FAILURE() << logs[&app].toStdString();
    if (watcher.items.isEmpty()) return {};
    const QString service = watcher.items.last();
    return {service, statusMenuPath(service)};
  }
  // As a user does: the host opens the session submenu, and the session is clicked.
  void startSessionFromMenu(const StatusItem& item, const QString& name) {
    std::optional<int> startSession;
    ASSERT_TRUE(eventually([&] {
      return (startSession = menuItem(item.service, item.menuPath, "Start session")).has_value();
    })) << "the status menu's \"Start session\"";
    openSubmenu(item.service, item.menuPath, *startSession);
    std::optional<int> entry;
    ASSERT_TRUE(eventually([&] { return (entry = menuItem(item.service, item.menuPath, name)).has_value(); }))
        << "the session menu's \"" << name.toStdString() << '"';
    clickMenuItem(item.service, item.menuPath, *entry);
  }

  DaemonRoot root;
  const std::filesystem::path home = root.root() / "home/tester";
  norv::test::FakeSystemd systemd;
};

TEST_F(AppSessionEndToEnd, StartsASessionFromTheMenuTheDaemonBlocksUntilItEndsAndQuitsOnlyThroughQuit) {
  // Two sessions; the one started is short so that it ends within the test.
  Settings settings = Settings::defaults();
  // Names with "&": the desktop's menu shows them as typed.
  settings.deepWorkSessions = {session(kSessionId, 3600, {"long.example"}, "Reading & notes"),
                               session(kSecondSessionId, 15, {"session.example"}, "Sprint & review")};
  startDaemonForALaterLaunch(settings);

  startHost();
  QProcess& app = launchApp();
  const StatusItem item = statusItem(app);
  ASSERT_FALSE(item.menuPath.isEmpty());
  for (const char* label : {"Start break", "Settings", "Check for updates", "Quit"})
    EXPECT_TRUE(eventually([&] { return menuItem(item.service, item.menuPath, label).has_value(); })) << label;
  EXPECT_FALSE(blocks("session.example")) << root.hosts();

  // The app lists the sessions of its settings; the short one is started.
  startSessionFromMenu(item, "Sprint & review");
  EXPECT_TRUE(menuItem(item.service, item.menuPath, "Reading & notes").has_value());

  // The daemon blocks the session's site in the root's hosts file, and only that one.
  ASSERT_TRUE(eventually([&] { return blocks("session.example"); })) << everything(app);
  EXPECT_FALSE(blocks("long.example")) << root.hosts();

  // The session ends by itself and the block is lifted.
  ASSERT_TRUE(eventually([&] { return !blocks("session.example"); }, std::chrono::seconds(60))) << everything(app);
  EXPECT_EQ(root.hosts().find(kBlockStart), std::string::npos) << root.hosts();

  // A plain quit request is refused; Quit ends the app.
  EXPECT_EQ(app.state(), QProcess::Running) << logs[&app].toStdString();
  ::kill(pid_t(app.processId()), SIGINT);
  ASSERT_TRUE(waitForLog(app, "Quit refused")) << logs[&app].toStdString();
  EXPECT_EQ(app.state(), QProcess::Running);
  quitThroughMenu(app, item.service, item.menuPath);
  EXPECT_TRUE(root.running()) << root.log();
}

TEST_F(AppSessionEndToEnd, ASessionKilledAndRelaunchedTwiceEndsAtItsFirstEnd) {
  Settings settings = Settings::defaults();
  settings.deepWorkSessions = {session(kSecondSessionId, 30, {"session.example"}, "Short sprint")};
  startDaemonForALaterLaunch(settings);
  startHost();
  QProcess* app = &launchApp();
  startSessionFromMenu(statusItem(*app), "Short sprint");
  const auto handled = [&] { return countOf(root.log(), "Deep work session start has been handled."); };
  ASSERT_TRUE(eventually([&] { return handled() == 1; })) << everything(*app);
  EXPECT_TRUE(blocks("session.example")) << everything(*app);
  const std::string endText = sharedDefaults().string("sessionExpiresAt").value_or("");
  const auto end = norv::core::fromISO8601String(endText);
  ASSERT_TRUE(end) << endText;

  // Killed, as by a crash, and relaunched (as the login agent does) twice. Each
  // launch takes up the session and tells the daemon so before it is killed.
  for (int relaunch = 1; relaunch <= 2; ++relaunch) {
    ::kill(pid_t(app->processId()), SIGKILL);
    ASSERT_TRUE(waitForExit(*app)) << "relaunch " << relaunch << ": " << logs[app].toStdString();
    const int handledBefore = handled();
    app = &launchApp();
    ASSERT_TRUE(eventually([&] { return handled() > handledBefore; })) << everything(*app);
    EXPECT_EQ(sharedDefaults().string("sessionExpiresAt"), endText) << "relaunch " << relaunch;
    EXPECT_TRUE(blocks("session.example")) << "relaunch " << relaunch;
  }

  // The block goes at the first end, within a second.
  ASSERT_TRUE(eventually([&] { return !blocks("session.example"); }, std::chrono::seconds(60))) << everything(*app);
  const auto liftedAt = std::chrono::system_clock::now();
  EXPECT_GE(liftedAt, *end - std::chrono::seconds(1));
  EXPECT_LE(liftedAt, *end + std::chrono::seconds(1)) << everything(*app);
  // The app removes the keys once the daemon has been told.
  EXPECT_TRUE(eventually([&] { return !sharedDefaults().string("sessionId"); })) << everything(*app);
}

// Keys a crash or a careless hand left (an id with an end in the year 9999) once
// refused every start for good. The app clears them at launch and tells the
// daemon; a start from the menu then works and the daemon blocks for it.
TEST_F(AppSessionEndToEnd, KeysOfNoResumableSessionAreClearedAtLaunchAndANewStartIsBlocked) {
  Settings settings = Settings::defaults();
  settings.deepWorkSessions = {session(kSessionId, 3600, {"long.example"}, "Long read"),
                               session(kSecondSessionId, 3600, {"session.example"}, "Short sprint")};
  sharedDefaults().setAll(
      {{std::string(norv::core::defaults_keys::kSessionId), kSessionId},
       {std::string(norv::core::defaults_keys::kSessionExpiresAt), std::string("9999-12-31T23:59:59Z")}});
  startDaemonForALaterLaunch(settings);
  startHost();
  QProcess& app = launchApp();
  ASSERT_TRUE(waitForLog(app, "Removing the stored session keys")) << everything(app);
  ASSERT_TRUE(eventually([&] {
    return !sharedDefaults().value(norv::core::defaults_keys::kSessionId) &&
           !sharedDefaults().value(norv::core::defaults_keys::kSessionExpiresAt);
  })) << everything(app);
  // The daemon was told: whatever it held for those keys is lifted.
  ASSERT_TRUE(root.waitForLog("Deep work session stop has been handled.")) << everything(app);
  EXPECT_FALSE(blocks("long.example")) << root.hosts();

  const StatusItem item = statusItem(app);
  startSessionFromMenu(item, "Short sprint");
  ASSERT_TRUE(eventually([&] { return blocks("session.example"); })) << everything(app);
  EXPECT_EQ(sharedDefaults().string(norv::core::defaults_keys::kSessionId), kSecondSessionId);
  EXPECT_FALSE(logs[&app].contains("Unable to start the session")) << everything(app);
  quitThroughMenu(app, item.service, item.menuPath);
}

}  // namespace
