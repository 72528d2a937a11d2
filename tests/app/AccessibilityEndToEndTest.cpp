// The real Norv binary under Xvfb, read as a screen reader reads it: its accessible tree over an
// accessibility bus of the test's own, and its settings panes reached by keys typed through XTEST.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QFile>
#include <QTemporaryDir>

#include "core/domain/Settings.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/NorvAppUnderTest.h"
#include "tests/support/XTestKeyboard.h"

namespace {

// A node of the accessible tree: the bus name of its program and its object path.
struct Node {
  QString service;
  QString path;
  bool operator==(const Node&) const = default;
};

// AT-SPI's state bits (the au of GetState, read as one 64-bit set).
enum AtSpiState : int {
  kChecked = 4,
  kEnabled = 8,
  kFocusable = 11,
  kFocused = 12,
  kSelected = 23,
  kShowing = 25,
  kCheckable = 41,
};

// The accessibility bus a desktop starts for its session (at-spi-bus-launcher), here on the
// test's private session bus; the registry is started on it on demand.
class AccessibilityBus {
 public:
  AccessibilityBus(norv::test::PrivateDBus& session, const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.path());
    env.insert("XDG_RUNTIME_DIR", home_.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", session.address());
    env.insert("DISPLAY", display);
    // Never the person's dconf database.
    env.insert("GSETTINGS_BACKEND", "memory");
    launcher_.setProcessEnvironment(env);
    launcher_.setProcessChannelMode(QProcess::MergedChannels);
    launcher_.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
    session_ = session.connect("a11y-reader");
  }
  ~AccessibilityBus() {
    QDBusConnection::disconnectFromBus(QStringLiteral("norv-test-a11y-bus"));
    // It stops the bus daemon it started as it ends.
    if (launcher_.state() != QProcess::NotRunning) {
      ::kill(pid_t(launcher_.processId()), SIGTERM);
      if (!launcher_.waitForFinished(10000)) launcher_.kill();
      launcher_.waitForFinished(5000);
    }
  }

  // Connects to the accessibility bus once the launcher offers it.
  bool connect() {
    QString address;
    const bool offered = norv::test::eventuallyProcessingEvents(
        [&] {
          const QDBusPendingCall pending = session_.asyncCall(QDBusMessage::createMethodCall(
              "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", QStringLiteral("GetAddress")));
          if (!norv::test::eventuallyProcessingEvents([&] { return pending.isFinished(); },
                                                      std::chrono::milliseconds(60000)))
            return false;
          const QDBusMessage reply = pending.reply();
          if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
          address = reply.arguments().first().toString();
          return !address.isEmpty();
        },
        std::chrono::milliseconds(60000));
    if (!offered) return false;
    bus_ = QDBusConnection::connectToBus(address, QStringLiteral("norv-test-a11y-bus"));
    return bus_.isConnected();
  }

  // A call on the accessibility bus, its answer waited for while this thread's bus objects go on
  // answering the app; an invalid message when none came.
  QDBusMessage call(const Node& node, const QString& interface, const QString& method,
                    const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    const QDBusPendingCall pending = bus_.asyncCall(message, 20000);
    if (!norv::test::eventuallyProcessingEvents([&] { return pending.isFinished(); }, std::chrono::milliseconds(60000)))
      return {};
    return pending.reply();
  }

  // The root of the program `pid` on the accessibility bus, when it registered.
  std::optional<Node> applicationOf(qint64 pid) {
    const QDBusMessage reply =
        call({"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus", "ListNames");
    if (reply.arguments().isEmpty()) return std::nullopt;
    for (const QString& name : reply.arguments().first().toStringList()) {
      if (!name.startsWith(u':')) continue;
      const QDBusMessage owner = call({"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus",
                                      "GetConnectionUnixProcessID", {name});
      if (!owner.arguments().isEmpty() && owner.arguments().first().toUInt() == quint64(pid))
        return Node{name, "/org/a11y/atspi/accessible/root"};
    }
    return std::nullopt;
  }

  // Every application root the program `pid` serves on the accessibility bus, one per connection:
  // what a screen reader finds of it, registered or about to be.
  QList<Node> applicationsOf(qint64 pid) {
    QList<Node> found;
    const QDBusMessage reply =
        call({"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus", "ListNames");
    if (reply.arguments().isEmpty()) return found;
    for (const QString& name : reply.arguments().first().toStringList()) {
      if (!name.startsWith(u':')) continue;
      const QDBusMessage owner = call({"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus",
                                      "GetConnectionUnixProcessID", {name});
      if (owner.arguments().isEmpty() || owner.arguments().first().toUInt() != quint64(pid)) continue;
      const Node root{name, "/org/a11y/atspi/accessible/root"};
      if (role(root) == "application") found.append(root);
    }
    return found;
  }

  QList<Node> children(const Node& node) {
    const QDBusMessage reply = call(node, "org.a11y.atspi.Accessible", "GetChildren");
    QList<Node> found;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return found;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      Node child;
      QDBusObjectPath path;
      list.beginStructure();
      list >> child.service >> path;
      list.endStructure();
      child.path = path.path();
      found.append(child);
    }
    list.endArray();
    return found;
  }

  QString name(const Node& node) {
    const QDBusMessage reply = call(node, "org.freedesktop.DBus.Properties", "Get",
                                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    if (reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
  }

  QString description(const Node& node) {
    const QDBusMessage reply = call(node, "org.freedesktop.DBus.Properties", "Get",
                                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description")});
    if (reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
  }

  QString role(const Node& node) {
    const QDBusMessage reply = call(node, "org.a11y.atspi.Accessible", "GetRoleName");
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
  }

  quint64 states(const Node& node) {
    const QDBusMessage reply = call(node, "org.a11y.atspi.Accessible", "GetState");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
    const QDBusArgument words = reply.arguments().first().value<QDBusArgument>();
    QList<uint> bits;
    words >> bits;
    quint64 set = 0;
    for (int i = 0; i < bits.size() && i < 2; ++i) set |= quint64(bits[i]) << (32 * i);
    return set;
  }

  QStringList actions(const Node& node) {
    const QDBusMessage reply = call(node, "org.a11y.atspi.Action", "GetActions");
    QStringList names;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return names;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      QString actionName, description, keys;
      list.beginStructure();
      list >> actionName >> description >> keys;
      list.endStructure();
      names.append(actionName.toLower());
    }
    list.endArray();
    return names;
  }

 private:
  QTemporaryDir home_;
  QProcess launcher_;
  QDBusConnection session_{QStringLiteral("no-a11y-reader")};
  QDBusConnection bus_{QStringLiteral("no-a11y-bus")};
};

bool has(quint64 states, AtSpiState state) { return (states >> state) & 1U; }

// A node as read once: what the checks below look at.
struct Seen {
  Node node;
  QString name;
  QString role;
  quint64 states = 0;
  QString where;  // the names of the windows and panels above it
};

// What a screen reader would miss on `seen`, empty when nothing.
QStringList faults(AccessibilityBus& bus, const Seen& seen) {
  QStringList found;
  const QString what = seen.where + " > " + seen.role + " \"" + seen.name + "\"";
  const bool focusable = has(seen.states, kFocusable);
  if (focusable && seen.name.trimmed().isEmpty()) found << "focusable control without a name: " + what;
  // A widget that paints itself shows as a plain panel unless it says what it is.
  static const QStringList kNoRole{"", "invalid", "unknown", "panel", "filler", "redundant object"};
  if (focusable && kNoRole.contains(seen.role)) found << "focusable control without its role: " + what;
  // Qt's bridge here sends no "checkable" bit: an unchecked box says what it is by its toggle action
  // instead. A disabled one has no action at all.
  static const QStringList kToggles{"check box", "toggle button", "radio button", "switch"};
  const bool enabled = has(seen.states, kEnabled);
  if (kToggles.contains(seen.role) && enabled && !has(seen.states, kCheckable) && !has(seen.states, kChecked) &&
      !bus.actions(seen.node).contains("toggle"))
    found << "toggle without a checked state: " + what;
  // Qt's bridge gives no value of a drop-down list on Linux but its description: its item.
  if (seen.role == "combo box" && bus.description(seen.node).trimmed().isEmpty())
    found << "drop-down list whose item a screen reader cannot read: " + what;
  if (seen.role == "push button" && enabled) {
    const QStringList actions = bus.actions(seen.node);
    if (!actions.contains("press") && !actions.contains("click"))
      found << "button without the press action (" + actions.join(',') + "): " + what;
  }
  return found;
}

// Every showing node under `root` (itself included), depth first.
QList<Seen> showingTree(AccessibilityBus& bus, const Node& root, const QString& where = {}) {
  QList<Seen> nodes;
  Seen seen{root, bus.name(root), bus.role(root), bus.states(root), where};
  if (!has(seen.states, kShowing)) return nodes;
  nodes.append(seen);
  // Named ones only: a failure says "Norv Settings > Curfew > ...", not a row of unnamed panels.
  const QString below = seen.name.isEmpty() ? where : where.isEmpty() ? seen.name : where + " > " + seen.name;
  for (const Node& child : bus.children(root)) nodes += showingTree(bus, child, below);
  return nodes;
}

class AccessibilityEndToEnd : public norv::test::NorvAppUnderTest {
 protected:
  void SetUp() override {
    NorvAppUnderTest::SetUp();
    ASSERT_TRUE(systemd.serveOn(systemBus.connect("systemd")));
    // The app's bridge talks to the accessibility bus even with no screen reader running.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    qputenv("QT_ACCESSIBILITY", "1");
    // Qt's GTK platform theme, as on GNOME: it brings GTK, and with it GTK's own bridge. Never the
    // person's dconf database.
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("GSETTINGS_BACKEND", "memory");
    ASSERT_TRUE(a11y.connect()) << "no accessibility bus";
  }
  void TearDown() override {
    qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    qunsetenv("QT_ACCESSIBILITY");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("GSETTINGS_BACKEND");
  }

  // The showing window of `app` named `title`, once the app shows it.
  std::optional<Node> window(QProcess& app, const QString& title) {
    std::optional<Node> found;
    eventually([&] {
      const auto root = a11y.applicationOf(app.processId());
      if (!root) return false;
      for (const Node& child : a11y.children(*root))
        if (a11y.name(child) == title && has(a11y.states(child), kShowing)) found = child;
      return found.has_value();
    });
    return found;
  }

  // The showing node under `root` with `role` and `name`.
  std::optional<Seen> find(const Node& root, const QString& role, const QString& name) {
    for (const Seen& seen : showingTree(a11y, root))
      if (seen.role == role && seen.name == name) return seen;
    return std::nullopt;
  }

  void expectNoFaults(const Node& root) {
    for (const Seen& seen : showingTree(a11y, root))
      for (const QString& fault : faults(a11y, seen)) ADD_FAILURE() << fault.toStdString();
  }

  std::filesystem::path home = norv::test::makeTempDir("a11y-home");
  norv::test::FakeSystemd systemd;
  AccessibilityBus a11y{sessionBus, display.display()};
  norv::test::XTestKeyboard keyboard{display.display().toStdString()};
};

TEST_F(AccessibilityEndToEnd, FirstRunWindowsNameEveryControlAndEveryPaneIsReachedByKeys) {
  // The blocking features on, so their panes show all their controls (the website categories among
  // them); none that would start a break, a camera or a shutdown while the test walks.
  norv::core::Settings settings = norv::core::Settings::defaults();
  settings.websiteBlockerSettings.isEnabled = true;
  settings.websiteAllowanceSettings.isEnabled = true;
  settings.blockedApplicationsSettings.isEnabled = true;
  norv::core::DiskStorage disk;
  norv::core::SettingsRepository(disk, norv::core::Constants::settingsFile(home)).save(settings);
  startHost();
  QProcess& app = launch(home, home / "daemon.sock");

  // The onboarding, as it opens at first run.
  const auto onboarding = window(app, "Welcome to Norv");
  ASSERT_TRUE(onboarding) << logs[&app].toStdString();
  expectNoFaults(*onboarding);
  // The page dots read as the page shown.
  EXPECT_TRUE(eventually([&] { return find(*onboarding, "label", "Page 1 of 3").has_value(); }))
      << "the onboarding's dots say no page";

  // The settings window, as a second launch brings it up.
  QProcess& second = launch(home, home / "daemon.sock");
  ASSERT_TRUE(waitForExit(second)) << logs[&second].toStdString();
  const auto settingsWindow = window(app, "Norv Settings");
  ASSERT_TRUE(settingsWindow) << logs[&app].toStdString();

  QList<Seen> tabs;
  for (const Seen& seen : showingTree(a11y, *settingsWindow))
    if (seen.role == "page tab") tabs.append(seen);
  ASSERT_GE(tabs.size(), 2) << "no sections in the settings window";

  // Tab reaches the list of sections: keys alone from here on. Each key is waited for, so that a
  // slow app takes no more keys than a quick one.
  auto focused = [&]() -> std::optional<Seen> {
    for (const Seen& seen : showingTree(a11y, *settingsWindow))
      if (has(seen.states, kFocused)) return seen;
    return std::nullopt;
  };
  auto focusedRole = [&] {
    const auto seen = focused();
    return seen ? seen->role : QString();
  };
  ASSERT_TRUE(eventually([&] { return focused().has_value(); })) << "nothing in the settings window has the keys";
  for (int presses = 0; focusedRole() != "page tab" && presses < 100; ++presses) {
    const auto seen = focused();
    const Node before = seen ? seen->node : Node{};
    ASSERT_TRUE(keyboard.press(norv::test::XTestKeyboard::kTab));
    ASSERT_TRUE(eventually([&] {
      const auto now = focused();
      return now && !(now->node == before);
    })) << "Tab leaves the keys where they are";
  }
  ASSERT_EQ(focusedRole(), "page tab") << "no key reaches the settings sections";
  ASSERT_TRUE(keyboard.press(norv::test::XTestKeyboard::kHome));

  for (int i = 0; i < tabs.size(); ++i) {
    const Seen& tab = tabs[i];
    if (i > 0) {
      ASSERT_TRUE(keyboard.press(norv::test::XTestKeyboard::kDown));
    }
    const bool tabFocused = eventually([&] { return has(a11y.states(tab.node), kFocused); });
    if (tabFocused) {
      ASSERT_TRUE(keyboard.press(norv::test::XTestKeyboard::kReturn));
    }
    const bool selected = tabFocused && eventually([&] { return has(a11y.states(tab.node), kSelected); });
    EXPECT_TRUE(selected) << "no key reaches the pane " << tab.name.toStdString();
    if (!selected) continue;
    // The pane shows under its title.
    EXPECT_TRUE(eventually([&] { return find(*settingsWindow, "label", tab.name).has_value(); }))
        << tab.name.toStdString();
    SCOPED_TRACE(tab.name.toStdString());
    expectNoFaults(*settingsWindow);
    // The website categories are check boxes a screen reader reaches and reads by name.
    if (tab.name == "Website blocking") {
      for (const char* category : {"Block all websites", "Streaming websites", "Social networks", "News websites"})
        EXPECT_TRUE(find(*settingsWindow, "check box", category).has_value()) << category;
    }
  }
}

// GNOME's Qt platform theme loads GTK into the app; GTK's own accessibility bridge would register a
// second, empty application beside Qt's, and log an assertion when asked for it. A screen reader lists
// one application, Norv, and the theme still runs.
TEST_F(AccessibilityEndToEnd, OneApplicationNamedNorvWithTheGtkTheme) {
  startHost();
  QProcess& app = launch(home, home / "daemon.sock");
  // GTK starts, and would register its application, before Qt's bridge registers Norv.
  QStringList names;
  ASSERT_TRUE(eventually([&] {
    names.clear();
    for (const Node& application : a11y.applicationsOf(app.processId())) names << a11y.name(application);
    return names.contains("Norv");
  })) << logs[&app].toStdString();
  EXPECT_EQ(names, QStringList{"Norv"});
  QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  ASSERT_TRUE(maps.readAll().contains("libgtk-3")) << "the GTK platform theme is not loaded: nothing to check";
  ASSERT_TRUE(window(app, "Welcome to Norv")) << logs[&app].toStdString();
  EXPECT_FALSE(logs[&app].contains("ATK_IS_COMPONENT")) << logs[&app].toStdString();
}

}  // namespace
