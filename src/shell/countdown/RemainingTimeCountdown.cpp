#include "shell/countdown/RemainingTimeCountdown.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QLocale>

namespace norv::shell {

QString formatRemainingTime(std::int64_t remainingInSeconds) {
  const std::int64_t s = std::max<std::int64_t>(remainingInSeconds, 0);
  auto two = [](std::int64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
  QString text = s >= 3600 ? two(s / 3600) + QLatin1Char(':') + two((s % 3600) / 60) + QLatin1Char(':') + two(s % 60)
                           : two(s / 60) + QLatin1Char(':') + two(s % 60);
  // In the locale's digits, as its times are written ("٢٠:٠٠" in Egypt's Arabic).
  const QString zero = QLocale().zeroDigit();
  if (zero.size() == 1 && zero != QLatin1String("0"))
    for (QChar& c : text)
      if (c.isDigit()) c = QChar(zero[0].unicode() + (c.unicode() - u'0'));
  return text;
}

std::int64_t wholeSecondsLeft(double secondsLeft) {
  if (!(secondsLeft > 0)) return 0;
  return static_cast<std::int64_t>(std::ceil(secondsLeft));
}

std::chrono::milliseconds untilShownSecondChanges(double secondsLeft) {
  const std::int64_t shown = wholeSecondsLeft(secondsLeft);
  // The shown value drops once what is left reaches shown - 1; rounded up to the millisecond, a
  // reading at the wake-up is already on the other side.
  const double until = std::max(secondsLeft - static_cast<double>(shown - 1), 0.0);
  return std::chrono::milliseconds(std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(until * 1000)), 1));
}

RemainingTimeCountdown::RemainingTimeCountdown(int remainingTimeInSeconds, int durationInSeconds,
                                               core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), timers_(timers), remaining_(std::max(remainingTimeInSeconds, 0)), duration_(durationInSeconds) {
  timer_ = timers.repeating(std::chrono::seconds(1), [this] { tick(); });
}

RemainingTimeCountdown::RemainingTimeCountdown(SecondsLeft secondsLeft, int durationInSeconds,
                                               core::ITimerFactory& timers, QObject* parent)
    : QObject(parent),
      timers_(timers),
      secondsLeft_(std::move(secondsLeft)),
      remaining_(0),
      duration_(durationInSeconds) {
  readClock();
}

void RemainingTimeCountdown::tick() {
  if (remaining_ <= 0) {
    // Nothing more to count: stop waking up every second.
    timer_.cancel();
    return;
  }
  --remaining_;
  emit remainingTimeChanged(remaining_);
}

void RemainingTimeCountdown::readClock() {
  const double left = secondsLeft_();
  const int shown = static_cast<int>(std::min<std::int64_t>(wholeSecondsLeft(left), INT_MAX));
  const bool changed = shown != remaining_;
  remaining_ = shown;
  // Awake only when the shown second changes, and no more once it shows zero.
  if (shown > 0)
    timer_ = timers_.singleShot(untilShownSecondChanges(left), [this] { readClock(); });
  else
    timer_.cancel();
  if (changed) emit remainingTimeChanged(remaining_);
}

}  // namespace norv::shell
