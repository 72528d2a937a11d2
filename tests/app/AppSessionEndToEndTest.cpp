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

  DaemonRoot root;
  const std::filesystem::path home = root.root() / "home/tester";
  norv::test::FakeSystemd systemd;
};

TEST_F(AppSessionEndToEnd, StartsASessionFromTheMenuTheDaemonBlocksUntilItEndsAndQuitsOnlyThroughQuit) {
  // Two sessions; the one started is short so that it ends within the test.
  Settings settings = Settings::defaults();
  settings.deepWorkSessions = {session(kSessionId, 3600, {"long.example"}, "Long read"),
                               session(kSecondSessionId, 15, {"session.example"}, "Short sprint")};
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
  QProcess& app = launch(home, root.socket());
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
  ASSERT_TRUE(eventually([&] { return (sprint = menuItem(item, menuPath, "Short sprint")).has_value(); }))
      << logs[&app].toStdString();
  EXPECT_TRUE(menuItem(item, menuPath, "Long read").has_value());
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

}  // namespace
