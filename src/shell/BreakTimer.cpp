#include "shell/BreakTimer.h"

#include <chrono>

namespace norv::shell {

BreakTimer::BreakTimer(core::ITimerFactory& timers, QObject* parent) : QObject(parent), timers_(timers) {}

BreakTimer::~BreakTimer() = default;

void BreakTimer::start() {
  // Replacing the timer cancels the previous run's.
  timer_ = timers_.repeating(std::chrono::seconds(1), [this] { fire(); });
  paused_ = false;
  elapsed_ = 0;
  fire();
}

void BreakTimer::fire() {
  if (paused_) return;
  // A listener may start, stop or delete this timer: nothing is touched after the signal.
  emit elapsed(elapsed_++);
}

void BreakTimer::pause() {
  if (isRunning()) paused_ = true;
}

void BreakTimer::resume() { paused_ = false; }

void BreakTimer::stop() { timer_.cancel(); }

void BreakTimer::skip(int seconds) {
  if (!isRunning() || seconds <= 0) return;
  // elapsed_ is the next count to send: the one sent now is the count reached.
  elapsed_ += seconds;
  emit elapsed(elapsed_ - 1);
}

}  // namespace norv::shell
