/*
 * Builds the sign-in form around a LoginViewModel it owns and keeps the widgets in step with it.
 * Typed text goes one way into the model through textEdited. The model's loading and error signals
 * come back through refresh, which sets the button's loading state and the error line. The button
 * starts the model's sign-in without waiting for it.
 */
#include "account/views/LoginView.h"

#include <QCoreApplication>

#include "account/LoginViewModel.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ProfilePicture.h"
#include "ui/layout/Containers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace norv::account {
namespace {

// Stacks the title label above the field, Padding::s apart; the caller adds the returned layout to
// its own.
QVBoxLayout* fieldGroup(const QString& title, QLineEdit* field) {
  auto* group = new QVBoxLayout;
  group->setSpacing(int(ui::Padding::s));
  group->addWidget(ui::plainTextLabel(title, ui::systemFont(ui::FontSize::regular, QFont::Medium)));
  group->addWidget(field);
  field->setAccessibleName(title);  // a screen reader reads the label, not the placeholder
  return group;
}

}  // namespace

LoginView::LoginView(LoginViewModel* viewModel, QWidget* parent) : QWidget(parent), viewModel_(viewModel) {
  // As a child of the form, the model is deleted by Qt together with the view.
  viewModel_->setParent(this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* container = new ui::Container(ui::Padding::xxl, Qt::AlignHCenter, ui::Padding::xl);
  // The equal stretches above and below center the container vertically.
  outer->addStretch(1);
  outer->addWidget(container);
  outer->addStretch(1);

  // Header: the account picture (a person symbol until one is found) and the title.
  auto* header = new QVBoxLayout;
  header->setSpacing(int(ui::Padding::l));
  auto* placeholder =
      new panes::SymbolView(QStringLiteral("avatar-default"), 128, [] { return ui::mutedForegroundColor(); });
  auto* picture = new ui::ProfilePicture(placeholder);
  picture->setFixedSize(128, 128);
  picture->setCornerRadius(64);  // round, like the placeholder symbol
  header->addWidget(picture, 0, Qt::AlignHCenter);
  auto* title = ui::plainTextLabel(QCoreApplication::translate("norv::account::LoginView", "Sign in"),
                                   ui::systemFont(ui::FontSize::m, QFont::DemiBold));
  header->addWidget(title, 0, Qt::AlignHCenter);
  container->addLayout(header);

  auto* fields = new QVBoxLayout;
  fields->setSpacing(int(ui::Padding::l));
  email_ = new QLineEdit;
  email_->setPlaceholderText(QCoreApplication::translate("norv::account::LoginView", "Enter your email"));
  email_->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText);
  password_ = new QLineEdit;
  password_->setPlaceholderText(QCoreApplication::translate("norv::account::LoginView", "Enter your password"));
  password_->setEchoMode(QLineEdit::Password);
  for (QLineEdit* field : {email_, password_}) field->setTextMargins(6, 0, 6, 0);  // text off the border
  fields->addLayout(fieldGroup(QCoreApplication::translate("norv::account::LoginView", "Email"), email_));
  fields->addLayout(fieldGroup(QCoreApplication::translate("norv::account::LoginView", "Password"), password_));

  // Icon and text sit in one widget so that refresh can hide both with a single call.
  errorLine_ = new QWidget;
  auto* errorRow = new QHBoxLayout(errorLine_);
  errorRow->setContentsMargins(0, int(ui::Padding::s), 0, 0);
  errorRow->addWidget(
      new panes::SymbolView(QStringLiteral("dialog-warning-filled"), 20, [] { return ui::errorTextColor(); }), 0,
      Qt::AlignVCenter);
  errorText_ = ui::plainTextLabel(QString(), ui::systemFont(ui::FontSize::regular));
  // Word wrap lets a long server message, up to kMaxServerMessage characters, take several lines
  // instead of widening the form.
  errorText_->setWordWrap(true);
  ui::followAppearance(errorText_, [this] { ui::setTextColor(errorText_, ui::errorTextColor()); });
  errorRow->addWidget(errorText_, 1, Qt::AlignVCenter);
  fields->addWidget(errorLine_);
  container->addLayout(fields);

  button_ = new ui::NorvButton(
      QCoreApplication::translate("norv::account::LoginView", "Sign in"),
      [model = viewModel_] {
        // Runs on by itself; the model checks it is still there when the answer comes.
        auto task = model->signIn();
      },
      false, true);
  container->addWidget(button_);

  // Return in a field and changes of focus submit nothing.
  connect(email_, &QLineEdit::textEdited, viewModel_, &LoginViewModel::setEmail);
  // textEdited fires only for user edits, not for setText, so text set in code never reaches the
  // model.
  connect(password_, &QLineEdit::textEdited, viewModel_, &LoginViewModel::setPassword);
  // Only loading and error changes reach the view; the fields already hold the e-mail and password
  // the model got from them.
  connect(viewModel_, &LoginViewModel::isLoadingChanged, this, &LoginView::refresh);
  connect(viewModel_, &LoginViewModel::errorMessageChanged, this, &LoginView::refresh);
  // The first refresh hides the error line, since a new model has no message.
  refresh();
}

LoginView::~LoginView() {
  // The field's copy of the password goes with the form.
  password_->clear();
}

void LoginView::refresh() {
  button_->setLoading(viewModel_->isLoading());
  const auto& message = viewModel_->errorMessage();
  errorLine_->setVisible(message.has_value());
  // An absent message clears the label too, so no old text stays behind the hidden line.
  errorText_->setText(message.value_or(QString()));
}

}  // namespace norv::account
