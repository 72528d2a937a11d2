#pragma once

// Counts the seconds of one running break and can be paused. Each owner makes
// its own. Connect to `elapsed` before start(): start() sends 0 before it
// returns, then 1, 2, ... once a second. Paused seconds are not counted; the
// count goes on where it stopped. A new start() begins again at 0 and the
// replaced run sends nothing more. GUI thread only.

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

#include "core/time/Clock.h"

namespace norv::shell {

// The pausable one-second counter inside a BreakTimer.
class StopWatchTimer {
 public:
  StopWatchTimer(core::ITimerFactory& timers, std::function<void(int)> onTick);

  // Nothing when already started; otherwise counts from 0 and fires once at once.
  void start();
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  int timeElapsedInSeconds() const { return elapsed_; }

 private:
  void fire();

  core::ITimerFactory& timers_;
  std::function<void(int)> onTick_;
  core::Timer timer_;
  bool paused_ = false;
  int elapsed_ = 0;
};

class BreakTimer final : public QObject {
  Q_OBJECT
 public:
  explicit BreakTimer(core::ITimerFactory& timers, QObject* parent = nullptr);
  ~BreakTimer() override;

  void start();
  void pause();
  void resume();
  void stop();
  bool isRunning() const { return stopwatch_ != nullptr; }

 signals:
  void elapsed(int seconds);

 private:
  core::ITimerFactory& timers_;
  std::unique_ptr<StopWatchTimer> stopwatch_;
};

}  // namespace norv::shell
