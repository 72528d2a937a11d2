#pragma once

// "Remaining time" on the left, the countdown on the right: the compact and
// expanded content of the notch panel during a session or a normal break.
//
//   island.setCompactContent([&] { return new RemainingTimeDynamicIslandView(left, left, timers); });

#include <QWidget>

#include "shell/views/RemainingTimeCountdown.h"

class QLabel;

namespace norv::shell {

class RemainingTimeDynamicIslandView final : public QWidget {
  Q_OBJECT
 public:
  RemainingTimeDynamicIslandView(int remainingTimeInSeconds, int durationInSeconds, core::ITimerFactory& timers,
                                 QWidget* parent = nullptr);

  const RemainingTimeCountdown& countdown() const { return countdown_; }
  QString countdownText() const;

 private:
  RemainingTimeCountdown countdown_;
  QLabel* countdownLabel_;
};

}  // namespace norv::shell
