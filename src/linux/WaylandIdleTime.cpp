#include "linux/WaylandIdleTime.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/logging/Logging.h"
#include "ext-idle-notify-v1-client-protocol.h"

namespace norv::linux {
namespace {

// The compositor's socket as libwayland finds it: a path, or a name in the runtime folder.
std::string socketPath(const QString& display) {
  std::string name = display.toStdString();
  if (name.starts_with('/')) return name;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  return std::string(runtime) + "/" + name;
}

// Connected without waiting: a listener whose queue is full refuses at once rather than hold
// the caller. -1 when it cannot be reached now.
int connectWithoutWaiting(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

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
  // Only noted: the connection is never ended from inside libwayland's dispatch.
  static void done(void* data, wl_callback* callback, uint32_t) {
    auto* self = static_cast<WaylandIdleTime*>(data);
    wl_callback_destroy(callback);
    self->roundTrip_ = nullptr;
  }

  static constexpr wl_registry_listener registryListener{global, globalRemove};
  static constexpr ext_idle_notification_v1_listener notificationListener{idled, resumed};
  static constexpr wl_callback_listener roundTripListener{done};
};

WaylandIdleTime::WaylandIdleTime(QString display, const core::IClock& clock, core::ITimerFactory& timers,
                                 QObject* parent)
    : QObject(parent), displayName_(std::move(display)), clock_(clock), timers_(timers) {}

WaylandIdleTime::~WaylandIdleTime() { disconnect(); }

void WaylandIdleTime::read(Reply done) {
  if (displayName_.isEmpty() || lacking_) return answer(std::move(done));
  if (stage_ == Stage::connected) {
    // What the compositor said since, read now rather than when the event loop comes to it.
    dispatch();
    return answer(std::move(done));
  }
  waiting_.push_back(std::move(done));
  if (stage_ == Stage::none && !startConnecting()) answerWaiting();
}

void WaylandIdleTime::answer(Reply done) {
  std::optional<std::chrono::milliseconds> idle;
  if (stage_ == Stage::connected)
    idle = idleSince_ ? std::chrono::duration_cast<std::chrono::milliseconds>(clock_.steadyNow() - *idleSince_)
                      : std::chrono::milliseconds(0);
  QMetaObject::invokeMethod(
      this, [idle, done = std::move(done)] { done(idle); }, Qt::QueuedConnection);
}

void WaylandIdleTime::answerWaiting() {
  for (auto& done : std::exchange(waiting_, {})) answer(std::move(done));
}

bool WaylandIdleTime::startConnecting() {
  const int fd = connectWithoutWaiting(socketPath(displayName_));
  if (fd < 0) return false;
  display_ = wl_display_connect_to_fd(fd);
  if (!display_) {
    ::close(fd);
    return false;
  }
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &Listeners::registryListener, this);
  readable_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(readable_.get(), &QSocketNotifier::activated, this, [this] { dispatch(); });
  deadline_ = timers_.singleShot(kAnswerWithin, [this] { giveUp("it did not answer in time"); });
  stage_ = Stage::registry;
  ask("the registry could not be asked for");
  return display_ != nullptr;
}

// The compositor answers in order: the sync's answer comes after everything asked before it.
void WaylandIdleTime::ask(const char* step) {
  roundTrip_ = wl_display_sync(display_);
  wl_callback_add_listener(roundTrip_, &Listeners::roundTripListener, this);
  // Never blocks: what does not fit in the socket now waits for the next flush.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) giveUp(step);
}

// The round trip asked last was answered: the greeting's next step.
void WaylandIdleTime::roundTripDone() {
  if (stage_ == Stage::registry) {
    if (!seat_ || !notifier_) {
      lacking_ = true;
      qCInfo(lcNorvApp, "The Wayland compositor at %s has no idle notifications", qPrintable(displayName_));
      disconnect();
      answerWaiting();
      return;
    }
    notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, uint32_t(kIdleAfter.count()), seat_);
    ext_idle_notification_v1_add_listener(notification_, &Listeners::notificationListener, this);
    stage_ = Stage::notification;
    ask("the idle notification could not be asked for");
  } else if (stage_ == Stage::notification) {
    // The compositor's word comes when it is said: nothing is asked on a timer.
    deadline_.cancel();
    stage_ = Stage::connected;
    toldUnreachable_ = false;
    answerWaiting();
  }
}

void WaylandIdleTime::giveUp(const char* why) {
  // Said once until it answers again: a hung compositor is asked at every read.
  if (!std::exchange(toldUnreachable_, true))
    qCInfo(lcNorvApp, "The Wayland compositor at %s gives no idle time: %s", qPrintable(displayName_), why);
  disconnect();
  answerWaiting();
}

void WaylandIdleTime::dispatch() {
  if (!display_) return;
  if (!readWithoutWaiting()) return giveUp("its messages could not be read");
  if (stage_ != Stage::connected && !roundTrip_) roundTripDone();
}

bool WaylandIdleTime::readWithoutWaiting() {
  while (wl_display_prepare_read(display_) != 0)
    if (wl_display_dispatch_pending(display_) < 0) return false;
  wl_display_flush(display_);
  pollfd ready{wl_display_get_fd(display_), POLLIN, 0};
  if (::poll(&ready, 1, 0) > 0) {
    if (wl_display_read_events(display_) < 0) return false;
  } else {
    wl_display_cancel_read(display_);
  }
  return wl_display_dispatch_pending(display_) >= 0;
}

void WaylandIdleTime::disconnect() {
  deadline_.cancel();
  readable_.reset();
  idleSince_.reset();
  stage_ = Stage::none;
  if (roundTrip_) wl_callback_destroy(roundTrip_);
  if (notification_) ext_idle_notification_v1_destroy(notification_);
  if (notifier_) ext_idle_notifier_v1_destroy(notifier_);
  if (seat_) wl_seat_destroy(seat_);
  if (registry_) wl_registry_destroy(registry_);
  roundTrip_ = nullptr;
  notification_ = nullptr;
  notifier_ = nullptr;
  seat_ = nullptr;
  registry_ = nullptr;
  if (display_) wl_display_disconnect(display_);
  display_ = nullptr;
}

}  // namespace norv::linux
