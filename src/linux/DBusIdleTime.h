#pragma once

// The idle time as a desktop's own service tells it on the session bus: GNOME's
// Mutter (IdleMonitor's GetIdletime) or Plasma's screen saver (GetSessionIdleTime),
// both in milliseconds. A service that is missing or refuses the call gives none.

#include <QDBusConnection>
#include <QObject>

#include "ports/IdleTime.h"

namespace norv::linux {

class DBusIdleTime final : public QObject, public ports::IIdleTime {
  Q_OBJECT
 public:
  struct Service {
    QString name;
    QString path;
    QString interface;
    QString method;
    // What the log calls it.
    QString title;
  };
  static Service mutter();
  static Service screenSaver();

  // The app passes QDBusConnection::sessionBus(); tests a private bus.
  DBusIdleTime(QDBusConnection sessionBus, Service service, QObject* parent = nullptr);

  void read(Reply done) override;
  const Service& service() const { return service_; }

 private:
  // A session service answers at once; one that hangs is not waited for long.
  static constexpr int kCallTimeoutMs = 5000;

  QDBusConnection bus_;
  Service service_;
};

}  // namespace norv::linux
