#pragma once

// The sign-in form's state: e-mail, password, the loading flag and the error
// line. The password lives only here and in the field; it is wiped when the
// model goes away and never reaches a log or an error text.

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace norv::account {
class IAuthenticationManager;
}  // namespace norv::account

namespace norv::account {

// The text of the error line for a failed sign-in. A message of the back end
// is shown as plain, single-line text, at most kMaxServerMessage characters.
QString signInErrorText(const std::exception_ptr& failure);
inline constexpr int kMaxServerMessage = 160;

class LoginViewModel final : public QObject {
  Q_OBJECT
 public:
  explicit LoginViewModel(account::IAuthenticationManager& authenticationManager, QObject* parent = nullptr);
  ~LoginViewModel() override;

  const QString& email() const { return email_; }
  const QString& password() const { return password_; }
  bool isLoading() const { return isLoading_; }
  const std::optional<QString>& errorMessage() const { return errorMessage_; }

  void setEmail(const QString& email);
  void setPassword(const QString& password);
  bool canSubmit() const;

  // Never throws; a discarded model gets no call after the request returns.
  QCoro::Task<> signIn();

 signals:
  void emailChanged();
  void passwordChanged();
  void isLoadingChanged();
  void errorMessageChanged();

 private:
  void setLoading(bool loading);
  void setErrorMessage(std::optional<QString> message);

  account::IAuthenticationManager& authenticationManager_;
  QString email_;
  QString password_;
  bool isLoading_ = false;
  std::optional<QString> errorMessage_;
};

}  // namespace norv::account
