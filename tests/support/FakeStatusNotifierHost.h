#pragma once

// The desktop's status-area host as apps see it on the session bus
// (org.kde.StatusNotifierWatcher): status items register here, and the test
// then reads and clicks their menus over D-Bus. Add this header to the
// sources of a target that uses it, so it gets its meta-object code.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace norv::test {

class FakeStatusNotifierWatcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
 public:
  // Serves on `connection` under the watcher's well-known name; false when it cannot.
  bool serveOn(QDBusConnection connection) {
    return connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
           connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
  }

  bool isHostRegistered() const { return true; }
  int protocolVersion() const { return 0; }
  QStringList registeredItems() const { return items; }
  // The bus names of the registered status items, in order.
  QStringList items;

 public slots:
  void RegisterStatusNotifierItem(const QString& service) { items.append(service); }
  void RegisterStatusNotifierHost(const QString&) {}
};

}  // namespace norv::test
