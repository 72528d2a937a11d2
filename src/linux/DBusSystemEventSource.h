#pragma once

// Sleep and wake from logind's PrepareForSleep (system bus); lock and unlock
// from the logind session's Lock/Unlock signals (system bus) and the screen
// saver's ActiveChanged (session bus), merged. A missing bus is logged once and
// only its events are lost.

#include <QDBusConnection>
#include <QObject>

#include "ports/Log.h"
#include "ports/SystemEvents.h"

namespace norv::linux {

class DBusSystemEventSource final : public QObject, public ports::ISystemEventSource {
  Q_OBJECT
 public:
  // The app passes QDBusConnection::systemBus() and ::sessionBus(); tests private buses.
  DBusSystemEventSource(QDBusConnection systemBus, QDBusConnection sessionBus, ports::LogSink log = {},
                        QObject* parent = nullptr);

  void start(std::function<void(ports::SystemEvent)> listener) override;

 signals:
  // The login session was found and its lock signals are followed from now on.
  void sessionWatched();

 private slots:
  void onPrepareForSleep(bool sleeping);
  void onSessionLock();
  void onSessionUnlock();
  void onScreenSaverActiveChanged(bool active);

 private:
  void watchSession(const QString& sessionPath);
  void setLocked(bool locked);

  QDBusConnection systemBus_;
  QDBusConnection sessionBus_;
  ports::LogSink log_;
  std::function<void(ports::SystemEvent)> listener_;
  bool locked_ = false;
};

}  // namespace norv::linux
