#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace norv::core {

using WallTime = std::chrono::system_clock::time_point;
using SteadyTime = std::chrono::steady_clock::time_point;

// The one source of "now" in the code base: wall time for dates shown or stored,
// steady time for timeouts and intervals. Injected everywhere so tests drive it by hand.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual WallTime wallNow() const = 0;
  virtual SteadyTime steadyNow() const = 0;
};

// The machine's clocks.
class SystemClock final : public IClock {
 public:
  WallTime wallNow() const override { return std::chrono::system_clock::now(); }
  SteadyTime steadyNow() const override { return std::chrono::steady_clock::now(); }
};

// What a timer factory hands back for one scheduled call.
class ITimerControl {
 public:
  virtual ~ITimerControl() = default;
  virtual void cancel() = 0;
  virtual bool isActive() const = 0;
};

// A scheduled call, owned by whoever asked for it: once the handle is cancelled,
// reset or destroyed, the action is never called again. An object that keeps its
// timers as members therefore gets no call after it is gone.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::unique_ptr<ITimerControl> control) : control_(std::move(control)) {}
  Timer(Timer&&) noexcept = default;
  Timer& operator=(Timer&& other) noexcept {
    if (this != &other) {
      cancel();
      control_ = std::move(other.control_);
    }
    return *this;
  }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { cancel(); }

  void cancel() {
    if (control_) control_->cancel();
    control_.reset();
  }
  // A single-shot timer stops being active once it has fired.
  bool isActive() const { return control_ && control_->isActive(); }

 private:
  std::unique_ptr<ITimerControl> control_;
};

// Single-shot and repeating timers. Actions run on the thread that owns the factory's
// event loop (the GUI thread in the app); an action may cancel or create timers.
class ITimerFactory {
 public:
  virtual ~ITimerFactory() = default;
  [[nodiscard]] virtual Timer singleShot(std::chrono::milliseconds delay, std::function<void()> action) = 0;
  [[nodiscard]] virtual Timer repeating(std::chrono::milliseconds interval, std::function<void()> action) = 0;
};

}  // namespace norv::core
