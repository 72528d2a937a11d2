#pragma once

// How long since the user last touched the keyboard or the pointer, as the desktop
// session tells it.

#include <chrono>
#include <functional>
#include <optional>

namespace norv::ports {

class IIdleTime {
 public:
  // The time since the last input; none when it cannot be read.
  using Reply = std::function<void(std::optional<std::chrono::milliseconds>)>;

  virtual ~IIdleTime() = default;
  // Asks once; `done` runs once, later, on the GUI thread, and never once this object is gone.
  virtual void read(Reply done) = 0;
};

}  // namespace norv::ports
