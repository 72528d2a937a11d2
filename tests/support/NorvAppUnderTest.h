#pragma once

// The real Norv binary under Xvfb, on private session and system buses, with its
// home and daemon socket given by the test. The test plays the desktop's
// status-area host and reads and clicks the status menu over D-Bus
// (com.canonical.dbusmenu), and may serve a fake systemd on the system bus.
// Targets using this also list FakeStatusNotifierHost.h in their sources and
// define NORV_APP_BINARY.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/Eventually.h"
#include "tests/support/FakeStatusNotifierHost.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"

namespace norv::test {

class NorvAppUnderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(display.isRunning()) << display.error(); }

  // Bus traffic and child processes are real I/O: wait for them, with a generous limit.
  static bool eventually(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(60000)) {
    return eventuallyProcessingEvents(done, limit);
  }

  void startHost() {
    host = sessionBus.connect("status-host");
    ASSERT_TRUE(watcher.serveOn(host));
  }

  // Starts the real app with HOME `home`; its output (both channels) is kept in `logs`.
  QProcess& launch(const std::filesystem::path& home, const std::filesystem::path& daemonSocket) {
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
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
    env.insert("NORV_DAEMON_SOCKET", QString::fromStdString(daemonSocket.string()));
    env.remove("XDG_CURRENT_DESKTOP");
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    QProcess* raw = process.get();
    QObject::connect(raw, &QProcess::readyRead, raw, [this, raw] { logs[raw] += QString::fromUtf8(raw->readAll()); });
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

  // A call on the host's connection, its answer waited for while this thread's bus objects
  // (the host, systemd) go on answering the app. Not QDBus::BlockWithGui: Qt 6.4 looks for the
  // reply and only then, without a lock, sets up what ends its wait, so a reply landing in between
  // leaves the test in an event loop with nothing left to end it. The bus ends an unanswered call
  // with an error after `timeoutMs`; the wait here ends later only if even that never comes.
  QDBusMessage callFromHost(const QDBusMessage& message, int timeoutMs = 5000) {
    const QDBusPendingCall pending = host.asyncCall(message, timeoutMs);
    if (!eventually([&] { return pending.isFinished(); }, std::chrono::milliseconds(timeoutMs + 10000))) {
      const QString what = message.interface() + '.' + message.member() + " on " + message.service() + message.path();
      ADD_FAILURE() << "No answer, not even the bus's timeout, to " << what.toStdString();
      return QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("no answer to ") + what);
    }
    return pending.reply();
  }

  // Whether a window titled `title` is on the test's display and viewable, as the X server says.
  bool windowShown(const QString& title) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-display"), display.display(), QStringLiteral("-name"), title});
    if (!xwininfo.waitForFinished(10000)) return false;
    return QString::fromUtf8(xwininfo.readAllStandardOutput()).contains(QStringLiteral("Map State: IsViewable"));
  }

  // The object path of the menu of status item `itemService`, empty when it has none.
  QString statusMenuPath(const QString& itemService) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(itemService, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get");
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Menu");
    const QDBusMessage reply = callFromHost(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
  }

  // A dbusmenu label as the desktop's menu shows it: "_" marks the next character
  // as the mnemonic and is not drawn, "__" is one "_".
  static QString shownByHost(const QString& wire) {
    QString shown;
    for (qsizetype i = 0; i < wire.size(); ++i) {
      if (wire[i] == u'_' && i + 1 < wire.size()) ++i;
      shown += wire[i];
    }
    return shown;
  }

  // The id of the status menu's item shown as `label`, read over the menu's D-Bus interface.
  std::optional<int> menuItem(const QString& itemService, const QString& menuPath, const QString& label) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(itemService, menuPath, "com.canonical.dbusmenu", "GetGroupProperties");
    QList<int> ids;
    for (int id = 0; id < 500; ++id) ids.append(id);
    call << QVariant::fromValue(ids) << QStringList{QStringLiteral("label")};
    const QDBusMessage reply = callFromHost(call);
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
      if (shownByHost(properties.value("label").toString()) == label) found = id;
    }
    items.endArray();
    return found;
  }

  // Sends the host's `eventId` ("clicked", "opened", ...) for menu item `id`.
  void menuEvent(const QString& itemService, const QString& menuPath, int id, const QString& eventId) {
    QDBusMessage event = QDBusMessage::createMethodCall(itemService, menuPath, "com.canonical.dbusmenu", "Event");
    event << id << eventId << QVariant::fromValue(QDBusVariant(QVariant(0))) << uint(0);
    callFromHost(event);
  }
  // Opens the submenu of item `id` as a host does before showing it (the app may fill it then).
  void openSubmenu(const QString& itemService, const QString& menuPath, int id) {
    QDBusMessage aboutToShow =
        QDBusMessage::createMethodCall(itemService, menuPath, "com.canonical.dbusmenu", "AboutToShow");
    aboutToShow << id;
    callFromHost(aboutToShow);
    menuEvent(itemService, menuPath, id, QStringLiteral("opened"));
  }
  void clickMenuItem(const QString& itemService, const QString& menuPath, int id) {
    menuEvent(itemService, menuPath, id, QStringLiteral("clicked"));
  }

  // Clicks the status menu's Quit; the app ends normally with status 0.
  void quitThroughMenu(QProcess& app, const QString& itemService, const QString& menuPath) {
    const auto quit = menuItem(itemService, menuPath, "Quit");
    ASSERT_TRUE(quit) << "no Quit in the status menu\n" << logs[&app].toStdString();
    clickMenuItem(itemService, menuPath, *quit);
    ASSERT_TRUE(waitForExit(app)) << logs[&app].toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
  }

  ~NorvAppUnderTest() override {
    for (auto& process : processes) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
      }
    }
  }

  XvfbDisplay display;
  PrivateDBus sessionBus;
  PrivateDBus systemBus;
  QDBusConnection host{QStringLiteral("no-host")};
  FakeStatusNotifierWatcher watcher;
  std::vector<std::unique_ptr<QProcess>> processes;
  std::map<QProcess*, QString> logs;
};

}  // namespace norv::test
