#pragma once

// The desktops' Do Not Disturb on a test's own bus: the settings portal's Read
// (GNOME's show-banners, wrapped in one or two variants, or a key it lacks, as on
// Plasma) and the notification server's Inhibited property. Header-only.
//
//   norv::test::FakePortalSettings portal;
//   portal.showBanners = false;
//   ASSERT_TRUE(portal.serveOn(bus.connect("portal")));

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QString>

#include <optional>

namespace norv::test {

class FakePortalSettings final : public QDBusVirtualObject {
 public:
  // None: the key is not there (a portal backend of another desktop).
  std::optional<QVariant> showBanners;
  // Read's own answer: the value in a variant in a variant; else in one (as ReadOne answers).
  bool wrappedTwice = true;
  int questions = 0;

  bool serveOn(QDBusConnection connection) {
    return connection.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this) &&
           connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.freedesktop.portal.Settings") ||
        message.member() != QLatin1String("Read"))
      return false;
    ++questions;
    const auto arguments = message.arguments();
    const bool asked = arguments.size() == 2 && arguments[0] == QLatin1String("org.gnome.desktop.notifications") &&
                       arguments[1] == QLatin1String("show-banners");
    if (!asked || !showBanners) {
      connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                               QStringLiteral("Requested setting not found")));
      return true;
    }
    const QVariant once = QVariant::fromValue(QDBusVariant(*showBanners));
    connection.send(message.createReply(wrappedTwice ? QVariant::fromValue(QDBusVariant(once)) : once));
    return true;
  }
  QString introspect(const QString&) const override { return {}; }
};

class FakeInhibitedNotifications final : public QDBusVirtualObject {
 public:
  // None: a server without the property (GNOME Shell's).
  std::optional<bool> inhibited;

  bool serveOn(QDBusConnection connection) {
    return connection.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), this) &&
           connection.registerService(QStringLiteral("org.freedesktop.Notifications"));
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties") ||
        message.member() != QLatin1String("Get"))
      return false;
    const auto arguments = message.arguments();
    if (!inhibited || arguments.size() != 2 || arguments[0] != QLatin1String("org.freedesktop.Notifications") ||
        arguments[1] != QLatin1String("Inhibited")) {
      connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                               QStringLiteral("No such property")));
      return true;
    }
    connection.send(message.createReply(QVariant::fromValue(QDBusVariant(*inhibited))));
    return true;
  }
  QString introspect(const QString&) const override { return {}; }
};

}  // namespace norv::test
