#pragma once

// Counts the seconds of one running break and can be paused. Each owner makes
// its own. Connect to `elapsed` before start(): start() sends 0 before it
// returns, then 1, 2, ... once a second. Paused seconds are not counted; the
// count goes on where it stopped. A new start() begins again at 0 and the
// replaced run sends nothing more. GUI thread only.

#include <QObject>

#include "core/time/Clock.h"

namespace norv::shell {

class BreakTimer final : public QObject {
  Q_OBJECT
 public:
  explicit BreakTimer(core::ITimerFactory& timers, QObject* parent = nullptr);
  ~BreakTimer() override;

  void start();
  void pause();
  void resume();
  void stop();
  // Counts `seconds` more at once (the machine slept through them: the timer did not run), paused
  // or not, and sends the new count; nothing while stopped.
  void skip(int seconds);
  bool isRunning() const { return timer_.isActive(); }

 signals:
  void elapsed(int seconds);

 private:
  void fire();

  core::ITimerFactory& timers_;
  core::Timer timer_;
  bool paused_ = false;
  int elapsed_ = 0;
};

}  // namespace norv::shell
