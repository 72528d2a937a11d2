#include "linux/X11KeyboardGrab.h"

#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace norv::linux {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

X11KeyboardGrab::X11KeyboardGrab(xcb_connection_t* connection) : connection_(connection) {
  if (!connection_ || xcb_connection_has_error(connection_)) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  static constexpr char kActive[] = "_NET_ACTIVE_WINDOW";
  Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof kActive - 1, kActive), nullptr),
      &std::free);
  if (atom) activeAtom_ = atom->atom;
  // Added to what the root already reports to this client, which Qt relies on.
  uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr), &std::free);
  if (attributes) mask |= attributes->your_event_mask;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
  if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyboardGrab::~X11KeyboardGrab() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  release();
}

bool X11KeyboardGrab::grab(std::uintptr_t window) {
  if (!connection_ || window == 0 || xcb_connection_has_error(connection_)) return false;
  const auto id = static_cast<xcb_window_t>(window);
  if (id != heldWindow_) {
    named_ = false;
    retakes_ = 0;
  }
  // Named before the grab: a desktop that followed a focus set earlier.
  if (!named_ && activeAtom_ != 0 && activeWindow() == id) named_ = true;
  if (managed(id)) {
    // The window manager gives a window it manages the focus: asked while it names another (it may
    // not act on it at once, its overview closing say), and any other it names later has taken the
    // keyboard.
    named_ = true;
    if (activeWindow() != id && retakes_ < kRetakes) {
      ++retakes_;
      askToActivate(id);
      return false;
    }
  } else if (named_ && retakes_ < kRetakes && activeWindow() != id) {
    // A desktop that followed the X focus to this window and since names another has handed its
    // keyboard away. It hears the focus set again as a client's only once it has sent the server
    // a request since (Mutter takes the focus changes reported before as its own): the window's
    // title, written again as it is, makes it read the title, so the next try is heard. The focus
    // goes by the root, as setting it where it already is tells the desktop nothing.
    ++retakes_;
    touchTitle(id);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_NONE, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    return false;
  } else {
    // The focus too: a window no window manager handles gets it from no one else, and the keys
    // typed after the hold ends go where the user was looking. At the server's time, so that a
    // focus another client set a moment ago is not ranked after ours.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  }
  // Every key to this window, none reported to the client's other windows either.
  const auto cookie = xcb_grab_keyboard(connection_, 0, id, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  Reply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(connection_, cookie, nullptr), &std::free);
  const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
  // A refused grab leaves one held before it in place.
  held_ = held_ || held;
  if (held) heldWindow_ = id;
  return held;
}

void X11KeyboardGrab::release() {
  named_ = false;
  retakes_ = 0;
  heldWindow_ = 0;
  if (!held_ || !connection_) return;
  held_ = false;
  xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
  xcb_flush(connection_);
}

void X11KeyboardGrab::activeWindowChanged() {
  if (!held_ || heldWindow_ == 0) return;
  const std::uint32_t active = activeWindow();
  if (active == heldWindow_) {
    named_ = true;
    retakes_ = 0;
    return;
  }
  // Only a desktop that named the window before hands the keyboard by this name; others (a window
  // manager that never names a window it does not manage) say nothing here.
  if (named_ && handedAway_) handedAway_();
}

bool X11KeyboardGrab::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (!held_ || activeAtom_ == 0 || type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
  const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (property->window == root_ && property->atom == activeAtom_) activeWindowChanged();
  return false;
}

std::uint32_t X11KeyboardGrab::activeWindow() const {
  if (activeAtom_ == 0) return 0;
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1),
                             nullptr),
      &std::free);
  if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

void X11KeyboardGrab::touchTitle(std::uint32_t window) {
  static constexpr char kName[] = "_NET_WM_NAME";
  Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof kName - 1, kName), nullptr),
      &std::free);
  if (!atom) return;
  Reply<xcb_get_property_reply_t> title(
      xcb_get_property_reply(connection_,
                             xcb_get_property(connection_, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                             nullptr),
      &std::free);
  if (!title || title->type == XCB_NONE) return;
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom->atom, title->type, title->format,
                      xcb_get_property_value_length(title.get()) * 8 / title->format,
                      xcb_get_property_value(title.get()));
  xcb_flush(connection_);
}

bool X11KeyboardGrab::managed(std::uint32_t window) const {
  Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
      &std::free);
  return attributes && !attributes->override_redirect;
}

void X11KeyboardGrab::askToActivate(std::uint32_t window) {
  if (activeAtom_ == 0) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = activeAtom_;
  // Source 2: a pager, whose request the window manager grants whatever the user last touched. No
  // timestamp (the server's now); the window the request comes from: none.
  message.data.data32[0] = 2;
  message.data.data32[1] = XCB_CURRENT_TIME;
  message.data.data32[2] = XCB_NONE;
  xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

std::uint32_t X11KeyboardGrab::focus() const {
  Reply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr), &std::free);
  return reply ? reply->focus : 0;
}

}  // namespace norv::linux
