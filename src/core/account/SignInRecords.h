#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace norv::core {

// Body of the e-mail sign-in; "email" is written before "password".
struct LoginRequest {
  std::string email;
  std::string password;
};

// Reply of the e-mail sign-in: the account token.
struct LoginResponse {
  std::string token;
};

// Reply of the token sign-in: any JSON object; nothing of it is read.
struct SignInWithAuthTokenResponse {};

void to_json(nlohmann::json& j, const LoginRequest& value);
void from_json(const nlohmann::json& j, LoginRequest& value);
void to_json(nlohmann::ordered_json& j, const LoginRequest& value);
void to_json(nlohmann::json& j, const LoginResponse& value);
void from_json(const nlohmann::json& j, LoginResponse& value);
void to_json(nlohmann::json& j, const SignInWithAuthTokenResponse& value);
void from_json(const nlohmann::json& j, SignInWithAuthTokenResponse& value);

// The compact JSON text of a request, members in declaration order.
std::string encodeLoginRequest(const LoginRequest& request);

}  // namespace norv::core
