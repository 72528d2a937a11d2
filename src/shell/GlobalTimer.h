#pragma once

// A one-second ticker. While running it sends `ticked(seconds)` once a second
// with the whole seconds since it was (re)started; the break schedule
// (breaks/BreakScheduler.h) owns the app's one. GUI thread only.
//
//   start()      replaces any running timer and counts from 0 (the 0 arrives
//                from the event loop just after start() returns)
//   restart()    the same; also when stopped
//   stop()       no more values, not even from a tick already due
//   delay(d)     every later value is lower by d's whole seconds (may go
//                negative); nothing while stopped
//   elapsed()    the value a tick now would send; none while stopped

#include <QObject>

#include <chrono>
#include <optional>

#include "core/time/Clock.h"

namespace norv::shell {

class GlobalTimer final : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kInterval{1};

  GlobalTimer(const core::IClock& clock, core::ITimerFactory& timers, QObject* parent = nullptr);

  void start();
  void restart();
  void stop();
  void delay(std::chrono::milliseconds by);
  bool isRunning() const { return fireDate_.has_value(); }
  std::optional<qint64> elapsed() const;

 signals:
  void ticked(qint64 seconds);

 private:
  void tick();

  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  core::Timer repeating_;
  core::Timer firstFire_;
  std::optional<core::WallTime> fireDate_;
};

}  // namespace norv::shell
