/*
 * Declares the exceptions of account sign-in and of an unreachable back end. AuthenticationError
 * pairs a case with a stored message whose buffer backs what(). ApiError carries only a case and
 * one fixed text.
 */
#pragma once

#include <exception>
#include <string>

namespace norv::core {

// Errors of account sign-in; the sign-in screen decides what to show for each.
class AuthenticationError : public std::exception {
 public:
  enum class Case {
    loginFailed,
    invalidCredentials,
    userNotFound,
    tokenValidationFailed,
    tokenRefreshFailed,
    notAuthenticated,
  };

  explicit AuthenticationError(Case errorCase);
  static AuthenticationError loginFailed(std::string message);

  Case errorCase() const { return m_case; }
  const std::string& message() const { return m_message; }
  // The pointer points into m_message, so it is valid only while this error object lives.
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  // Private, so a caller-chosen message is reachable only through loginFailed. Every other case
  // gets its text from its case.
  AuthenticationError(Case errorCase, std::string message);

  Case m_case;
  std::string m_message;
};

// A back end that cannot be reached.
class ApiError : public std::exception {
 public:
  enum class Case { serverUnreachable };

  explicit ApiError(Case errorCase = Case::serverUnreachable) : m_case(errorCase) {}
  Case errorCase() const { return m_case; }
  // The same text is returned whatever the case.
  const char* what() const noexcept override { return "The server cannot be reached."; }
  // Two errors compare equal exactly when their cases match; the text plays no part.
  friend bool operator==(const ApiError& a, const ApiError& b) { return a.m_case == b.m_case; }

 private:
  Case m_case;
};

}  // namespace norv::core
