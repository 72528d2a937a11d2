#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest/QTest>

#include <unistd.h>
#include <filesystem>

#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "daemonlink/IDaemonManager.h"
#include "linux/XdgAutostartEntry.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/SettingsView.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

norv::settings::SettingsView* shownSettingsView() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* view = top->isVisible() ? top->findChild<norv::settings::SettingsView*>() : nullptr) return view;
  return nullptr;
}

// The program of an Exec line: its first argument, quoted or not.
fs::path programOf(const std::string& entry) {
  const auto exec = entry.find("\nExec=");
  if (exec == std::string::npos) return {};
  auto start = exec + 6;
  const char end = entry[start] == '"' ? '"' : ' ';
  if (end == '"') ++start;
  return entry.substr(start, entry.find_first_of(std::string(1, end) + "\n", start) - start);
}

// What the install rules put in place, staged under `stage` (DESTDIR: files the rules place by an
// absolute path land there too, never on this system).
bool installInto(const fs::path& stage) {
  QProcess install;
  install.setProcessChannelMode(QProcess::ForwardedChannels);
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DESTDIR"), QString::fromStdString(stage.string()));
  install.setProcessEnvironment(environment);
  install.start(QStringLiteral(NORV_CMAKE_COMMAND), {"--install", NORV_BUILD_DIR});
  return install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
}

// The real app's "Automatically restart if quit", turned on with the daemon enabled, writes an
// autostart entry for the login agent that goes with the app: beside it in the build tree, in
// libexec once installed.
TEST(AutoRestartEntry, NamesTheAgentThatGoesWithTheAppInTheBuildTreeAndInstalled) {
  const fs::path stage = norv::test::makeTempDir("installed");
  ASSERT_TRUE(installInto(stage));
  const fs::path prefix = stage / fs::path(NORV_INSTALL_PREFIX).relative_path();
  const fs::path buildTreeApp = QCoreApplication::applicationFilePath().toStdString();
  struct Case {
    const char* name;
    fs::path appPath;  // empty: this process, in the build tree
    fs::path agent;
  } cases[] = {
      {"build tree", {}, buildTreeApp.parent_path() / "com.brindlelabs.norv.agent"},
      {"installed", prefix / "bin/norv", prefix / "libexec/com.brindlelabs.norv.agent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto home = norv::test::makeTempDir("auto-restart-home");
    // systemd as the app asks it: the daemon's service is enabled.
    norv::test::PrivateDBus systemBus;
    norv::test::FakeSystemd systemd;
    ASSERT_TRUE(systemd.serveOn(systemBus.connect("systemd")));
    auto environment = norv::test::inProcessAppEnvironment(home);
    environment.systemBus = systemBus.connect("app");
    environment.appPath = c.appPath;
    norv::app::Application app(environment);
    app.start();
    ASSERT_TRUE(
        norv::test::eventuallyProcessingEvents([&] { return app.dependencies().daemonManager.isDaemonEnabled(); }));

    app.statusBar()->settingsMenuItem()->trigger();
    norv::settings::SettingsView* view = nullptr;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shownSettingsView()) != nullptr; }));
    QTest::mouseClick(view->row(norv::settings::TabType::generalSettings), Qt::LeftButton);
    auto* general = qobject_cast<norv::settings::GeneralSettingsView*>(view->pane());
    ASSERT_NE(general, nullptr);
    ASSERT_FALSE(general->autoRestartSwitch()->isChecked());
    general->autoRestartSwitch()->click();

    const fs::path entry = norv::linux::autostartFolder(home) / "com.brindlelabs.norv.agent.desktop";
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return fs::exists(entry); }));
    const fs::path agent = programOf(norv::test::readFile(entry));
    EXPECT_EQ(agent, c.agent) << norv::test::readFile(entry);
    EXPECT_TRUE(fs::is_regular_file(agent)) << agent;
    EXPECT_EQ(::access(agent.c_str(), X_OK), 0) << agent;
    view->window()->close();
  }
}

}  // namespace
