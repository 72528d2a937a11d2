/*
 * Tells which status area the desktop offers and, once asked to watch, reports the first one to
 * appear. current() asks the StatusNotifier watcher on the session bus whether a host is
 * registered, and otherwise tests for an X11 tray selection owner. watch() arms a repeating poll,
 * while a bus-name watcher calls check() on registration. check() stops both paths and emits
 * appeared once.
 */
#include "app/statusbar/StatusAreaWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <chrono>
#include <utility>

#include "ui/layout/WindowPlacement.h"

namespace norv::app {

namespace {
const QString kWatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
// An X11 tray announces itself only through a selection: looked for this often.
constexpr std::chrono::seconds kX11TrayPoll{5};
}  // namespace

StatusAreaWatcher::StatusAreaWatcher(QDBusConnection sessionBus, core::ITimerFactory& timers, QObject* parent)
    : IStatusArea(parent), bus_(std::move(sessionBus)), timers_(timers) {
  watcher_.setConnection(bus_);
  watcher_.addWatchedService(kWatcherName);
  watcher_.setWatchMode(QDBusServiceWatcher::WatchForRegistration);
  // This fires on any registration of the watcher name, even outside watch(); check() ignores
  // those through watching_.
  connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] { check(); });
}

IStatusArea::Kind StatusAreaWatcher::current() const {
  if (bus_.isConnected() && bus_.interface() && bus_.interface()->isServiceRegistered(kWatcherName)) {
    // A watcher with no host registered shows nothing (the host may still be starting).
    QDBusMessage get =
        QDBusMessage::createMethodCall(kWatcherName, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kWatcherName << QStringLiteral("IsStatusNotifierHostRegistered");
    // A blocking call with a 2000 ms timeout. An error reply, an empty argument list or a false
    // value falls through to the X11 test.
    const QDBusMessage reply = bus_.call(get, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
        reply.arguments().first().value<QDBusVariant>().variant().toBool())
      return Kind::statusNotifier;
  }
  if (ui::x11SelectionHasOwner("_NET_SYSTEM_TRAY_S0")) return Kind::x11Tray;
  return Kind::none;
}

void StatusAreaWatcher::watch() {
  watching_ = true;
  poll_ = timers_.repeating(kX11TrayPoll, [this] { check(); });
}

void StatusAreaWatcher::check() {
  // A registered name is not enough: current() must also find a host or a tray, so a watcher
  // without a host leaves the poll running.
  if (!watching_ || current() == Kind::none) return;
  poll_.cancel();
  watching_ = false;
  emit appeared();
}

}  // namespace norv::app
