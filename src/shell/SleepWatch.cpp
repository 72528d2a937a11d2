#include "shell/SleepWatch.h"

#include "shell/AppLog.h"

namespace norv::shell {

SleepWatch::SleepWatch(ISystemStateManager& systemState, const core::IClock& clock, core::ITimerFactory& timers,
                       QObject* parent)
    : QObject(parent), clock_(clock), timers_(timers) {
  connect(&systemState, &ISystemStateManager::event, this, [this](SystemStateEvent event) {
    if (event == SystemStateEvent::systemWillSleep) {
      // A second word of the same sleep (told again, or late) keeps when it began.
      if (!asleepSince_) asleepSince_ = clock_.wallNow();
      return;
    }
    if (event != SystemStateEvent::systemDidWake) return;
    // A wake with no sleep before it (the app started during one) is checked as the timer would.
    if (!asleepSince_) {
      if (checks_.isActive()) check();
      return;
    }
    const auto since = *std::exchange(asleepSince_, std::nullopt);
    rebase();
    tell(std::chrono::duration_cast<std::chrono::seconds>(clock_.wallNow() - since));
  });
}

void SleepWatch::watch() {
  if (checks_.isActive()) return;
  rebase();
  checks_ = timers_.repeating(kCheckEvery, [this] { check(); });
}

void SleepWatch::rebase() {
  wall_ = clock_.wallNow();
  steady_ = clock_.steadyNow();
}

void SleepWatch::check() {
  // Between the sleep and its wake the timers may already run again: the wake says how long.
  if (asleepSince_) return;
  const auto ahead = (clock_.wallNow() - wall_) - (clock_.steadyNow() - steady_);
  rebase();
  if (ahead >= kLeastSleep) tell(std::chrono::duration_cast<std::chrono::seconds>(ahead));
}

void SleepWatch::tell(std::chrono::seconds duration) {
  if (duration <= std::chrono::seconds(0)) return;
  qCDebug(lcNorvApp, "The machine slept for %lld s", static_cast<long long>(duration.count()));
  emit slept(duration);
}

}  // namespace norv::shell
