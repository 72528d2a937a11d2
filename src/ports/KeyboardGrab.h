#pragma once

// Holding the keyboard for one window of the app, where the display server lets a client hold it
// (X11, and Xwayland's windows): while held, every key typed reaches that window, whichever window
// has the focus.

#include <cstdint>
#include <functional>

namespace norv::ports {

class IKeyboardGrab {
 public:
  virtual ~IKeyboardGrab() = default;
  // False where the display server has no such hold: grab() then never holds.
  virtual bool available() const = 0;
  // Gives the native window `window` (a shown top-level of the app) the focus and holds the keyboard
  // for it, moving the hold from another window of the app; false when the display server refuses
  // (another client holds the keyboard, the window is not shown) or the desktop has yet to give
  // its keyboard back (see onHandedAway): asked again shortly, it holds.
  virtual bool grab(std::uintptr_t window) = 0;
  // Lets the keyboard go; nothing when it is not held.
  virtual void release() = 0;
  // `lost` is called while the keyboard is held whenever the desktop says it gave its keyboard to
  // another window, which the hold does not reach (a compositor hands its keyboard to its own
  // windows past Xwayland's hold): grab() then asks for it back. Never called where no desktop says
  // so.
  virtual void onHandedAway(std::function<void()> lost) = 0;
};

}  // namespace norv::ports
