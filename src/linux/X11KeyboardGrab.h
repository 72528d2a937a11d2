#pragma once

// The keyboard held through the X server's keyboard grab. The grab must be the connection's
// that owns the window (the app's own, Qt's): the server reports grabbed keys to the client that
// grabbed. Without a connection (another display server) it holds nothing.
//
// A Wayland compositor serving X windows through Xwayland (GNOME's Mutter) hands its keyboard to
// the X window that has the X focus, and says which in the root's _NET_ACTIVE_WINDOW. The grab only
// holds the keys the compositor gives Xwayland: once the compositor hands them to one of its own
// windows (after its overview), the root names none of ours while the X focus stays on the overlay.
// That is reported, and the next grabs move the X focus away and back until the compositor has
// seen a client take the focus and handed its keyboard to Xwayland again (each returns false).
//
// A window the window manager manages (the overlays under GNOME on Wayland) gets the focus from
// it: each grab asks the window manager to activate it, as a pager asks (EWMH's _NET_ACTIVE_WINDOW
// with source 2), which Mutter grants whatever the user last touched, a native Wayland window
// included (an application's own request it refuses then). Mutter then hands its keyboard to
// Xwayland and names the window active; another window named later has taken it away. Until the
// window is named, each grab asks again and returns false.

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

#include "ports/KeyboardGrab.h"

struct xcb_connection_t;

namespace norv::linux {

class X11KeyboardGrab final : public ports::IKeyboardGrab, private QAbstractNativeEventFilter {
 public:
  // Grabs that ask the desktop for its keyboard back before one holds as before: a desktop that
  // does not hand it back is not asked for ever.
  static constexpr int kRetakes = 10;

  // Events of `connection` are watched where an application dispatches them (Qt's connection).
  explicit X11KeyboardGrab(xcb_connection_t* connection);
  ~X11KeyboardGrab() override;
  X11KeyboardGrab(const X11KeyboardGrab&) = delete;
  X11KeyboardGrab& operator=(const X11KeyboardGrab&) = delete;

  bool available() const override { return connection_ != nullptr; }
  bool grab(std::uintptr_t window) override;
  void release() override;
  void onHandedAway(std::function<void()> lost) override { handedAway_ = std::move(lost); }

  // Reads the root's _NET_ACTIVE_WINDOW again, as a change of it would; for a connection whose
  // events no application dispatches.
  void activeWindowChanged();

 private:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
  std::uint32_t activeWindow() const;
  std::uint32_t focus() const;
  void touchTitle(std::uint32_t window);
  bool managed(std::uint32_t window) const;
  void askToActivate(std::uint32_t window);

  xcb_connection_t* connection_;
  std::uint32_t root_ = 0;
  std::uint32_t activeAtom_ = 0;
  bool held_ = false;
  std::uint32_t heldWindow_ = 0;
  // The desktop named the held window active: it follows the X focus given to the app's windows.
  bool named_ = false;
  // Tries to take the desktop's keyboard back since it last named the window.
  int retakes_ = 0;
  std::function<void()> handedAway_;
};

}  // namespace norv::linux
