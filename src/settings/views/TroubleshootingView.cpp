/*
 * Pane for entering a support code and running it. Edits go into the model through setCode, and
 * the model's changed signal drives refresh(), which writes the code, loading state, button
 * enablement and any error back into the widgets. Both Return in the field and the button call
 * executeTroubleshootingCode; Return does so only when canExecute() allows it.
 */
#include "settings/views/TroubleshootingView.h"

#include <QCoreApplication>

#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "settings/TroubleshootingViewModel.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <QVBoxLayout>
#include <algorithm>

namespace norv::settings {

TroubleshootingView::TroubleshootingView(TroubleshootingViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::l));
  auto* explanation = panes::descriptionLabel(QCoreApplication::translate(
      "norv::settings::TroubleshootingView",
      "If a session did not end as it should and websites or applications stay blocked, a code from "
      "our support team stops everything."));
  explanation->setFont(panes::textFont(13));
  column->addWidget(explanation);

  // The kit's field, as tall as the button beside it.
  field_ = new QLineEdit;
  field_->setPlaceholderText(QCoreApplication::translate("norv::settings::TroubleshootingView", "Enter code"));
  field_->setAccessibleName(QCoreApplication::translate("norv::settings::TroubleshootingView", "Support code"));
  // Narrower where a longer button text or larger letters need the room.
  field_->setMinimumWidth(160);
  field_->setMaximumWidth(280);
  field_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  field_->setValidator(new panes::NoControlCharacters(field_));
  // textEdited fires only for the user's edits, not for text set in code, so refresh() writing the
  // code back does not loop into setCode.
  connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.setCode(text); });
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    // The field still takes Return while the button is disabled, so this path checks canExecute()
    // itself.
    if (model_.canExecute()) model_.executeTroubleshootingCode();
  });
  execute_ = new ui::NorvButton(QCoreApplication::translate("norv::settings::TroubleshootingView", "Stop everything"),
                                [this] { model_.executeTroubleshootingCode(); });
  // Both controls take the taller of the two size hints; a 36-pixel button and a 30-pixel field
  // both become 36. setFixedHeight resizes the field, so field_->height() already holds that value
  // on the next line.
  field_->setFixedHeight(std::max(execute_->sizeHint().height(), field_->sizeHint().height()));
  execute_->setFixedHeight(field_->height());
  error_ = panes::textLabel(QString(), 13);
  error_->setWordWrap(true);
  panes::setTextColor(error_, [] { return ui::errorTextColor(); });
  // The code, its button and what went wrong, in one box under the explanation.
  auto* codeBox = new QWidget;
  auto* codeStack = new QVBoxLayout(codeBox);
  codeStack->setContentsMargins(0, 0, 0, 0);
  codeStack->setSpacing(int(ui::Padding::m));
  auto* codeLine = new QHBoxLayout;
  codeLine->setSpacing(int(ui::Padding::m));
  codeLine->addWidget(field_);
  codeLine->addWidget(execute_);
  codeLine->addStretch(1);
  codeStack->addLayout(codeLine);
  codeStack->addWidget(error_);
  column->addWidget(panes::paneBox({codeBox}));
  column->addStretch(1);

  connect(&model_, &TroubleshootingViewModel::changed, this, &TroubleshootingView::refresh);
  // One call up front so the widgets match the model before it first signals a change.
  refresh();
}

void TroubleshootingView::refresh() {
  panes::refreshText(field_, model_.code());
  execute_->setLoading(model_.isLoading());
  execute_->setEnabled(model_.canExecute());
  // With no error message the label is emptied and hidden, and a hidden widget takes no room in
  // the layout.
  error_->setText(model_.errorMessage().value_or(QString()));
  error_->setVisible(model_.errorMessage().has_value());
}

}  // namespace norv::settings
