#pragma once

// The idle time a Wayland compositor tells through ext-idle-notify-v1 (KDE Plasma on Wayland,
// whose screen saver service does not tell it there): the compositor says when the seat has had
// no input for a second and when input came again. It connects at the first read; a compositor
// that cannot be reached gives none (reached again at the next read), one without the protocol
// none for good. Nothing waits on the compositor: the socket is never blocked on, and one that
// does not answer the greeting within kAnswerWithin (hung, or not a compositor at all) gives none.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "core/time/Clock.h"
#include "ports/IdleTime.h"

class QSocketNotifier;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_callback;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

namespace norv::linux {

class WaylandIdleTime final : public QObject, public ports::IIdleTime {
  Q_OBJECT
 public:
  // No input for this long is when the compositor says the seat idles.
  static constexpr std::chrono::milliseconds kIdleAfter{1000};
  // How long a compositor has to answer the greeting (two round trips) before it counts as out of reach.
  static constexpr std::chrono::milliseconds kAnswerWithin{500};

  // `display` as in WAYLAND_DISPLAY (a name in XDG_RUNTIME_DIR, or a path); empty: none.
  WaylandIdleTime(QString display, const core::IClock& clock, core::ITimerFactory& timers, QObject* parent = nullptr);
  ~WaylandIdleTime() override;

  void read(Reply done) override;

 private:
  struct Listeners;
  friend struct Listeners;
  enum class Stage { none, registry, notification, connected };

  void answer(Reply done);
  void answerWaiting();
  bool startConnecting();
  void roundTripDone();
  void ask(const char* step);
  void giveUp(const char* why);
  void disconnect();
  void dispatch();
  bool readWithoutWaiting();

  QString displayName_;
  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  Stage stage_ = Stage::none;
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  ext_idle_notifier_v1* notifier_ = nullptr;
  ext_idle_notification_v1* notification_ = nullptr;
  wl_callback* roundTrip_ = nullptr;
  std::unique_ptr<QSocketNotifier> readable_;
  core::Timer deadline_;
  // Reads made while the greeting is under way, answered when it ends either way.
  std::vector<Reply> waiting_;
  // Since when the seat idles, as the compositor said; none while input comes.
  std::optional<core::SteadyTime> idleSince_;
  // The compositor lacks the protocol: not asked again.
  bool lacking_ = false;
  bool toldUnreachable_ = false;
};

}  // namespace norv::linux
