#pragma once

// The sign-in form: the account picture, "Sign in", e-mail and password
// fields, the error line and the button. The button is the only way to submit.

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QLabel;

namespace norv::ui {
class NorvButton;
}

namespace norv::account {

class LoginViewModel;

class LoginView final : public QWidget {
  Q_OBJECT
 public:
  // Takes ownership of the model.
  explicit LoginView(LoginViewModel* viewModel, QWidget* parent = nullptr);
  ~LoginView() override;

  LoginViewModel& viewModel() const { return *viewModel_; }
  QLineEdit* emailField() const { return email_; }
  QLineEdit* passwordField() const { return password_; }
  ui::NorvButton* signInButton() const { return button_; }
  QWidget* errorLine() const { return errorLine_; }
  QLabel* errorText() const { return errorText_; }

 private:
  void refresh();

  LoginViewModel* viewModel_;
  QLineEdit* email_;
  QLineEdit* password_;
  ui::NorvButton* button_;
  QWidget* errorLine_;
  QLabel* errorText_;
};

}  // namespace norv::account
