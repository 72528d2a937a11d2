#include "shell/GlobalTimer.h"

namespace norv::shell {

GlobalTimer::GlobalTimer(const core::IClock& clock, core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), clock_(clock), timers_(timers) {}

void GlobalTimer::start() {
  repeating_ = timers_.repeating(kInterval, [this] { tick(); });
  // The first value comes from the event loop, after fireDate_ is set below, so it is 0.
  firstFire_ = timers_.singleShot(std::chrono::milliseconds(0), [this] { tick(); });
  fireDate_ = clock_.wallNow();
}

void GlobalTimer::restart() {
  stop();
  start();
}

void GlobalTimer::stop() {
  repeating_.cancel();
  firstFire_.cancel();
  fireDate_.reset();
}

void GlobalTimer::delay(std::chrono::milliseconds by) {
  if (!fireDate_) return;
  *fireDate_ += std::chrono::duration_cast<std::chrono::seconds>(by);
}

std::optional<qint64> GlobalTimer::elapsed() const {
  if (!fireDate_) return std::nullopt;
  // Truncated toward zero, as a count of whole seconds.
  return static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(clock_.wallNow() - *fireDate_).count());
}

void GlobalTimer::tick() {
  if (const auto seconds = elapsed()) emit ticked(*seconds);
}

}  // namespace norv::shell
