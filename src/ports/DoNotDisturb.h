#pragma once

// Whether the desktop's Do Not Disturb is on: the user asked to be left alone.

#include <functional>
#include <optional>

namespace norv::ports {

class IDoNotDisturb {
 public:
  // On or off; none when this desktop does not tell.
  using Reply = std::function<void(std::optional<bool>)>;

  virtual ~IDoNotDisturb() = default;
  // Asks once; `done` runs once, later, on the GUI thread, and never once this object is gone.
  virtual void read(Reply done) = 0;
};

}  // namespace norv::ports
