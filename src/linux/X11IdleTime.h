#pragma once

// The idle time an X server keeps for its screen saver (the MIT-SCREEN-SAVER
// extension): the form for X11 desktops without an idle service of their own. It
// connects at the first read, so that naming a display starts nothing (GNOME starts
// its Xwayland on demand); a display that cannot be reached, or lacks the extension,
// gives none.

#include <QObject>
#include <QString>

#include <cstdint>

#include "ports/IdleTime.h"

struct xcb_connection_t;

namespace norv::linux {

class X11IdleTime final : public QObject, public ports::IIdleTime {
  Q_OBJECT
 public:
  // `display` as in DISPLAY (":0"); empty: none.
  explicit X11IdleTime(QString display, QObject* parent = nullptr);
  ~X11IdleTime() override;

  void read(Reply done) override;

 private:
  std::optional<std::chrono::milliseconds> query();

  QString display_;
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
};

}  // namespace norv::linux
