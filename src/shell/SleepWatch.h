#pragma once

// How long the machine slept, for what counts time by the wall clock through a sleep (a running
// break, a session's end, the break schedule): the timers count steady time, which stops while the
// machine sleeps. Told once per sleep, at the wake: from the wall clock read at logind's
// PrepareForSleep and at the wake; where no such event comes (no logind, a missed signal), from the
// wall clock running ahead of the steady one between two checks, made while watching (a break, a
// session, the schedule: the idle app wakes for nothing). A clock set back tells nothing.
// GUI thread only.

#include <QObject>

#include <chrono>
#include <optional>

#include "core/time/Clock.h"
#include "shell/SystemStateManager.h"

namespace norv::shell {

class SleepWatch final : public QObject {
  Q_OBJECT
 public:
  // How often the wall clock is compared with the steady one, and by how much it must run ahead
  // to count as a sleep (a clock slewed by the network moves by far less).
  static constexpr std::chrono::seconds kCheckEvery{10};
  static constexpr std::chrono::seconds kLeastSleep{20};

  SleepWatch(ISystemStateManager& systemState, const core::IClock& clock, core::ITimerFactory& timers,
             QObject* parent = nullptr);

  bool isWatching() const { return checks_.isActive(); }
  // Between logind's word of a sleep and of the wake (the timers may run again before the latter).
  bool isAsleep() const { return asleepSince_.has_value(); }

  // The checks between logind's words, while something counts; the sleeps logind tells are told always.
  void watch();
  void stopWatching() { checks_.cancel(); }

 signals:
  // The machine woke from a sleep this long (whole seconds).
  void slept(std::chrono::seconds duration);

 private:
  void check();
  void rebase();
  void tell(std::chrono::seconds duration);

  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  core::Timer checks_;
  // Read together at the last check (or sleep, or wake).
  core::WallTime wall_;
  core::SteadyTime steady_;
  // Set between PrepareForSleep(true) and the wake: the checks wait for the wake's own word.
  std::optional<core::WallTime> asleepSince_;
};

}  // namespace norv::shell
