#pragma once

// Keys typed on an X display through XTEST, as a keyboard types them: each keysym goes to the
// first key the server's map gives it.

#include <xcb/xcb.h>

#include <map>
#include <string>
#include <string_view>

namespace norv::test {

class XTestKeyboard {
 public:
  // Types through `connection`, which stays the caller's: its events follow the keys in order.
  explicit XTestKeyboard(xcb_connection_t* connection);
  // Types through a connection of its own to `display`.
  explicit XTestKeyboard(const std::string& display);
  ~XTestKeyboard();
  XTestKeyboard(const XTestKeyboard&) = delete;
  XTestKeyboard& operator=(const XTestKeyboard&) = delete;

  static constexpr xcb_keysym_t kTab = 0xff09, kReturn = 0xff0d, kHome = 0xff50, kDown = 0xff54;

  bool hasXTest() const;
  // The key of `keysym` (a lowercase letter's keysym is its character); 0: none on this display.
  xcb_keycode_t keycode(xcb_keysym_t keysym) const;
  // Presses and lets go of the key of `keysym`, the server having taken both on return; false: no
  // such key.
  bool press(xcb_keysym_t keysym);
  // Each character in turn; false at the first without a key.
  bool type(std::string_view letters);

 private:
  void readKeymap();

  xcb_connection_t* c_;
  bool own_;
  std::map<xcb_keysym_t, xcb_keycode_t> codes_;
};

}  // namespace norv::test
