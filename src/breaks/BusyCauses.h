#pragma once

// What keeps the user from a break just now: Do Not Disturb, a film or slides (a full-screen
// window with the focus, or a program keeping the session from going idle, which players and
// presentations ask of every desktop, Wayland's too), another program using the camera or
// microphone. Each cause the break settings leave on, and the desktop can be asked about, is asked
// in turn; one that cannot tell does not hold a break. GUI thread only.

#include <QObject>

#include <cstddef>
#include <functional>
#include <optional>

#include "core/domain/FeatureSettings.h"
#include "ports/CaptureInUse.h"
#include "ports/DoNotDisturb.h"
#include "ports/FullScreenFocus.h"
#include "ports/IdleInhibit.h"

namespace norv::breaks {

class BusyCauses final : public QObject {
  Q_OBJECT
 public:
  enum class Cause { doNotDisturb, fullScreen, call };
  // Each may be missing: that cause is never asked.
  struct Sources {
    ports::IDoNotDisturb* doNotDisturb = nullptr;
    ports::IFullScreenFocus* fullScreen = nullptr;
    ports::ICaptureInUse* capture = nullptr;
    // Asked with the full-screen window, for the same cause.
    ports::IIdleInhibit* idleInhibit = nullptr;
  };
  // The first cause found, none when the user is free.
  using Reply = std::function<void(std::optional<Cause>)>;

  explicit BusyCauses(Sources sources, QObject* parent = nullptr);

  // Whether any cause would be asked under `settings`.
  bool watches(const core::BreakSettings& settings) const;
  // `done` runs once, later, and never once this object is gone.
  void ask(const core::BreakSettings& settings, Reply done);

  static const char* name(Cause cause);
  // Whether this desktop can tell the cause at all (a source answers, on or off); `done` runs once,
  // later, and never once this object is gone.
  void canTell(Cause cause, std::function<void(bool)> done);

 private:
  void askFrom(std::size_t index, core::BreakSettings settings, Reply done);
  bool asks(Cause cause, const core::BreakSettings& settings) const;
  bool hasSource(Cause cause) const;
  // A full-screen window, then a program keeping the session awake: on when either is.
  void readFilm(std::function<void(std::optional<bool>)> done);

  Sources sources_;
};

}  // namespace norv::breaks
