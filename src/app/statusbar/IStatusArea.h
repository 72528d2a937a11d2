#pragma once

#include <QObject>

namespace norv::app {

// The desktop's status area (system tray), where the status item lives.
class IStatusArea : public QObject {
  Q_OBJECT
 public:
  enum class Kind {
    none,            // nothing shows status items
    statusNotifier,  // a host on the session bus: it sends Activate on a left click
    x11Tray,         // an X11 tray: the app gets the clicks itself
  };
  using QObject::QObject;
  virtual Kind current() const = 0;
  // Looks for a status area after current() said none, until `appeared`.
  virtual void watch() = 0;

 signals:
  // A status area runs now; told once per watch().
  void appeared();
};

}  // namespace norv::app
