#include "linux/WaylandIdleTime.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <poll.h>

#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"

namespace norv::linux {

struct WaylandIdleTime::Listeners {
  static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* self = static_cast<WaylandIdleTime*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_) {
      self->seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0 && !self->notifier_) {
      self->notifier_ =
          static_cast<ext_idle_notifier_v1*>(wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    }
  }
  static void globalRemove(void*, wl_registry*, uint32_t) {}
  static void idled(void* data, ext_idle_notification_v1*) {
    auto* self = static_cast<WaylandIdleTime*>(data);
    self->idleSince_ = self->clock_.steadyNow() - kIdleAfter;
  }
  static void resumed(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdleTime*>(data)->idleSince_.reset();
  }

  static constexpr wl_registry_listener registryListener{global, globalRemove};
  static constexpr ext_idle_notification_v1_listener notificationListener{idled, resumed};
};

WaylandIdleTime::WaylandIdleTime(QString display, const core::IClock& clock, QObject* parent)
    : QObject(parent), displayName_(std::move(display)), clock_(clock) {}

WaylandIdleTime::~WaylandIdleTime() { disconnect(); }

void WaylandIdleTime::read(Reply done) {
  QMetaObject::invokeMethod(
      this, [this, done = std::move(done)] { done(query()); }, Qt::QueuedConnection);
}

std::optional<std::chrono::milliseconds> WaylandIdleTime::query() {
  if (displayName_.isEmpty() || lacking_) return std::nullopt;
  if (!display_ && !connectToCompositor()) return std::nullopt;
  // What the compositor said since, read now rather than when the event loop comes to it.
  dispatch();
  if (!display_) return std::nullopt;
  if (!idleSince_) return std::chrono::milliseconds(0);
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock_.steadyNow() - *idleSince_);
}

bool WaylandIdleTime::connectToCompositor() {
  display_ = wl_display_connect(displayName_.toLocal8Bit().constData());
  if (!display_) return false;
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &Listeners::registryListener, this);
  if (wl_display_roundtrip(display_) < 0) {
    disconnect();
    return false;
  }
  if (!seat_ || !notifier_) {
    lacking_ = true;
    disconnect();
    return false;
  }
  notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, uint32_t(kIdleAfter.count()), seat_);
  ext_idle_notification_v1_add_listener(notification_, &Listeners::notificationListener, this);
  if (wl_display_roundtrip(display_) < 0) {
    disconnect();
    return false;
  }
  // The compositor's word comes when it is said: nothing is asked on a timer.
  readable_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
  connect(readable_.get(), &QSocketNotifier::activated, this, [this] { dispatch(); });
  return true;
}

void WaylandIdleTime::dispatch() {
  if (!display_) return;
  // Reads what came without waiting for more.
  while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
  wl_display_flush(display_);
  pollfd ready{wl_display_get_fd(display_), POLLIN, 0};
  if (::poll(&ready, 1, 0) > 0) {
    if (wl_display_read_events(display_) < 0) {
      disconnect();
      return;
    }
  } else {
    wl_display_cancel_read(display_);
  }
  if (wl_display_dispatch_pending(display_) < 0) disconnect();
}

void WaylandIdleTime::disconnect() {
  readable_.reset();
  idleSince_.reset();
  if (notification_) ext_idle_notification_v1_destroy(notification_);
  if (notifier_) ext_idle_notifier_v1_destroy(notifier_);
  if (seat_) wl_seat_destroy(seat_);
  if (registry_) wl_registry_destroy(registry_);
  notification_ = nullptr;
  notifier_ = nullptr;
  seat_ = nullptr;
  registry_ = nullptr;
  if (display_) wl_display_disconnect(display_);
  display_ = nullptr;
}

}  // namespace norv::linux
