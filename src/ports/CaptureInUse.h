#pragma once

// Whether another program of the user records from the camera or the microphone: a
// call or a recording under way.

#include <functional>
#include <optional>

namespace norv::ports {

class ICaptureInUse {
 public:
  // Whether one does; none when neither can be read.
  using Reply = std::function<void(std::optional<bool>)>;

  virtual ~ICaptureInUse() = default;
  // Asks once; `done` runs once, later, on the GUI thread, and never once this object is gone.
  virtual void read(Reply done) = 0;
};

}  // namespace norv::ports
