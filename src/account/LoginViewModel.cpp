/*
 * Holds the sign-in form's state and runs its sign-in request, turning any failure into the error
 * line's text. Each setter emits its signal only on a real change. signIn blocks resubmission
 * through the loading flag, awaits the authentication manager, and maps whatever it throws through
 * signInErrorText.
 */
#include "account/LoginViewModel.h"

#include <QCoreApplication>

#include "account/AuthenticationManager.h"
#include "core/account/AccountErrors.h"

#include <QPointer>

namespace norv::account {
namespace {

void wipe(QString& text) {
  // Zeros the characters before clear releases the string.
  text.fill(QChar(u'\0'));
  text.clear();
}

// Control characters and line breaks become spaces; the rest is cut to length.
QString plainServerText(const std::string& message) {
  QString text = QString::fromStdString(message).simplified();
  for (QChar& c : text)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = u' ';
  // The second pass merges the spaces that replaced control characters, so "a\x01\x01b" ends up as
  // "a b".
  text = text.simplified();
  // A 200-character message is cut to 159 characters, trimmed, and given "…", so the result is at
  // most kMaxServerMessage long.
  if (text.size() > kMaxServerMessage) text = text.left(kMaxServerMessage - 1).trimmed() + QChar(0x2026);
  return text;
}

}  // namespace

QString signInErrorText(const std::exception_ptr& failure) {
  QString generic = QCoreApplication::translate("norv::account::LoginViewModel", "An error has occurred.");
  try {
    // A null failure throws nothing and falls through to the generic text.
    if (failure) std::rethrow_exception(failure);
  } catch (const core::AuthenticationError& error) {
    switch (error.errorCase()) {
      case core::AuthenticationError::Case::loginFailed: {
        const QString text = plainServerText(error.message());
        // A message that is empty after cleaning shows the generic text instead of a blank line.
        return text.isEmpty() ? generic : text;
      }
      case core::AuthenticationError::Case::userNotFound:
        return QCoreApplication::translate("norv::account::LoginViewModel", "This account does not exist.");
      default:
        return generic;
    }
  } catch (...) {
  }
  return generic;
}

LoginViewModel::LoginViewModel(account::IAuthenticationManager& authenticationManager, QObject* parent)
    : QObject(parent), authenticationManager_(authenticationManager) {}

LoginViewModel::~LoginViewModel() { wipe(password_); }

void LoginViewModel::setEmail(const QString& email) {
  if (email_ == email) return;
  email_ = email;
  emit emailChanged();
}

void LoginViewModel::setPassword(const QString& password) {
  if (password_ == password) return;
  // The old password is zeroed before the new one replaces it.
  wipe(password_);
  password_ = password;
  emit passwordChanged();
}

// An e-mail of only blanks counts as empty, but the password is taken untrimmed.
bool LoginViewModel::canSubmit() const { return !email_.trimmed().isEmpty() && !password_.isEmpty() && !isLoading_; }

void LoginViewModel::setLoading(bool loading) {
  if (isLoading_ == loading) return;
  isLoading_ = loading;
  emit isLoadingChanged();
}

void LoginViewModel::setErrorMessage(std::optional<QString> message) {
  if (errorMessage_ == message) return;
  errorMessage_ = std::move(message);
  emit errorMessageChanged();
}

QCoro::Task<> LoginViewModel::signIn() {
  if (!canSubmit()) co_return;
  setLoading(true);
  // The last error is cleared as the new request starts.
  setErrorMessage(std::nullopt);
  // The guard turns null if the model is deleted during the await, so no member is touched
  // afterwards.
  QPointer<LoginViewModel> self(this);
  std::exception_ptr failure;
  try {
    co_await authenticationManager_.signIn(email_.trimmed().toStdString(), password_.toStdString());
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;  // the form went away while the request was out
  // Clearing the loading flag makes canSubmit true again, and the error is set after it.
  setLoading(false);
  if (failure) setErrorMessage(signInErrorText(failure));
}

}  // namespace norv::account
