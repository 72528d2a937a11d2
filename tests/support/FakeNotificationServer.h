#pragma once

// A notification server as desktops run one (org.freedesktop.Notifications),
// recording what it was asked to show. Register it on a private bus:
//
//   connection.registerObject(DBusUserNotifier::kPath, &server, QDBusConnection::ExportAllSlots);
//   connection.registerService(DBusUserNotifier::kService);

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace norv::test {

// A notification server as desktops run one, recording what it was asked to show.
class FakeNotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  struct Shown {
    QString appName;
    uint replacesId;
    QString icon;
    QString summary;
    QString body;
    QVariantMap hints;
  };
  QStringList capabilities{QStringLiteral("body"), QStringLiteral("body-markup")};
  std::vector<Shown> shown;

 public slots:
  uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary, const QString& body,
              const QStringList& /*actions*/, const QVariantMap& hints, int /*timeout*/) {
    shown.push_back({appName, replacesId, icon, summary, body, hints});
    return uint(shown.size());
  }
  QStringList GetCapabilities() { return capabilities; }
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
    vendor = QStringLiteral("test");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
  }
};

}  // namespace norv::test
