#pragma once

// "Remaining time" on the left, the countdown on the right: the compact and
// expanded content of the countdown panel during a session or a normal break.
//
//   island.setCompactContent([&] { return new RemainingTimeCountdownPanelView(left, left, timers); });

#include <QWidget>

#include "shell/views/RemainingTimeCountdown.h"

class QLabel;

namespace norv::shell {

class RemainingTimeCountdownPanelView final : public QWidget {
  Q_OBJECT
 public:
  RemainingTimeCountdownPanelView(int remainingTimeInSeconds, int durationInSeconds, core::ITimerFactory& timers,
                                  QWidget* parent = nullptr);

  const RemainingTimeCountdown& countdown() const { return countdown_; }
  QString countdownText() const;

 private:
  RemainingTimeCountdown countdown_;
  QLabel* countdownLabel_;
};

}  // namespace norv::shell
