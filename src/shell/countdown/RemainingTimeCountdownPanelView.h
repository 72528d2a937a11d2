#pragma once

// What ends on the left ("Session ends in", "Break ends in"), the countdown on the right: the
// content of the countdown panel during a session or a normal break.
//
//   pill.setCompactContent([&] { return new RemainingTimeCountdownPanelView(kBreakEndsIn, left, left, timers); });

#include <QWidget>

#include "shell/countdown/RemainingTimeCountdown.h"

class QLabel;

namespace norv::ui {
class ElidingLabel;
}

namespace norv::shell {

// The captions in English; the view shows them translated (they are made before any catalogue loads).
inline const QString kSessionEndsIn =
    QStringLiteral(QT_TRANSLATE_NOOP("norv::shell::RemainingTimeCountdownPanelView", "Session ends in"));
inline const QString kBreakEndsIn =
    QStringLiteral(QT_TRANSLATE_NOOP("norv::shell::RemainingTimeCountdownPanelView", "Break ends in"));

class RemainingTimeCountdownPanelView final : public QWidget {
  Q_OBJECT
 public:
  RemainingTimeCountdownPanelView(const QString& caption, int remainingTimeInSeconds, int durationInSeconds,
                                  core::ITimerFactory& timers, QWidget* parent = nullptr);
  RemainingTimeCountdownPanelView(const QString& caption, RemainingTimeCountdown::SecondsLeft secondsLeft,
                                  int durationInSeconds, core::ITimerFactory& timers, QWidget* parent = nullptr);

  const RemainingTimeCountdown& countdown() const { return countdown_; }
  QString caption() const;
  // The caption as drawn at the current width.
  QString shownCaption() const;
  QString countdownText() const;

 private:
  void build(const QString& caption);

  RemainingTimeCountdown countdown_;
  ui::ElidingLabel* caption_ = nullptr;
  QLabel* countdownLabel_ = nullptr;
};

}  // namespace norv::shell
