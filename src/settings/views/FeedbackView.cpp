#include "settings/views/FeedbackView.h"

#include <QCoreApplication>
#include <QLocale>

#include "settings/FeedbackViewModel.h"
#include "settings/panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/SystemColors.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace norv::screens {
namespace {
QColor green() { return ui::successTextColor(); }
}  // namespace

FeedbackView::FeedbackView(FeedbackViewModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::l));
  auto* intro = descriptionLabel(QCoreApplication::translate(
      "norv::screens::FeedbackView",
      "Share your thoughts and suggestions, or tell us about a problem. To hear back from us, "
      "write to support by email."));
  intro->setFont(textFont(13));
  column->addWidget(intro);

  editor_ = new QPlainTextEdit;
  editor_->setMinimumHeight(200);
  editor_->setFrameShape(QFrame::NoFrame);
  editor_->setTabChangesFocus(true);
  editor_->setAccessibleName(QCoreApplication::translate("norv::screens::FeedbackView", "Feedback"));
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] { model_.setFeedbackText(editor_->toPlainText()); });
  column->addWidget(new ui::FormCard(editor_));
  counter_ = textLabel(QString(), 11);
  setTextColor(counter_, secondaryTextColor);
  counter_->setAlignment(Qt::AlignRight);
  column->addWidget(counter_);

  // As every form of the kit: the action at the trailing edge, what went wrong beside it.
  auto* sendArea = new QWidget;
  auto* sendColumn = new QVBoxLayout(sendArea);
  sendColumn->setContentsMargins(0, 0, 0, 0);
  sendColumn->setSpacing(int(ui::Padding::s));
  send_ = new ui::NorvButton(QCoreApplication::translate("norv::screens::FeedbackView", "Send"),
                             [this] { model_.sendFeedback(); });
  sendColumn->addWidget(send_, 0, Qt::AlignRight);
  error_ = textLabel(QString(), 13);
  error_->setWordWrap(true);
  error_->setAlignment(Qt::AlignRight);
  setTextColor(error_, [] { return ui::errorTextColor(); });
  sendColumn->addWidget(error_);
  success_ = new QWidget;
  auto* successRow = new QHBoxLayout(success_);
  successRow->setContentsMargins(0, 0, 0, 0);
  successRow->setSpacing(int(ui::Padding::s));
  successRow->addStretch(1);
  successRow->addWidget(new SymbolView(QStringLiteral("check-circle"), 16, green, success_));
  auto* sent = textLabel(QCoreApplication::translate("norv::screens::FeedbackView", "Feedback sent. Thank you!"), 13);
  setTextColor(sent, green);
  successRow->addWidget(sent);
  sendColumn->addWidget(success_);
  column->addWidget(sendArea);
  column->addStretch(1);

  connect(&model_, &FeedbackViewModel::changed, this, &FeedbackView::refresh);
  refresh();
}

void FeedbackView::refresh() {
  if (editor_->toPlainText() != model_.feedbackText()) editor_->setPlainText(model_.feedbackText());
  const QLocale locale;
  //: Characters written out of the most a message may hold, as "120 / 10,000".
  counter_->setText(QCoreApplication::translate("norv::screens::FeedbackView", "%1 / %2")
                        .arg(locale.toString(FeedbackViewModel::characterCount(model_.feedbackText())),
                             locale.toString(kFeedbackLimit)));
  send_->setLoading(model_.isLoading());
  send_->setEnabled(model_.canSend());
  error_->setText(model_.errorMessage().value_or(QString()));
  error_->setVisible(model_.errorMessage().has_value());
  success_->setVisible(model_.isSuccessfullySent());
}

}  // namespace norv::screens
