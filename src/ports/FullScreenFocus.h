#pragma once

// Whether the window with the focus fills the screen (a presentation, a film, a game).

#include <functional>
#include <optional>

namespace norv::ports {

class IFullScreenFocus {
 public:
  // Whether it does; none when the desktop does not let us know.
  using Reply = std::function<void(std::optional<bool>)>;

  virtual ~IFullScreenFocus() = default;
  // Asks once; `done` runs once, later, on the GUI thread, and never once this object is gone.
  virtual void read(Reply done) = 0;
};

}  // namespace norv::ports
