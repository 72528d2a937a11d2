#pragma once

// The countdown shown in the countdown panel while a session or a normal break runs.
// Every remaining time the app shows (the panel, the Sessions card, the break overlay) is
// written by formatRemainingTime() from whole seconds rounded up (wholeSecondsLeft()): a
// countdown starts at its full length and shows 00:00 only once nothing is left. An hour or
// more reads "01:30:00", less "45:00". Widget-free; the view is RemainingTimeCountdownPanelView.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

#include "core/time/Clock.h"

namespace norv::shell {

// "%02d:%02d:%02d" (hours, minutes, seconds) from an hour on, else "%02d:%02d"; never negative; in
// the digits of the default locale.
QString formatRemainingTime(std::int64_t remainingInSeconds);
// The whole seconds shown for what is left: rounded up, never below zero.
std::int64_t wholeSecondsLeft(double secondsLeft);
// How long until the whole seconds shown for `secondsLeft` change, rounded up to the millisecond.
std::chrono::milliseconds untilShownSecondChanges(double secondsLeft);

class RemainingTimeCountdown final : public QObject {
  Q_OBJECT
 public:
  // Reads what is left (an end against the clock) and wakes when the seconds shown change.
  using SecondsLeft = std::function<double()>;

  // Counts down from the seconds given, one a tick of a second.
  RemainingTimeCountdown(int remainingTimeInSeconds, int durationInSeconds, core::ITimerFactory& timers,
                         QObject* parent = nullptr);
  // Shows what `secondsLeft` reads, so it agrees to the second with every other view of the same end.
  RemainingTimeCountdown(SecondsLeft secondsLeft, int durationInSeconds, core::ITimerFactory& timers,
                         QObject* parent = nullptr);

  int remainingTimeInSeconds() const { return remaining_; }
  int durationInSeconds() const { return duration_; }
  QString text() const { return formatRemainingTime(remaining_); }

 signals:
  void remainingTimeChanged(int remainingTimeInSeconds);

 private:
  void tick();
  void readClock();

  core::ITimerFactory& timers_;
  SecondsLeft secondsLeft_;
  int remaining_;
  int duration_;
  core::Timer timer_;
};

}  // namespace norv::shell
