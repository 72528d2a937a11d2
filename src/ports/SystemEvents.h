#pragma once

// The machine going to sleep and waking, the screen locking and unlocking, as
// one stream of events from the desktop session.

#include <functional>

namespace norv::ports {

enum class SystemEvent { willSleep, didWake, didLock, didUnlock };

class ISystemEventSource {
 public:
  virtual ~ISystemEventSource() = default;
  // Starts watching; `listener` then runs on the GUI thread for every event.
  // Lock and unlock alternate: a second report of the same state is dropped.
  // Called at most once.
  virtual void start(std::function<void(SystemEvent)> listener) = 0;
};

}  // namespace norv::ports
