#pragma once

// The idle time from the first form this desktop answers, tried in order at the
// first read and kept from then on: Mutter's idle monitor (GNOME), the session's
// screen saver (Plasma on X11), the Wayland compositor's idle notifications (Plasma
// on Wayland), then the X server's screen-saver extension (other X11 desktops). The one in use is logged once; so is
// finding none, which is asked again at the next read (a desktop's service may come up after the app).

#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "core/time/Clock.h"
#include "ports/IdleTime.h"
#include "ports/Log.h"

class QDBusConnection;

namespace norv::linux {

class ChosenIdleTime final : public QObject, public ports::IIdleTime {
  Q_OBJECT
 public:
  struct Form {
    std::string title;
    std::unique_ptr<ports::IIdleTime> idleTime;
  };

  // The desktop's forms, in the order above; `waylandDisplay` empty: no compositor is asked;
  // `x11Display` empty: no X server is asked (the app gives none under Wayland, where Xwayland
  // sees only its own clients' input). `timers` bound the wait for a compositor's answer.
  static std::vector<Form> desktopForms(const QDBusConnection& sessionBus, const QString& waylandDisplay,
                                        const QString& x11Display, const core::IClock& clock,
                                        core::ITimerFactory& timers);

  explicit ChosenIdleTime(std::vector<Form> forms, ports::LogSink log = {}, QObject* parent = nullptr);
  ~ChosenIdleTime() override;

  void read(Reply done) override;
  // The form in use; empty before one answered.
  std::string chosen() const;

 private:
  void tryFrom(std::size_t index, Reply done);

  std::vector<Form> forms_;
  ports::LogSink log_;
  std::optional<std::size_t> chosen_;
  bool toldNone_ = false;
};

}  // namespace norv::linux
