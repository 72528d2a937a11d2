/*
 * Lays out a fixed "Remaining time" label, a stretch and a right-aligned label for the countdown
 * text. The label is rewritten from the embedded countdown whenever that countdown ticks.
 */
#include "shell/views/RemainingTimeCountdownPanelView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/DesignTokens.h"

namespace norv::shell {

RemainingTimeCountdownPanelView::RemainingTimeCountdownPanelView(int remainingTimeInSeconds, int durationInSeconds,
                                                                 core::ITimerFactory& timers, QWidget* parent)
    : QWidget(parent), countdown_(remainingTimeInSeconds, durationInSeconds, timers) {
  const QFont font = ui::systemFont(ui::FontSize::small, QFont::Medium);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(int(ui::Padding::none));
  layout->addWidget(ui::plainTextLabel(QStringLiteral("Remaining time"), font), 0, Qt::AlignVCenter);
  layout->addStretch(1);
  countdownLabel_ = ui::plainTextLabel(countdown_.text(), font);
  countdownLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for the widest digits, so the text does not shift as it counts.
  const QString widest = durationInSeconds >= 3600 ? QStringLiteral("00:00:00") : QStringLiteral("00:00");
  countdownLabel_->setMinimumWidth(QFontMetrics(font).horizontalAdvance(widest) + 2);
  layout->addWidget(countdownLabel_, 0, Qt::AlignVCenter);
  // The label is the connection's context, so updates stop with it. The lambda calls text() again
  // instead of using the emitted number, so the hour form picked by the duration stays.
  connect(&countdown_, &RemainingTimeCountdown::remainingTimeChanged, countdownLabel_,
          [this] { countdownLabel_->setText(countdown_.text()); });
}

QString RemainingTimeCountdownPanelView::countdownText() const { return countdownLabel_->text(); }

}  // namespace norv::shell
