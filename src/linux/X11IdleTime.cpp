/*
 * Reports the time since the last user input, as kept by the X server's screen-saver extension.
 * read() posts query() to the event loop, so the callback always runs on a later turn. query()
 * connects on the first call, checks that the extension is present and the screen exists, then
 * keeps the connection and root for later reads, and reconnects after the connection has failed.
 */
#include "linux/X11IdleTime.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace norv::linux {

X11IdleTime::X11IdleTime(QString display, QObject* parent) : QObject(parent), display_(std::move(display)) {}

X11IdleTime::~X11IdleTime() {
  if (connection_) xcb_disconnect(connection_);
}

void X11IdleTime::read(Reply done) {
  QMetaObject::invokeMethod(
      this, [this, done = std::move(done)] { done(query()); }, Qt::QueuedConnection);
}

std::optional<std::chrono::milliseconds> X11IdleTime::query() {
  if (display_.isEmpty()) return std::nullopt;
  // A server that went away is reached again at the next read.
  if (connection_ && xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
  }
  if (!connection_) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display_.toLocal8Bit().constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
      xcb_disconnect(connection);
      return std::nullopt;
    }
    // Missing extension data, or an extension the server lacks, drops the connection, because
    // every later query would fail too.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_screensaver_id);
    auto iterator = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && iterator.rem; ++i) xcb_screen_next(&iterator);
    if (!extension || !extension->present || !iterator.rem) {
      xcb_disconnect(connection);
      return std::nullopt;
    }
    connection_ = connection;
    root_ = iterator.data->root;
  }
  // Asked about the root of the screen chosen from the display name.
  const auto cookie = xcb_screensaver_query_info(connection_, root_);
  std::unique_ptr<xcb_screensaver_query_info_reply_t, decltype(&std::free)> reply(
      xcb_screensaver_query_info_reply(connection_, cookie, nullptr), &std::free);
  if (!reply) return std::nullopt;
  // Each read costs one round trip; the server's millisecond count is passed on unchanged.
  return std::chrono::milliseconds(reply->ms_since_user_input);
}

}  // namespace norv::linux
