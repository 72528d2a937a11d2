/*
 * Sends fake key presses through XTEST: each constructor reads the server's keyboard map once into
 * codes_, and press and type look keysyms up there. A connection passed in stays open on
 * destruction; one opened from a display name is closed.
 */
#include "tests/support/XTestKeyboard.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace norv::test {

XTestKeyboard::XTestKeyboard(xcb_connection_t* connection) : c_(connection), own_(false) { readKeymap(); }

XTestKeyboard::XTestKeyboard(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)), own_(true) {
  readKeymap();
}

XTestKeyboard::~XTestKeyboard() {
  if (own_) xcb_disconnect(c_);
}

bool XTestKeyboard::hasXTest() const {
  if (xcb_connection_has_error(c_) != 0) return false;
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c_, &xcb_test_id);
  return extension && extension->present;
}

xcb_keycode_t XTestKeyboard::keycode(xcb_keysym_t keysym) const {
  const auto code = codes_.find(keysym);
  return code == codes_.end() ? 0 : code->second;
}

bool XTestKeyboard::press(xcb_keysym_t keysym) {
  const xcb_keycode_t code = keycode(keysym);
  if (code == 0) return false;
  xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  // A round trip: the server took both before the next key.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  return true;
}

bool XTestKeyboard::type(std::string_view letters) {
  for (const char letter : letters)
    if (!press(static_cast<unsigned char>(letter))) return false;
  return true;
}

void XTestKeyboard::readKeymap() {
  if (xcb_connection_has_error(c_) != 0) return;
  const xcb_setup_t* setup = xcb_get_setup(c_);
  // For example, min_keycode 8 and max_keycode 255 give 248 keys.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
      xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)),
                                     nullptr),
      &std::free);
  // Without a map, codes_ stays empty and every press returns false.
  if (!mapping) return;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
  for (int i = 0; i < count; ++i) {
    // The first keysym of a key is the one typed without a modifier.
    const xcb_keysym_t first = symbols[i * mapping->keysyms_per_keycode];
    // The lowest keycode wins when several keys carry the same keysym.
    if (first != 0 && !codes_.contains(first)) codes_[first] = static_cast<xcb_keycode_t>(setup->min_keycode + i);
  }
}

}  // namespace norv::test
