#pragma once

// The app's one-second ticker. While running it sends `ticked(seconds)` once a
// second with the whole seconds since it was (re)started; the global break
// reminders count against it. One instance, built by the composition root and
// handed to its users. GUI thread only.
//
//   start()      replaces any running timer and counts from 0 (the 0 arrives
//                from the event loop just after start() returns)
//   restart()    the same; also when stopped
//   stop()       no more values, not even from a tick already due
//   delay(d)     every later value is lower by d's whole seconds (may go
//                negative); nothing while stopped

#include <QObject>

#include <chrono>
#include <optional>

#include "core/time/Clock.h"

namespace norv::shell {

class IGlobalTimer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IGlobalTimer() override = default;

  virtual void start() = 0;
  virtual void restart() = 0;
  virtual void stop() = 0;
  virtual void delay(std::chrono::milliseconds by) = 0;
  virtual bool isRunning() const = 0;

 signals:
  void ticked(qint64 seconds);
};

class GlobalTimer final : public IGlobalTimer {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kInterval{1};

  GlobalTimer(const core::IClock& clock, core::ITimerFactory& timers, QObject* parent = nullptr);

  void start() override;
  void restart() override;
  void stop() override;
  void delay(std::chrono::milliseconds by) override;
  bool isRunning() const override { return fireDate_.has_value(); }

 private:
  void tick();

  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  core::Timer repeating_;
  core::Timer firstFire_;
  std::optional<core::WallTime> fireDate_;
};

}  // namespace norv::shell
