#pragma once

// One D-Bus call that does not block: the reply, or the error, comes back on
// the context object's thread, and never once the context is gone.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>

#include <functional>

namespace norv::linux {

inline void callAsync(const QDBusConnection& bus, const QDBusMessage& message, QObject* context,
                      std::function<void(const QDBusMessage&)> done, int timeoutMs = -1) {
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done = std::move(done)] {
    watcher->deleteLater();
    done(watcher->reply());
  });
}

}  // namespace norv::linux
