/*
 * Builds sign-in errors, each holding a case and a message. Every case but loginFailed has a fixed
 * English text, looked up by the one-argument constructor. A loginFailed text comes from the
 * caller through the loginFailed factory. Both paths end in the private two-argument constructor.
 */
#include "core/account/AccountErrors.h"

#include <utility>

namespace norv::core {

namespace {

// loginFailed maps to an empty text because its real text arrives through the factory. The return
// after the switch covers a value outside the named cases.
std::string messageFor(AuthenticationError::Case errorCase) {
  switch (errorCase) {
    case AuthenticationError::Case::loginFailed:
      return {};
    case AuthenticationError::Case::invalidCredentials:
      return "The email or password is invalid.";
    case AuthenticationError::Case::userNotFound:
      return "This account does not exist.";
    case AuthenticationError::Case::tokenValidationFailed:
      return "Token validation failed.";
    case AuthenticationError::Case::tokenRefreshFailed:
      return "Token refresh failed.";
    case AuthenticationError::Case::notAuthenticated:
      return "User is not authenticated.";
  }
  return {};
}

}  // namespace

// Delegates so that every error keeps its text in m_message, which what() and message() both
// return.
AuthenticationError::AuthenticationError(Case errorCase) : AuthenticationError(errorCase, messageFor(errorCase)) {}

AuthenticationError::AuthenticationError(Case errorCase, std::string message)
    : m_case(errorCase), m_message(std::move(message)) {}

AuthenticationError AuthenticationError::loginFailed(std::string message) {
  return AuthenticationError(Case::loginFailed, std::move(message));
}

}  // namespace norv::core
