/*
 * Builds the countdown panel's row: a translated caption on the left that may be cut short, a
 * stretch, and a right-aligned countdown label that follows an owned RemainingTimeCountdown. The
 * two constructors differ only in how the countdown reads time, and both then share build(). The
 * label is refreshed from the countdown's text each time remainingTimeChanged fires.
 */
#include "shell/countdown/RemainingTimeCountdownPanelView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/DesignTokens.h"
#include "ui/controls/ElidingLabel.h"

namespace norv::shell {

RemainingTimeCountdownPanelView::RemainingTimeCountdownPanelView(const QString& caption, int remainingTimeInSeconds,
                                                                 int durationInSeconds, core::ITimerFactory& timers,
                                                                 QWidget* parent)
    : QWidget(parent), countdown_(remainingTimeInSeconds, durationInSeconds, timers) {
  build(caption);
}

RemainingTimeCountdownPanelView::RemainingTimeCountdownPanelView(const QString& caption,
                                                                 RemainingTimeCountdown::SecondsLeft secondsLeft,
                                                                 int durationInSeconds, core::ITimerFactory& timers,
                                                                 QWidget* parent)
    : QWidget(parent), countdown_(std::move(secondsLeft), durationInSeconds, timers) {
  build(caption);
}

void RemainingTimeCountdownPanelView::build(const QString& caption) {
  const QFont font = ui::systemFont(ui::FontSize::small, QFont::Medium);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(int(ui::Padding::s));
  // Cut short only where the panel cannot grow any wider; the countdown itself never is.
  caption_ = new ui::ElidingLabel(tr(caption.toUtf8().constData()));
  caption_->setFont(font);
  layout->addWidget(caption_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  countdownLabel_ = ui::plainTextLabel(countdown_.text(), font);
  countdownLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for the widest digits, so the text does not shift as it counts.
  const QString widest = countdown_.durationInSeconds() >= 3600 ? QStringLiteral("00:00:00") : QStringLiteral("00:00");
  // The width is fixed from the full duration, not from what is left. For example, a 5400-second
  // break reserves room for "00:00:00" even after it drops to "59:59", so the label never narrows
  // mid-count.
  countdownLabel_->setMinimumWidth(QFontMetrics(font).horizontalAdvance(widest) + 2);
  layout->addWidget(countdownLabel_, 0, Qt::AlignVCenter);
  // The label is the connection's context, so updates stop if the label goes first. The lambda
  // ignores the signal's value and reformats from countdown_.text(), which keeps the formatting in
  // one place.
  connect(&countdown_, &RemainingTimeCountdown::remainingTimeChanged, countdownLabel_,
          [this] { countdownLabel_->setText(countdown_.text()); });
}

QString RemainingTimeCountdownPanelView::caption() const { return caption_->text(); }
// This can differ from caption() when the label is elided at a narrow width.
QString RemainingTimeCountdownPanelView::shownCaption() const { return caption_->shownText(); }
QString RemainingTimeCountdownPanelView::countdownText() const { return countdownLabel_->text(); }

}  // namespace norv::shell
