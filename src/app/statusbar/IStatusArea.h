#pragma once

#include <functional>

namespace norv::app {

// The desktop's status area (system tray), where the status item lives.
class IStatusArea {
 public:
  enum class Kind {
    none,            // nothing shows status items
    statusNotifier,  // a host on the session bus: it sends Activate on a left click
    x11Tray,         // an X11 tray: the app gets the clicks itself
  };
  virtual ~IStatusArea() = default;
  virtual Kind current() const = 0;
  // Called once, when a status area runs after current() said none.
  virtual void onAppeared(std::function<void()> action) = 0;
};

}  // namespace norv::app
