// The real Norv binary under Xvfb, in a temporary home, on private session and
// system buses. The test plays the desktop's status-area host where one is wanted.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/instance/AppInstanceLock.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeStatusNotifierHost.h"
#include "core/storage/Constants.h"
#include "core/storage/UserDefaults.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"

namespace {

// Bus traffic and child processes are real I/O: wait for them, with a generous limit.
bool eventually(const std::function<bool()>& done) {
  return norv::test::eventuallyProcessingEvents(done, std::chrono::milliseconds(20000));
}

class AppEndToEnd : public ::testing::Test {
 protected:
  AppEndToEnd() : home(norv::test::makeTempDir("app-home")) {
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    // The daemon's service status is asked of this stand-in, never of the machine's systemd.
    norv::test::writeFile(home / "systemctl",
                          "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/systemctl-calls\"\necho disabled\nexit 1\n");
    std::filesystem::permissions(home / "systemctl", std::filesystem::perms::owner_all);
  }

  void SetUp() override { ASSERT_TRUE(display.isRunning()); }

  void startHost() {
    host = sessionBus.connect("status-host");
    ASSERT_TRUE(watcher.serveOn(host));
  }

  // Starts the real app; its output (both channels) is kept in `log`.
  QProcess& launch() {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(home.string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home / ".local/share").string()));
    env.insert("XDG_STATE_HOME", QString::fromStdString((home / ".local/state").string()));
    env.insert("DISPLAY", display.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DBUS_SESSION_BUS_ADDRESS", sessionBus.address());
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address());
    env.insert("NORV_DAEMON_SOCKET", QString::fromStdString((home / "daemon.sock").string()));
    env.insert("NORV_SYSTEMCTL", QString::fromStdString((home / "systemctl").string()));
    env.remove("XDG_CURRENT_DESKTOP");
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    QProcess* raw = process.get();
    QObject::connect(raw, &QProcess::readyRead, [this, raw] { logs[raw] += QString::fromUtf8(raw->readAll()); });
    process->start(QStringLiteral(NORV_APP_BINARY), {});
    processes.push_back(std::move(process));
    return *raw;
  }

  bool waitForLog(QProcess& app, const QString& text) {
    return eventually([&] { return logs[&app].contains(text); });
  }
  bool waitForExit(QProcess& app) {
    return eventually([&] { return app.state() == QProcess::NotRunning; });
  }

  // The id of the status menu's item labelled `label`, read over the menu's D-Bus interface.
  std::optional<int> menuItem(const QString& itemService, const QString& menuPath, const QString& label) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(itemService, menuPath, "com.canonical.dbusmenu", "GetGroupProperties");
    QList<int> ids;
    for (int id = 0; id < 500; ++id) ids.append(id);
    call << QVariant::fromValue(ids) << QStringList{QStringLiteral("label")};
    const QDBusMessage reply = host.call(call, QDBus::BlockWithGui, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    // a(ia{sv}): each item's id and the properties asked for.
    const QDBusArgument items = reply.arguments().first().value<QDBusArgument>();
    std::optional<int> found;
    items.beginArray();
    while (!items.atEnd()) {
      int id = 0;
      QVariantMap properties;
      items.beginStructure();
      items >> id >> properties;
      items.endStructure();
      if (properties.value("label").toString() == label) found = id;
    }
    items.endArray();
    return found;
  }

  void clickMenuItem(const QString& itemService, const QString& menuPath, int id) {
    QDBusMessage event = QDBusMessage::createMethodCall(itemService, menuPath, "com.canonical.dbusmenu", "Event");
    event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QVariant(0))) << uint(0);
    host.call(event, QDBus::BlockWithGui, 5000);
  }

  ~AppEndToEnd() override {
    for (auto& process : processes) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
      }
    }
  }

  std::filesystem::path home;
  norv::test::XvfbDisplay display;
  norv::test::PrivateDBus sessionBus;
  norv::test::PrivateDBus systemBus;
  QDBusConnection host{QStringLiteral("no-host")};
  norv::test::FakeStatusNotifierWatcher watcher;
  std::vector<std::unique_ptr<QProcess>> processes;
  std::map<QProcess*, QString> logs;
};

TEST_F(AppEndToEnd, ShowsItsStatusItemRefusesAPlainQuitAndQuitsFromItsMenu) {
  // A later launch: the onboarding is done, so the features start at once.
  {
    norv::core::UserDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    norv::core::UserDefaults(options, std::string(norv::core::kAppGroupSuiteName))
        .set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
  }
  startHost();
  QProcess& app = launch();
  ASSERT_TRUE(waitForLog(app, "Status item ready")) << logs[&app].toStdString();
  ASSERT_TRUE(eventually([&] { return !watcher.items.isEmpty(); })) << logs[&app].toStdString();
  EXPECT_FALSE(logs[&app].contains("No status area"));

  // The lock file the login agent reads names this process.
  const auto lockFile = home / "run" / std::string(norv::instance::kAppLockFileName);
  EXPECT_EQ(norv::instance::parseAppLockFile(norv::test::readFile(lockFile)), pid_t(app.processId()));

  // The daemon's status was asked of the stand-in.
  EXPECT_NE(norv::test::readFile(home / "systemctl-calls").find("is-enabled -- com.brindlelabs.norv.daemon.service"),
            std::string::npos);

  // A second launch ends at once, leaving the first alone.
  QProcess& second = launch();
  ASSERT_TRUE(waitForExit(second));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(logs[&second].contains("already running")) << logs[&second].toStdString();
  EXPECT_EQ(app.state(), QProcess::Running);

  // A plain quit request is refused.
  ::kill(pid_t(app.processId()), SIGINT);
  ASSERT_TRUE(waitForLog(app, "Quit refused"));
  EXPECT_EQ(app.state(), QProcess::Running);

  // The status menu, as the host shows it: "Check for updates", separator, "Quit". Quit ends the app.
  const QString item = watcher.items.first();
  QDBusMessage get =
      QDBusMessage::createMethodCall(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get");
  get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Menu");
  const QDBusMessage menuReply = host.call(get, QDBus::BlockWithGui, 5000);
  ASSERT_EQ(menuReply.type(), QDBusMessage::ReplyMessage) << menuReply.errorMessage().toStdString();
  const QString menuPath =
      menuReply.arguments().first().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
  EXPECT_TRUE(menuItem(item, menuPath, "Check for updates"));
  // The launch wrote the default settings and started the features: the menu is the full one.
  ASSERT_TRUE(waitForLog(app, "Status menu: full")) << logs[&app].toStdString();
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share/com.brindlelabs.norv/.settings.json"));
  for (const char* label : {"Start break", "Start session", "Settings"})
    EXPECT_TRUE(eventually([&] { return menuItem(item, menuPath, label).has_value(); })) << label;
  const auto quit = menuItem(item, menuPath, "Quit");
  ASSERT_TRUE(quit);
  clickMenuItem(item, menuPath, *quit);
  ASSERT_TRUE(waitForExit(app)) << logs[&app].toStdString();
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);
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

}  // namespace
