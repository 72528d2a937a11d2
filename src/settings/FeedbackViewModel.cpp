/*
 * Keeps a feedback form's text, loading, error and success state, and sends the text with the
 * device's hardware id. sendFeedback checks that the text is not blank, fits the grapheme limit
 * and that an id exists, marks loading and emits changed, then starts a coroutine that awaits the
 * data source and reports through a callback. Each state change is followed by changed; the
 * callback runs only while the view model still exists.
 */
#include "settings/FeedbackViewModel.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/account/AccountRepositories.h"
#include "ports/HardwareId.h"

#include <QPointer>
#include <QTextBoundaryFinder>

#include <qcorotask.h>

#include <exception>

namespace norv::settings {
namespace {
// Shown to the user when no hardware id can be read.
const char* const kSupportEmail = "support@brindlelabs.com";

// The model is held by QPointer because the callback captures a raw this: if the model is
// destroyed during the await, the callback is skipped. A thrown std::exception becomes a
// translated message carrying what().
QCoro::Task<> send(QPointer<FeedbackViewModel> model, core::IFeedbackDataSource& feedback, std::string hardwareId,
                   std::string message, std::function<void(std::optional<QString>)> done) {
  std::optional<QString> failure;
  try {
    co_await feedback.sendFeedback(std::move(hardwareId), std::move(message));
  } catch (const std::exception& error) {
    failure = QCoreApplication::translate("norv::settings::FeedbackViewModel", "Failed to send feedback: %1")
                  .arg(QString::fromUtf8(error.what()));
  }
  if (model) done(failure);
}
}  // namespace

FeedbackViewModel::FeedbackViewModel(core::IFeedbackDataSource& feedback, ports::IHardwareId& hardwareId,
                                     QObject* parent)
    : QObject(parent), feedback_(feedback), hardwareId_(hardwareId) {}

void FeedbackViewModel::setFeedbackText(const QString& text) {
  if (text == feedbackText_) return;
  feedbackText_ = text;
  emit changed();
}

bool FeedbackViewModel::canSend() const { return !isLoading_ && !feedbackText_.trimmed().isEmpty(); }

// Counts grapheme clusters, so "e" followed by a combining accent counts 1, not 2; empty text
// counts 0.
int FeedbackViewModel::characterCount(const QString& text) {
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (boundaries.toNextBoundary() > 0) ++count;
  return count;
}

void FeedbackViewModel::sendFeedback() {
  if (isLoading_) return;  // one send at a time
  const QString trimmed = feedbackText_.trimmed();
  if (trimmed.isEmpty()) {
    errorMessage_ =
        QCoreApplication::translate("norv::settings::FeedbackViewModel", "Please enter your feedback before sending.");
    emit changed();
    return;
  }
  if (characterCount(trimmed) > kFeedbackLimit) {
    errorMessage_ =
        QCoreApplication::translate("norv::settings::FeedbackViewModel", "Feedback must be %1 characters or less.")
            .arg(QLocale().toString(kFeedbackLimit));
    emit changed();
    return;
  }
  // Loading is set before the id check and undone if it fails, so every exit leaves isLoading_
  // false except a send in progress.
  isLoading_ = true;
  errorMessage_.reset();
  isSuccessfullySent_ = false;
  const auto uuid = hardwareId_.uuid();
  if (!uuid) {
    errorMessage_ =
        QCoreApplication::translate("norv::settings::FeedbackViewModel", "An error occurred. Please contact us at %1.")
            .arg(QLatin1String(kSupportEmail));
    isLoading_ = false;
    emit changed();
    return;
  }
  emit changed();
  // The trimmed text is sent; on success the box is cleared and the success flag set.
  send(this, feedback_, *uuid, trimmed.toStdString(), [this](std::optional<QString> failure) {
    if (failure) {
      errorMessage_ = *failure;
    } else {
      isSuccessfullySent_ = true;
      feedbackText_.clear();
    }
    isLoading_ = false;
    emit changed();
  });
}

}  // namespace norv::settings
