#pragma once

// Holding the keyboard for one window of the app, where the display server lets a client hold it
// (X11, and Xwayland's windows): while held, every key typed reaches that window, whichever window
// has the focus.

#include <cstdint>

namespace norv::ports {

class IKeyboardGrab {
 public:
  virtual ~IKeyboardGrab() = default;
  // False where the display server has no such hold: grab() then never holds.
  virtual bool available() const = 0;
  // Gives the native window `window` (a shown top-level of the app) the focus and holds the keyboard
  // for it, moving the hold from another window of the app; false when the display server refuses
  // (another client holds the keyboard, the window is not shown).
  virtual bool grab(std::uintptr_t window) = 0;
  // Lets the keyboard go; nothing when it is not held.
  virtual void release() = 0;
};

}  // namespace norv::ports
