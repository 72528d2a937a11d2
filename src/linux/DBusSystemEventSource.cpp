/*
 * Turns logind and screen-saver D-Bus signals into SystemEvents for one listener. start stores the
 * listener first, then on the system bus subscribes to PrepareForSleep and asks logind for this
 * process's session, subscribing to that session's Lock and Unlock once the path comes back. On
 * the session bus it subscribes to ActiveChanged for each entry in the screen-saver table. All
 * lock sources go through setLocked, which keeps one shared locked_ state and passes on only
 * changes.
 */
#include "linux/DBusSystemEventSource.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace norv::linux {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kLogin1Path = QStringLiteral("/org/freedesktop/login1");
const QString kLogin1Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLogin1Session = QStringLiteral("org.freedesktop.login1.Session");

// Screen savers that announce ActiveChanged(bool): the freedesktop name and GNOME's.
struct ScreenSaver {
  const char* service;
  const char* path;
};
// The freedesktop name is listed with two paths, so a screen saver that uses either one is heard.
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"},
};

}  // namespace

DBusSystemEventSource::DBusSystemEventSource(QDBusConnection systemBus, QDBusConnection sessionBus, ports::LogSink log,
                                             QObject* parent)
    : QObject(parent), systemBus_(std::move(systemBus)), sessionBus_(std::move(sessionBus)), log_(std::move(log)) {}

void DBusSystemEventSource::start(std::function<void(ports::SystemEvent)> listener) {
  listener_ = std::move(listener);

  if (systemBus_.isConnected()) {
    // Sleep and wake are subscribed at once, without waiting for the session lookup.
    systemBus_.connect(kLogin1, kLogin1Path, kLogin1Manager, QStringLiteral("PrepareForSleep"), this,
                       SLOT(onPrepareForSleep(bool)));
    // This process's own session ("auto"), so other sessions' locks are not ours.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogin1, kLogin1Path, kLogin1Manager, QStringLiteral("GetSession"));
    call << QStringLiteral("auto");
    // The lookup is asynchronous with a five-second limit, so start returns before the session's
    // lock signals are followed; sessionWatched marks the moment they are.
    auto* watcher = new QDBusPendingCallWatcher(systemBus_.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
      finished->deleteLater();
      QDBusPendingReply<QDBusObjectPath> reply = *finished;
      if (reply.isError()) {
        // Lock state then comes only from ActiveChanged on the session bus.
        ports::logTo(log_, ports::LogLevel::info,
                     "No login session found; screen locks are followed through the screen saver only: " +
                         reply.error().message().toStdString());
        return;
      }
      watchSession(reply.value().path());
    });
  } else {
    ports::logTo(log_, ports::LogLevel::info, "The system bus is not available: sleep and wake are not followed");
  }

  if (sessionBus_.isConnected()) {
    for (const ScreenSaver& saver : kScreenSavers) {
      // The table holds plain char strings; the service name is also used as the interface name
      // for each entry.
      const QString service = QString::fromLatin1(saver.service);
      sessionBus_.connect(service, QString::fromLatin1(saver.path), service, QStringLiteral("ActiveChanged"), this,
                          SLOT(onScreenSaverActiveChanged(bool)));
    }
  } else {
    ports::logTo(log_, ports::LogLevel::info, "The session bus is not available: the screen saver is not followed");
  }
}

void DBusSystemEventSource::watchSession(const QString& sessionPath) {
  systemBus_.connect(kLogin1, sessionPath, kLogin1Session, QStringLiteral("Lock"), this, SLOT(onSessionLock()));
  systemBus_.connect(kLogin1, sessionPath, kLogin1Session, QStringLiteral("Unlock"), this, SLOT(onSessionUnlock()));
  emit sessionWatched();
}

void DBusSystemEventSource::onPrepareForSleep(bool sleeping) {
  // PrepareForSleep carries true before sleep and false after waking.
  if (listener_) listener_(sleeping ? ports::SystemEvent::willSleep : ports::SystemEvent::didWake);
}

void DBusSystemEventSource::onSessionLock() { setLocked(true); }

void DBusSystemEventSource::onSessionUnlock() { setLocked(false); }

void DBusSystemEventSource::onScreenSaverActiveChanged(bool active) { setLocked(active); }

void DBusSystemEventSource::setLocked(bool locked) {
  // logind and the screen saver both report one lock: pass on changes only.
  if (locked == locked_) return;
  // E.g. logind's Lock followed by ActiveChanged(true) gives one didLock, since the second call
  // finds locked_ already true; as locked_ starts false, an unlock before any lock is not passed
  // on.
  locked_ = locked;
  if (listener_) listener_(locked ? ports::SystemEvent::didLock : ports::SystemEvent::didUnlock);
}

}  // namespace norv::linux
