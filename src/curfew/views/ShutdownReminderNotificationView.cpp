/*
 * Wraps a notification card whose description counts down the seconds left before the shutdown. A
 * one-second repeating timer from the injected factory drives tick(), which lowers remaining_ and
 * rewrites the text. showFailure() stops that timer and replaces the countdown with the failure
 * text; closing the card is left to the caller's handler.
 */
#include "curfew/views/ShutdownReminderNotificationView.h"

#include <QVBoxLayout>

namespace norv::curfew {

ShutdownReminderNotificationView::ShutdownReminderNotificationView(int remainingTimeInSeconds,
                                                                   const QList<ui::NotificationAction>& actions,
                                                                   const std::function<void()>& onCloseButtonClick,
                                                                   core::ITimerFactory& timers, QWidget* parent)
    : QWidget(parent),
      remaining_(remainingTimeInSeconds),
      card_(new ui::NotificationWithActionButtons(tr(kTitle), description(remainingTimeInSeconds), actions,
                                                  onCloseButtonClick)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(card_);
  setFixedWidth(kWidth);
  ticker_ = timers.repeating(std::chrono::seconds(1), [this] { tick(); });
}

QString ShutdownReminderNotificationView::description(int remainingTimeInSeconds) {
  return tr("Your computer will shut down in %n second(s).", nullptr, remainingTimeInSeconds);
}

QString ShutdownReminderNotificationView::failureDescription(const QString& cause) {
  return tr("Your computer will not shut down. %1").arg(cause);
}

void ShutdownReminderNotificationView::showFailure(const QString& cause) {
  ticker_.cancel();
  remaining_ = 0;
  const QString text = failureDescription(cause);
  // A failure reported again with the same cause returns here, so the label is not rewritten and
  // the window is not resized again.
  if (card_->descriptionLabel()->text() == text) return;
  card_->descriptionLabel()->setWordWrap(true);
  card_->descriptionLabel()->setText(text);
  // The card grows to the longer text, in its own window.
  if (QWidget* top = window(); top && top != this) top->adjustSize();
}

void ShutdownReminderNotificationView::tick() {
  // Stops at zero: a card left open after a failed shutdown shows no negative count.
  if (remaining_ <= 0) {
    ticker_.cancel();
    return;
  }
  // The count drops before the text is built. Starting at 60, the first tick shows 59, and the
  // tick that reaches 0 shows 0 seconds; the next one cancels the timer.
  --remaining_;
  const QString text = description(remaining_);
  if (card_->descriptionLabel()->text() != text) card_->descriptionLabel()->setText(text);
}

}  // namespace norv::curfew
