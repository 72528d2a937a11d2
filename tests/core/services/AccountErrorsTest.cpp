/*
 * Checks that each AuthenticationError case has a fixed message, and that loginFailed carries
 * whatever text it was given. Also checks that the sign-in records encode and decode through
 * nlohmann::json, with strict required fields and tolerance for extra ones.
 */
#include "core/account/AccountErrors.h"
#include "core/account/SignInRecords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace norv::core;

TEST(AuthenticationErrorTest, EachCaseYieldsItsMessage) {
  using C = AuthenticationError::Case;
  // Each case other than loginFailed maps to one fixed English message.
  const std::pair<C, const char*> cases[] = {
      {C::invalidCredentials, "The email or password is invalid."}, {C::userNotFound, "This account does not exist."},
      {C::tokenValidationFailed, "Token validation failed."},       {C::tokenRefreshFailed, "Token refresh failed."},
      {C::notAuthenticated, "User is not authenticated."},
  };
  for (const auto& [errorCase, message] : cases) {
    const AuthenticationError error(errorCase);
    EXPECT_EQ(error.errorCase(), errorCase);
    EXPECT_STREQ(error.what(), message);
  }
  // The loginFailed text comes back verbatim, even when it is empty, and the case is still
  // loginFailed.
  EXPECT_STREQ(AuthenticationError::loginFailed("Server said no").what(), "Server said no");
  EXPECT_STREQ(AuthenticationError::loginFailed("").what(), "");
  EXPECT_EQ(AuthenticationError::loginFailed("").errorCase(), C::loginFailed);
}

TEST(SignInRecordsTest, LoginRequestWritesEmailThenPasswordUnchanged) {
  // Values are not trimmed, the email key comes before the password key, and the newline is
  // escaped as \n in the output.
  EXPECT_EQ(encodeLoginRequest({" a@b.c ", " pass word\n"}), R"({"email":" a@b.c ","password":" pass word\n"})");
  EXPECT_EQ(encodeLoginRequest({"", ""}), R"({"email":"","password":""})");

  // Decoding ignores key order and extra keys. A missing password throws.
  const auto decoded = nlohmann::json::parse(R"({"password":"p","email":"e","extra":1})").get<LoginRequest>();
  EXPECT_EQ(decoded.email, "e");
  EXPECT_EQ(decoded.password, "p");
  EXPECT_THROW(nlohmann::json::parse(R"({"email":"e"})").get<LoginRequest>(), nlohmann::json::exception);
}

TEST(SignInRecordsTest, LoginResponseRequiresAStringToken) {
  EXPECT_EQ(nlohmann::json::parse(R"({"token":"abc","user":{}})").get<LoginResponse>().token, "abc");
  // The token must be a string. A missing key, null, a number or a non-object all throw.
  for (const char* text : {"{}", R"({"token":null})", R"({"token":5})", R"(["token"])"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(nlohmann::json::parse(text).get<LoginResponse>(), nlohmann::json::exception);
  }
  // Encoding writes only the token field.
  EXPECT_EQ(nlohmann::json(LoginResponse{"t"}).dump(), R"({"token":"t"})");
}

TEST(SignInRecordsTest, TokenSignInReplyIsAnyObject) {
  // Any JSON object decodes, even an empty one, while arrays and strings throw.
  EXPECT_NO_THROW(nlohmann::json::parse(R"({"user":{"id":1}})").get<SignInWithAuthTokenResponse>());
  EXPECT_NO_THROW(nlohmann::json::parse("{}").get<SignInWithAuthTokenResponse>());
  EXPECT_THROW(nlohmann::json::parse("[]").get<SignInWithAuthTokenResponse>(), nlohmann::json::exception);
  EXPECT_THROW(nlohmann::json::parse("\"ok\"").get<SignInWithAuthTokenResponse>(), nlohmann::json::exception);
}
