/*
 * Implements the account and feedback back-end calls on top of HttpClient by joining a stored base
 * address with fixed paths. Sign-in posts credentials and returns the server's token without
 * saving it, token sign-in only checks a token, and getToken and signOut go straight to the token
 * store. Server refusals become AuthenticationError cases; other failures pass through.
 */
#include "core/net/BackendRepositories.h"

#include "core/account/AccountErrors.h"
#include "core/account/SignInRecords.h"
#include "core/net/HttpClient.h"

namespace norv::core {

namespace {

constexpr const char* kSignInPath = "/api/auth/sign-in/email";
constexpr const char* kTokenSignInPath = "/api/signin/token";
constexpr const char* kFeedbackPath = "/api/feedback";

}  // namespace

AuthRepository::AuthRepository(HttpClient& httpClient, core::ITokensRepository& tokensDataSource, std::string baseUrl)
    : m_httpClient(httpClient), m_tokensDataSource(tokensDataSource), m_baseUrl(std::move(baseUrl)) {}

std::optional<std::string> AuthRepository::getToken() { return m_tokensDataSource.getToken(); }

void AuthRepository::signOut() { m_tokensDataSource.deleteToken(); }

QCoro::Task<std::string> AuthRepository::signIn(std::string email, std::string password) {
  // The request record becomes the JSON body through its nlohmann conversion.
  Parameters body = core::LoginRequest{std::move(email), std::move(password)};
  std::optional<int> rejectedStatus;
  try {
    const core::LoginResponse response =
        co_await m_httpClient.postDecodable<core::LoginResponse>(m_baseUrl + kSignInPath, std::move(body));
    co_return response.token;
  } catch (const HttpError& error) {
    // Only a 401 or 404 status is translated; other kinds and statuses are rethrown as they came.
    if (error.kind() != HttpError::Kind::unacceptableStatus) throw;
    const int status = error.statusCode().value_or(0);
    if (status != 401 && status != 404) throw;
    rejectedStatus = status;
  }
  // The error is thrown after the catch block, from the saved status; for example a 404 ends here
  // as userNotFound.
  throw core::AuthenticationError(*rejectedStatus == 401 ? core::AuthenticationError::Case::invalidCredentials
                                                         : core::AuthenticationError::Case::userNotFound);
}

QCoro::Task<> AuthRepository::signInWithToken(std::string token, std::string /*hardwareUUID*/) {
  Headers headers;
  headers.emplace_back("X-Authorization", "Bearer " + token);
  bool refused = false;
  try {
    // No body is sent, and the decoded reply is dropped; decoding only checks its shape.
    co_await m_httpClient.postDecodable<core::SignInWithAuthTokenResponse>(m_baseUrl + kTokenSignInPath, std::nullopt,
                                                                           std::move(headers));
  } catch (const HttpError& error) {
    // Only the server's refusal says the token is bad; no network or a failing server says nothing of it.
    const int status = error.statusCode().value_or(0);
    if (error.kind() != HttpError::Kind::unacceptableStatus || (status != 401 && status != 403)) throw;
    refused = true;
  }
  // For example a 403 becomes tokenValidationFailed, while a 500 or a timeout reaches the caller
  // as the HttpError.
  if (refused) throw core::AuthenticationError(core::AuthenticationError::Case::tokenValidationFailed);
}

FeedbackDataSource::FeedbackDataSource(HttpClient& httpClient, std::string baseUrl)
    : m_httpClient(httpClient), m_baseUrl(std::move(baseUrl)) {}

// Any 2xx reply completes the call, an empty body included.
QCoro::Task<> FeedbackDataSource::sendFeedback(std::string hardwareUUID, std::string message) {
  Parameters body = Parameters::object();
  body["hardwareUUID"] = std::move(hardwareUUID);
  body["message"] = std::move(message);
  co_await m_httpClient.post(m_baseUrl + kFeedbackPath, std::move(body));
}

}  // namespace norv::core
