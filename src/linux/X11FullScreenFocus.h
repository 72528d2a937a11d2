#pragma once

// Whether the focused window is full screen, as an X11 window manager tells it:
// the root's `_NET_ACTIVE_WINDOW` and that window's `_NET_WM_STATE` holding
// `_NET_WM_STATE_FULLSCREEN`. It connects at the first read. A display that cannot
// be reached, or a window manager that keeps no `_NET_ACTIVE_WINDOW`, gives none.
//
// Under Wayland nothing tells it: no common protocol shows a client another's
// window state, and Xwayland sees only its own clients. The app then passes no
// display and the answer is always none.

#include <QObject>
#include <QString>

#include <cstdint>

#include "ports/FullScreenFocus.h"

struct xcb_connection_t;

namespace norv::linux {

class X11FullScreenFocus final : public QObject, public ports::IFullScreenFocus {
  Q_OBJECT
 public:
  // `display` as in DISPLAY (":0"); empty: none.
  explicit X11FullScreenFocus(QString display, QObject* parent = nullptr);
  ~X11FullScreenFocus() override;

  void read(Reply done) override;

 private:
  std::optional<bool> query();
  bool reach();

  QString display_;
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t activeWindow_ = 0;
  std::uint32_t wmState_ = 0;
  std::uint32_t fullScreen_ = 0;
};

}  // namespace norv::linux
