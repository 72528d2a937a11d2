/*
 * Subscribes to logind's PrepareForSleep signal on the given system bus and runs the stored
 * callback when the signal reports waking (false). start returns whether the bus is connected and
 * the subscription was made.
 */
#include "daemon/WakeWatch.h"

namespace norv::daemon {

WakeWatch::WakeWatch(QDBusConnection systemBus, std::function<void()> woke, QObject* parent)
    : QObject(parent), bus_(std::move(systemBus)), woke_(std::move(woke)) {}

bool WakeWatch::start() {
  if (!bus_.isConnected()) return false;
  // Only from logind's own name: the bus checks who sends it.
  return bus_.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                      SLOT(onPrepareForSleep(bool)));
}

void WakeWatch::onPrepareForSleep(bool sleeping) {
  if (!sleeping && woke_) woke_();
}

}  // namespace norv::daemon
