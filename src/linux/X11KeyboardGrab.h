#pragma once

// The keyboard held through the X server's keyboard grab. The grab must be the connection's
// that owns the window (the app's own, Qt's): the server reports grabbed keys to the client that
// grabbed. Without a connection (another display server) it holds nothing.

#include "ports/KeyboardGrab.h"

struct xcb_connection_t;

namespace norv::linux {

class X11KeyboardGrab final : public ports::IKeyboardGrab {
 public:
  explicit X11KeyboardGrab(xcb_connection_t* connection) : connection_(connection) {}
  ~X11KeyboardGrab() override { release(); }
  X11KeyboardGrab(const X11KeyboardGrab&) = delete;
  X11KeyboardGrab& operator=(const X11KeyboardGrab&) = delete;

  bool available() const override { return connection_ != nullptr; }
  bool grab(std::uintptr_t window) override;
  void release() override;

 private:
  xcb_connection_t* connection_;
  bool held_ = false;
};

}  // namespace norv::linux
