/*
 * Counts a given number of seconds down to zero on a one-second repeating timer and emits each new
 * value. It also formats seconds as MM:SS or HH:MM:SS, with the form chosen by the full length.
 */
#include "shell/views/RemainingTimeCountdown.h"

#include <algorithm>

namespace norv::shell {

QString formatRemainingTime(int remainingInSeconds, int durationInSeconds) {
  const int s = std::max(remainingInSeconds, 0);
  auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
  // The length alone picks the form: 5400 left of 7200 gives "01:30:00", 2700 of 2700 gives
  // "45:00", and a negative remaining shows as zeros.
  if (durationInSeconds >= 3600)
    return two(s / 3600) + QLatin1Char(':') + two((s % 3600) / 60) + QLatin1Char(':') + two(s % 60);
  return two((s % 3600) / 60) + QLatin1Char(':') + two(s % 60);
}

RemainingTimeCountdown::RemainingTimeCountdown(int remainingTimeInSeconds, int durationInSeconds,
                                               core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), remaining_(std::max(remainingTimeInSeconds, 0)), duration_(durationInSeconds) {
  timer_ = timers.repeating(std::chrono::seconds(1), [this] { tick(); });
}

// Starting from 2, the ticks emit 1 and then 0; the tick after that finds 0 and cancels the timer.
void RemainingTimeCountdown::tick() {
  if (remaining_ <= 0) {
    // Nothing more to count: stop waking up every second.
    timer_.cancel();
    return;
  }
  --remaining_;
  emit remainingTimeChanged(remaining_);
}

}  // namespace norv::shell
