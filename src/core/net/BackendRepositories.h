#pragma once

#include "core/account/AccountRepositories.h"

#include <string>

namespace norv::core {

class HttpClient;

// The account calls: POST <base>/api/auth/sign-in/email and <base>/api/signin/token.
// The base address is taken as text and the path appended without a separator.
class AuthRepository final : public core::IAuthRepository {
 public:
  // `baseUrl` is normally EnvironmentVariables::newApiURL().
  AuthRepository(HttpClient& httpClient, core::ITokensRepository& tokensDataSource, std::string baseUrl);

  std::optional<std::string> getToken() override;
  // 401 becomes AuthenticationError::invalidCredentials, 404 userNotFound; every
  // other failure is the HTTP client's error, unchanged. Saves nothing.
  QCoro::Task<std::string> signIn(std::string email, std::string password) override;
  // Sends the token as "X-Authorization: Bearer <token>"; the hardware UUID is not sent.
  QCoro::Task<> signInWithToken(std::string token, std::string hardwareUUID) override;
  void signOut() override;

 private:
  HttpClient& m_httpClient;
  core::ITokensRepository& m_tokensDataSource;
  std::string m_baseUrl;
};

// POST <base>/api/feedback with {"hardwareUUID", "message"}; the reply is not read.
class FeedbackDataSource final : public core::IFeedbackDataSource {
 public:
  FeedbackDataSource(HttpClient& httpClient, std::string baseUrl);
  QCoro::Task<> sendFeedback(std::string hardwareUUID, std::string message) override;

 private:
  HttpClient& m_httpClient;
  std::string m_baseUrl;
};

}  // namespace norv::core
