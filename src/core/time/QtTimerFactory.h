#pragma once

#include "core/time/Clock.h"

namespace norv::core {

// Timers on the Qt event loop of the thread that creates them.
class QtTimerFactory final : public ITimerFactory {
 public:
  Timer singleShot(std::chrono::milliseconds delay, std::function<void()> action) override;
  Timer repeating(std::chrono::milliseconds interval, std::function<void()> action) override;
};

}  // namespace norv::core
