// The real Norv binary under Xvfb starts a session from its status menu against
// the real daemon binary in a temporary root: the root's hosts file shows the
// block while the session runs and loses it when the session ends.

#include "tests/daemon/support/DaemonRoot.h"

#include <unistd.h>

#include <fstream>

#include "core/storage/Constants.h"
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
    // The daemon's service is enabled, as this stand-in tells the app.
    norv::test::writeFakeSystemctl(root.root() / "systemctl", "enabled");
  }

  std::filesystem::path settingsFile() const { return norv::core::Constants::settingsFile(home); }
  bool blocks(const std::string& domain) const { return root.hosts().find("0.0.0.0\t" + domain) != std::string::npos; }

  DaemonRoot root;
  const std::filesystem::path home = root.root() / "home/tester";
};

TEST_F(AppSessionEndToEnd, StartsASessionFromTheMenuTheDaemonBlocksUntilItEndsAndQuitsOnlyThroughQuit) {
  // Two sessions; the one started is short so that it ends within the test.
  Settings settings = Settings::defaults();
  // Names with "&": the desktop's menu shows them as typed.
  settings.deepWorkSessions = {session(kSessionId, 3600, {"long.example"}, "Reading & notes"),
                               session(kSecondSessionId, 15, {"session.example"}, "Sprint & review")};
  norv::test::writeFile(settingsFile(), norv::core::encodeSettings(settings));
  {
    // A later launch: the onboarding is done, so the features start at once.
    norv::core::UserDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    norv::core::UserDefaults(options, std::string(norv::core::kAppGroupSuiteName))
        .set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
  }
  root.start("tester");
  ASSERT_TRUE(root.waitForLog("Norv daemon has started.")) << root.log();

  startHost();
  QProcess& app = launch(home, root.socket(), root.root() / "systemctl");
  ASSERT_TRUE(waitForLog(app, "Status menu: full")) << logs[&app].toStdString();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); })) << logs[&app].toStdString();
  const QString item = watcher.items.first();
  const QString menuPath = statusMenuPath(item);
  ASSERT_FALSE(menuPath.isEmpty());
  for (const char* label : {"Start break", "Settings", "Check for updates", "Quit"})
    EXPECT_TRUE(eventually([&] { return menuItem(item, menuPath, label).has_value(); })) << label;
  std::optional<int> startSession;
  ASSERT_TRUE(eventually([&] { return (startSession = menuItem(item, menuPath, "Start session")).has_value(); }));
  EXPECT_FALSE(blocks("session.example")) << root.hosts();

  // The host opens the session submenu: the app lists the sessions of its settings.
  openSubmenu(item, menuPath, *startSession);
  std::optional<int> sprint;
  ASSERT_TRUE(eventually([&] { return (sprint = menuItem(item, menuPath, "Sprint & review")).has_value(); }))
      << logs[&app].toStdString();
  EXPECT_TRUE(menuItem(item, menuPath, "Reading & notes").has_value());
  clickMenuItem(item, menuPath, *sprint);

  // The daemon blocks the session's site in the root's hosts file, and only that one.
  ASSERT_TRUE(eventually([&] { return blocks("session.example"); })) << root.hosts() << "\n--- app:\n"
                                                                     << logs[&app].toStdString() << "\n--- daemon:\n"
                                                                     << root.log();
  EXPECT_FALSE(blocks("long.example")) << root.hosts();

  // The session ends by itself and the block is lifted.
  ASSERT_TRUE(eventually([&] { return !blocks("session.example"); }, std::chrono::seconds(60)))
      << root.hosts() << "\n--- app:\n"
      << logs[&app].toStdString() << "\n--- daemon:\n"
      << root.log();
  EXPECT_EQ(root.hosts().find(kBlockStart), std::string::npos) << root.hosts();

  // A plain quit request is refused; Quit ends the app.
  EXPECT_EQ(app.state(), QProcess::Running) << logs[&app].toStdString();
  ::kill(pid_t(app.processId()), SIGINT);
  ASSERT_TRUE(waitForLog(app, "Quit refused")) << logs[&app].toStdString();
  EXPECT_EQ(app.state(), QProcess::Running);
  quitThroughMenu(app, item, menuPath);
  EXPECT_TRUE(root.running()) << root.log();
}

// Keys a crash or a careless hand left (an id with an end in the year 9999) once
// refused every start for good. The app clears them at launch and tells the
// daemon; a start from the menu then works and the daemon blocks for it.
TEST_F(AppSessionEndToEnd, KeysOfNoResumableSessionAreClearedAtLaunchAndANewStartIsBlocked) {
  Settings settings = Settings::defaults();
  settings.deepWorkSessions = {session(kSessionId, 3600, {"long.example"}, "Long read"),
                               session(kSecondSessionId, 3600, {"session.example"}, "Short sprint")};
  norv::test::writeFile(settingsFile(), norv::core::encodeSettings(settings));
  norv::core::UserDefaultsOptions options;
  options.file = norv::core::Constants::sharedDefaultsFile(home);
  norv::core::UserDefaults defaults(options, std::string(norv::core::kAppGroupSuiteName));
  defaults.set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
  defaults.setAll({{std::string(norv::core::defaults_keys::kSessionId), kSessionId},
                   {std::string(norv::core::defaults_keys::kSessionExpiresAt), std::string("9999-12-31T23:59:59Z")}});
  root.start("tester");
  ASSERT_TRUE(root.waitForLog("Norv daemon has started.")) << root.log();

  startHost();
  QProcess& app = launch(home, root.socket(), root.root() / "systemctl");
  ASSERT_TRUE(waitForLog(app, "Removing the stored session keys")) << logs[&app].toStdString();
  ASSERT_TRUE(eventually([&] {
    return !defaults.value(norv::core::defaults_keys::kSessionId) &&
           !defaults.value(norv::core::defaults_keys::kSessionExpiresAt);
  })) << logs[&app].toStdString();
  // The daemon was told: whatever it held for those keys is lifted.
  ASSERT_TRUE(root.waitForLog("Deep work session stop has been handled.")) << root.log();
  EXPECT_FALSE(blocks("long.example")) << root.hosts();

  ASSERT_TRUE(waitForLog(app, "Status menu: full")) << logs[&app].toStdString();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); }));
  const QString item = watcher.items.first();
  const QString menuPath = statusMenuPath(item);
  std::optional<int> startSession;
  ASSERT_TRUE(eventually([&] { return (startSession = menuItem(item, menuPath, "Start session")).has_value(); }));
  openSubmenu(item, menuPath, *startSession);
  std::optional<int> sprint;
  ASSERT_TRUE(eventually([&] { return (sprint = menuItem(item, menuPath, "Short sprint")).has_value(); }));
  clickMenuItem(item, menuPath, *sprint);
  ASSERT_TRUE(eventually([&] { return blocks("session.example"); })) << root.hosts() << "\n--- app:\n"
                                                                     << logs[&app].toStdString() << "\n--- daemon:\n"
                                                                     << root.log();
  EXPECT_EQ(defaults.string(norv::core::defaults_keys::kSessionId), kSecondSessionId);
  EXPECT_FALSE(logs[&app].contains("Unable to start the session")) << logs[&app].toStdString();
  quitThroughMenu(app, item, menuPath);
}

}  // namespace
