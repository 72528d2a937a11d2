#pragma once

// The idle time a Wayland compositor tells through ext-idle-notify-v1 (KDE Plasma on Wayland,
// whose screen saver service does not tell it there): the compositor says when the seat has had
// no input for a second and when input came again. It connects at the first read; a compositor
// that cannot be reached gives none (reached again at the next read), one without the protocol
// none for good.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "core/time/Clock.h"
#include "ports/IdleTime.h"

class QSocketNotifier;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

namespace norv::linux {

class WaylandIdleTime final : public QObject, public ports::IIdleTime {
  Q_OBJECT
 public:
  // No input for this long is when the compositor says the seat idles.
  static constexpr std::chrono::milliseconds kIdleAfter{1000};

  // `display` as in WAYLAND_DISPLAY (a name in XDG_RUNTIME_DIR, or a path); empty: none.
  WaylandIdleTime(QString display, const core::IClock& clock, QObject* parent = nullptr);
  ~WaylandIdleTime() override;

  void read(Reply done) override;

 private:
  struct Listeners;
  friend struct Listeners;

  std::optional<std::chrono::milliseconds> query();
  bool connectToCompositor();
  void disconnect();
  void dispatch();

  QString displayName_;
  const core::IClock& clock_;
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  ext_idle_notifier_v1* notifier_ = nullptr;
  ext_idle_notification_v1* notification_ = nullptr;
  std::unique_ptr<QSocketNotifier> readable_;
  // Since when the seat idles, as the compositor said; none while input comes.
  std::optional<core::SteadyTime> idleSince_;
  // The compositor lacks the protocol: not asked again.
  bool lacking_ = false;
};

}  // namespace norv::linux
