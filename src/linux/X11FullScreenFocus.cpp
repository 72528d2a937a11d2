/*
 * Answers whether the focused window is full screen by asking the X server over xcb: it reads the
 * root window's active-window property, then that window's state atoms, and looks for the
 * full-screen atom among them. read() posts query() to the event loop, so the callback runs on a
 * later turn and never inside read(). reach() opens the connection on demand, keeps the screen's
 * root and the three interned atoms, and drops and reopens the connection after it has failed.
 * query() relies on those kept values, so it calls reach() before each question.
 */
#include "linux/X11FullScreenFocus.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace norv::linux {
namespace {

// xcb allocates its replies with malloc, so each one is owned here and released with std::free.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// only_if_exists is 0, so the server creates the atom if it has none by that name; a failed reply
// gives XCB_ATOM_NONE.
std::uint32_t atom(xcb_connection_t* connection, const char* name) {
  const auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
  XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

}  // namespace

X11FullScreenFocus::X11FullScreenFocus(QString display, QObject* parent)
    : QObject(parent), display_(std::move(display)) {}

X11FullScreenFocus::~X11FullScreenFocus() {
  if (connection_) xcb_disconnect(connection_);
}

// Queued on this object, so done always runs asynchronously, with the blocking round trips of
// query() made at that point.
void X11FullScreenFocus::read(Reply done) {
  QMetaObject::invokeMethod(
      this, [this, done = std::move(done)] { done(query()); }, Qt::QueuedConnection);
}

bool X11FullScreenFocus::reach() {
  // A server that went away is reached again at the next read.
  if (connection_ && xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
  }
  if (connection_) return true;
  int screenNumber = 0;
  // xcb_connect returns a connection object even when it fails, so the error branch below still
  // disconnects it. screenNumber comes from the display name, e.g. ":0.1" gives 1.
  xcb_connection_t* connection = xcb_connect(display_.toLocal8Bit().constData(), &screenNumber);
  auto iterator = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // If the name asks for a screen past the server's list, rem reaches 0 and the connection is
  // dropped below.
  for (int i = 0; i < screenNumber && iterator.rem; ++i) xcb_screen_next(&iterator);
  if (xcb_connection_has_error(connection) || !iterator.rem) {
    xcb_disconnect(connection);
    return false;
  }
  connection_ = connection;
  root_ = iterator.data->root;
  // Atoms are interned again for each new connection, since a restarted server may number them
  // differently.
  activeWindow_ = atom(connection_, "_NET_ACTIVE_WINDOW");
  wmState_ = atom(connection_, "_NET_WM_STATE");
  fullScreen_ = atom(connection_, "_NET_WM_STATE_FULLSCREEN");
  return true;
}

std::optional<bool> X11FullScreenFocus::query() {
  // An empty display answers none without ever connecting.
  if (display_.isEmpty() || !reach()) return std::nullopt;
  // One 32-bit item of type WINDOW is all that is asked for.
  const auto activeCookie = xcb_get_property(connection_, 0, root_, activeWindow_, XCB_ATOM_WINDOW, 0, 1);
  XcbReply<xcb_get_property_reply_t> active(xcb_get_property_reply(connection_, activeCookie, nullptr), &std::free);
  // No window manager that tells which window has the focus.
  if (!active || active->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(active.get()) < 4)
    return std::nullopt;
  // The length check above guarantees the 4 bytes read here.
  const auto window = *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
  // A window manager that names no active window means nothing has the focus: false, not none.
  if (window == XCB_WINDOW_NONE) return false;
  // A state holds a handful of atoms; 64 is far more than any window manager sets.
  const auto stateCookie = xcb_get_property(connection_, 0, window, wmState_, XCB_ATOM_ATOM, 0, 64);
  XcbReply<xcb_get_property_reply_t> state(xcb_get_property_reply(connection_, stateCookie, nullptr), &std::free);
  // The window went away between the two questions: nothing full screen has the focus.
  if (!state || state->type != XCB_ATOM_ATOM) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
  // The value length is in bytes, so 12 bytes give 3 atoms.
  const int count = xcb_get_property_value_length(state.get()) / int(sizeof(xcb_atom_t));
  for (int i = 0; i < count; ++i)
    if (atoms[i] == fullScreen_) return true;
  return false;
}

}  // namespace norv::linux
