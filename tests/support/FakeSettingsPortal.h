#pragma once

// The desktop's settings portal (org.freedesktop.portal.Settings) as the portals answer it: Read
// wraps the value in a variant twice, a key it does not know is an error, and a change is told
// through SettingChanged. Serve it on a private bus:
//
//   norv::test::FakeSettingsPortal portal;
//   portal.values[{"org.freedesktop.appearance", "color-scheme"}] = 1u;
//   ASSERT_TRUE(portal.serveOn(bus.connect("portal")));

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

#include <map>
#include <utility>

namespace norv::test {

class FakeSettingsPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
 public:
  std::map<std::pair<QString, QString>, QVariant> values;
  int reads = 0;

  bool serveOn(QDBusConnection connection) {
    return connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
           connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
  }

  // Changes a value and tells it, as the desktop's settings do.
  void change(const QString& nameSpace, const QString& key, const QVariant& value) {
    values[{nameSpace, key}] = value;
    emit SettingChanged(nameSpace, key, QDBusVariant(value));
  }

 public slots:
  QDBusVariant Read(const QString& nameSpace, const QString& key) {
    ++reads;
    const auto found = values.find({nameSpace, key});
    if (found == values.end()) {
      sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                     QStringLiteral("Requested setting not found"));
      return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(found->second)));
  }

 signals:
  void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

}  // namespace norv::test
