#include "shell/timers/BreakTimer.h"

#include <QPointer>

namespace norv::shell {

StopWatchTimer::StopWatchTimer(core::ITimerFactory& timers, std::function<void(int)> onTick)
    : timers_(timers), onTick_(std::move(onTick)) {}

void StopWatchTimer::start() {
  if (timer_.isActive()) return;
  elapsed_ = 0;
  timer_ = timers_.repeating(std::chrono::seconds(1), [this] { fire(); });
  fire();
}

void StopWatchTimer::fire() {
  if (paused_) return;
  // The listener may drop this stopwatch (a new start or a stop): touch nothing after it.
  const int value = elapsed_++;
  auto onTick = onTick_;
  onTick(value);
}

BreakTimer::BreakTimer(core::ITimerFactory& timers, QObject* parent) : QObject(parent), timers_(timers) {}

BreakTimer::~BreakTimer() = default;

void BreakTimer::start() {
  QPointer<BreakTimer> self(this);
  // The replaced stopwatch is destroyed here, which cancels its timer.
  stopwatch_ = std::make_unique<StopWatchTimer>(timers_, [self](int seconds) {
    if (self) emit self->elapsed(seconds);
  });
  stopwatch_->start();
}

void BreakTimer::pause() {
  if (stopwatch_) stopwatch_->setPaused(true);
}

void BreakTimer::resume() {
  if (stopwatch_) stopwatch_->setPaused(false);
}

void BreakTimer::stop() { stopwatch_.reset(); }

}  // namespace norv::shell
