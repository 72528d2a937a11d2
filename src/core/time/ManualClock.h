#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/time/Clock.h"

namespace norv::core {

// A clock and timer factory that only move when told to: `advance` walks time forward
// and fires every timer that falls due on the way, in time order (ties in creation
// order), including timers created or rescheduled by the actions it runs. Single
// threaded, for tests and simulations.
class ManualClock final : public IClock, public ITimerFactory {
 public:
  explicit ManualClock(WallTime wallStart = WallTime(std::chrono::seconds(1'800'000'000)));
  ~ManualClock() override;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  WallTime wallNow() const override;
  SteadyTime steadyNow() const override;

  Timer singleShot(std::chrono::milliseconds delay, std::function<void()> action) override;
  Timer repeating(std::chrono::milliseconds interval, std::function<void()> action) override;

  void advance(std::chrono::milliseconds by);
  // Fires what is due now without moving time (a zero delay).
  void runDue() { advance(std::chrono::milliseconds(0)); }
  // Moves the wall clock alone, as a user changing the time or a sleep would;
  // steady time and pending timers stay as they are.
  void setWallTime(WallTime time);
  std::size_t pendingTimers() const;

  struct Entry;
  struct State;

 private:
  Timer schedule(std::chrono::milliseconds delay, std::chrono::milliseconds interval, std::function<void()> action);
  std::shared_ptr<State> state_;
};

}  // namespace norv::core
