/*
 * Builds the feedback pane once: an intro, the editor in a card, a character counter, then "Send"
 * with an error label and a success row below it. Typing pushes the editor's text into the model.
 * Each changed signal from the model runs refresh, which rewrites the counter, button state and
 * messages from the model.
 */
#include "settings/views/FeedbackView.h"

#include <QCoreApplication>
#include <QLocale>

#include "panes/PaneWidgets.h"
#include "settings/FeedbackViewModel.h"
#include "ui/DesignTokens.h"
#include "ui/SystemColors.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace norv::settings {
namespace {
// A function rather than a colour, so the symbol and label fetch the current success colour
// whenever they need it.
QColor green() { return ui::successTextColor(); }
}  // namespace

FeedbackView::FeedbackView(FeedbackViewModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::l));
  auto* intro = panes::descriptionLabel(QCoreApplication::translate(
      "norv::settings::FeedbackView",
      "Share your thoughts and suggestions, or tell us about a problem. To hear back from us, "
      "write to support by email."));
  intro->setFont(panes::textFont(13));
  column->addWidget(intro);

  editor_ = new QPlainTextEdit;
  editor_->setMinimumHeight(200);
  editor_->setFrameShape(QFrame::NoFrame);
  // Tab moves focus instead of inserting a tab character.
  editor_->setTabChangesFocus(true);
  editor_->setAccessibleName(QCoreApplication::translate("norv::settings::FeedbackView", "Feedback"));
  // Each keystroke sends the whole plain text to the model.
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] { model_.setFeedbackText(editor_->toPlainText()); });
  column->addWidget(new ui::FormCard(editor_));
  counter_ = panes::textLabel(QString(), 11);
  panes::setTextColor(counter_, panes::secondaryTextColor);
  counter_->setAlignment(Qt::AlignRight);
  column->addWidget(counter_);

  // As every form of the kit: the action at the trailing edge, what went wrong beside it.
  auto* sendArea = new QWidget;
  auto* sendColumn = new QVBoxLayout(sendArea);
  sendColumn->setContentsMargins(0, 0, 0, 0);
  sendColumn->setSpacing(int(ui::Padding::s));
  // The button itself only calls sendFeedback; whether it is enabled comes from refresh.
  send_ = new ui::NorvButton(QCoreApplication::translate("norv::settings::FeedbackView", "Send"),
                             [this] { model_.sendFeedback(); });
  sendColumn->addWidget(send_, 0, Qt::AlignRight);
  error_ = panes::textLabel(QString(), 13);
  error_->setWordWrap(true);
  error_->setAlignment(Qt::AlignRight);
  panes::setTextColor(error_, [] { return ui::errorTextColor(); });
  sendColumn->addWidget(error_);
  success_ = new QWidget;
  auto* successRow = new QHBoxLayout(success_);
  successRow->setContentsMargins(0, 0, 0, 0);
  successRow->setSpacing(int(ui::Padding::s));
  successRow->addStretch(1);
  successRow->addWidget(new panes::SymbolView(QStringLiteral("check-circle"), 16, green, success_));
  auto* sent =
      panes::textLabel(QCoreApplication::translate("norv::settings::FeedbackView", "Feedback sent. Thank you!"), 13);
  panes::setTextColor(sent, green);
  successRow->addWidget(sent);
  sendColumn->addWidget(success_);
  column->addWidget(sendArea);
  column->addStretch(1);

  // Connected before the first refresh, so later model changes reach the widgets.
  connect(&model_, &FeedbackViewModel::changed, this, &FeedbackView::refresh);
  refresh();
}

void FeedbackView::refresh() {
  // Only text that differs is written back. Rewriting on every keystroke would clear the editor's
  // undo history, and setPlainText also emits textChanged back into the model.
  if (editor_->toPlainText() != model_.feedbackText()) editor_->setPlainText(model_.feedbackText());
  const QLocale locale;
  //: Characters written out of the most a message may hold, as "120 / 10,000".
  counter_->setText(QCoreApplication::translate("norv::settings::FeedbackView", "%1 / %2")
                        .arg(locale.toString(FeedbackViewModel::characterCount(model_.feedbackText())),
                             locale.toString(kFeedbackLimit)));
  send_->setLoading(model_.isLoading());
  send_->setEnabled(model_.canSend());
  error_->setText(model_.errorMessage().value_or(QString()));
  // The error label is hidden when the model holds no message, not just emptied.
  error_->setVisible(model_.errorMessage().has_value());
  success_->setVisible(model_.isSuccessfullySent());
}

}  // namespace norv::settings
