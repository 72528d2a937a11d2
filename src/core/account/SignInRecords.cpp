/*
 * Converts the sign-in request and replies to and from JSON through nlohmann's to_json and
 * from_json hooks. A missing or wrongly typed member throws a nlohmann exception.
 */
#include "core/account/SignInRecords.h"

#include <nlohmann/json.hpp>

namespace norv::core {

void to_json(nlohmann::json& j, const LoginRequest& value) {
  j = nlohmann::json::object({{"email", value.email}, {"password", value.password}});
}

void to_json(nlohmann::ordered_json& j, const LoginRequest& value) {
  // ordered_json keeps insertion order, so assigning the members one by one fixes "email" before
  // "password" in the dumped text.
  j = nlohmann::ordered_json::object();
  j["email"] = value.email;
  j["password"] = value.password;
}

void from_json(const nlohmann::json& j, LoginRequest& value) {
  // at() throws for a missing member, get<std::string>() for a non-string one.
  value.email = j.at("email").get<std::string>();
  value.password = j.at("password").get<std::string>();
}

void to_json(nlohmann::json& j, const LoginResponse& value) { j = nlohmann::json::object({{"token", value.token}}); }

// Only "token" is read, and it must be a string; any other members of the reply are ignored.
void from_json(const nlohmann::json& j, LoginResponse& value) { value.token = j.at("token").get<std::string>(); }

void to_json(nlohmann::json& j, const SignInWithAuthTokenResponse&) { j = nlohmann::json::object(); }

void from_json(const nlohmann::json& j, SignInWithAuthTokenResponse&) {
  // Accepts any object and ignores its members; null, arrays or scalars throw a type_error with id
  // 302.
  if (!j.is_object())
    throw nlohmann::json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
}

std::string encodeLoginRequest(const LoginRequest& request) {
  // Initialising an ordered_json picks the ordered overload, and dump() without indent gives
  // compact text: {"email":E,"password":P}.
  nlohmann::ordered_json j = request;
  return j.dump();
}

}  // namespace norv::core
