#pragma once

// The countdown shown in the countdown panel while a session or a normal break
// runs: it starts at the seconds given and goes down by one a second, stopping
// at zero. Countdowns of an hour or more read "01:30:00", shorter ones "45:00";
// the length given at creation chooses the form. Widget-free; the view is
// RemainingTimeCountdownPanelView.

#include <QObject>
#include <QString>

#include "core/time/Clock.h"

namespace norv::shell {

// "%02d:%02d:%02d" (hours, minutes, seconds) when durationInSeconds >= 3600, else "%02d:%02d".
QString formatRemainingTime(int remainingInSeconds, int durationInSeconds);

class RemainingTimeCountdown final : public QObject {
  Q_OBJECT
 public:
  // Both values are normally equal: the full length at a start, the seconds left at a resume.
  RemainingTimeCountdown(int remainingTimeInSeconds, int durationInSeconds, core::ITimerFactory& timers,
                         QObject* parent = nullptr);

  int remainingTimeInSeconds() const { return remaining_; }
  int durationInSeconds() const { return duration_; }
  QString text() const { return formatRemainingTime(remaining_, duration_); }

 signals:
  void remainingTimeChanged(int remainingTimeInSeconds);

 private:
  void tick();

  int remaining_;
  int duration_;
  core::Timer timer_;
};

}  // namespace norv::shell
