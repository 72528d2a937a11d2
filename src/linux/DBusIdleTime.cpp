/*
 * Reads idle time by calling one method without arguments on a session-bus service; mutter and
 * screenSaver supply the two known service descriptions. read sends the call asynchronously and
 * turns a single unsigned reply into milliseconds. Anything else, or a bus that is not connected,
 * gives no value.
 */
#include "linux/DBusIdleTime.h"

#include <QDBusMessage>

#include <algorithm>
#include <limits>

#include "linux/DBusCall.h"

namespace norv::linux {

DBusIdleTime::Service DBusIdleTime::mutter() {
  return {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
          QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"),
          QStringLiteral("Mutter's idle monitor")};
}

DBusIdleTime::Service DBusIdleTime::screenSaver() {
  return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
          QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"),
          QStringLiteral("the session's screen saver")};
}

DBusIdleTime::DBusIdleTime(QDBusConnection sessionBus, Service service, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)), service_(std::move(service)) {}

void DBusIdleTime::read(Reply done) {
  if (!bus_.isConnected()) {
    QMetaObject::invokeMethod(
        this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  const auto call = QDBusMessage::createMethodCall(service_.name, service_.path, service_.interface, service_.method);
  callAsync(
      bus_, call, this,
      [done = std::move(done)](const QDBusMessage& reply) {
        // A missing service or a timeout comes back as an error message, not a reply, and so gives
        // no value.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return done(std::nullopt);
        // Mutter answers a uint64, the screen saver a uint32: any unsigned count of milliseconds.
        const QVariant value = reply.arguments().front();
        const auto type = value.metaType().id();
        // Signed and other types are refused rather than converted.
        if (type != QMetaType::ULongLong && type != QMetaType::UInt) return done(std::nullopt);
        // Clamped so the cast to a signed count cannot wrap: a uint64 above the largest int64
        // becomes that largest value instead of a negative duration.
        const qulonglong ms = std::min<qulonglong>(value.toULongLong(), std::numeric_limits<std::int64_t>::max());
        done(std::chrono::milliseconds(static_cast<std::int64_t>(ms)));
      },
      kCallTimeoutMs);
}

}  // namespace norv::linux
