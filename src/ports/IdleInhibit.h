#pragma once

// Whether a program asks the desktop session not to go idle: a film playing, slides shown, a call.
// Players and presentation programs ask it of every desktop (GNOME's session manager with its
// idle flag, the freedesktop screen saver's Inhibit on Plasma and others, or the portal, which
// hands it to one of these), on Wayland as on X11.

#include <functional>
#include <optional>

namespace norv::ports {

class IIdleInhibit {
 public:
  // Whether one does; none when the desktop does not let us know.
  using Reply = std::function<void(std::optional<bool>)>;

  virtual ~IIdleInhibit() = default;
  // Asks once; `done` runs once, later, on the GUI thread, and never once this object is gone.
  virtual void read(Reply done) = 0;
};

}  // namespace norv::ports
