#include "linux/X11KeyboardGrab.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace norv::linux {

bool X11KeyboardGrab::grab(std::uintptr_t window) {
  if (!connection_ || window == 0 || xcb_connection_has_error(connection_)) return false;
  const auto id = static_cast<xcb_window_t>(window);
  // The focus too: a window no window manager handles gets it from no one else, and the keys typed
  // after the hold ends go where the user was looking. At the server's time, so that a focus
  // another client set a moment ago is not ranked after ours.
  xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  // Every key to this window, none reported to the client's other windows either.
  const auto cookie = xcb_grab_keyboard(connection_, 0, id, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
      xcb_grab_keyboard_reply(connection_, cookie, nullptr), &std::free);
  const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
  // A refused grab leaves one held before it in place.
  held_ = held_ || held;
  return held;
}

void X11KeyboardGrab::release() {
  if (!held_ || !connection_) return;
  held_ = false;
  xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
  xcb_flush(connection_);
}

}  // namespace norv::linux
