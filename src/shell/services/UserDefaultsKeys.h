/*
 * Maps each UserDefaultsKey to its raw string, taken from core's key constants and the token data
 * source's key, and maps a raw string back to its key. Both functions are constexpr, so they can
 * be evaluated at compile time.
 */
#pragma once

// The fixed keys of the shared (app-group) defaults, as one closed set: a key
// is built only from one of these raw strings.

#include <optional>
#include <string_view>

#include "core/services/AccountRepositories.h"
#include "core/storage/UserDefaults.h"

namespace norv::shell {

enum class UserDefaultsKey {
  sessionId,
  sessionExpiresAt,
  postponeDaemonInstallation,
  websitesAllowances,
  hasCompletedOnboarding,
  authToken,
};

constexpr std::string_view rawValue(UserDefaultsKey key) {
  namespace k = core::defaults_keys;
  switch (key) {
    case UserDefaultsKey::sessionId:
      return k::kSessionId;
    case UserDefaultsKey::sessionExpiresAt:
      return k::kSessionExpiresAt;
    case UserDefaultsKey::postponeDaemonInstallation:
      return k::kPostponeDaemonInstallation;
    case UserDefaultsKey::websitesAllowances:
      return k::kWebsitesAllowances;
    case UserDefaultsKey::hasCompletedOnboarding:
      return k::kHasCompletedOnboarding;
    case UserDefaultsKey::authToken:
      return core::TokensDataSource::kAuthTokenKey;
  }
  // Reached only for a value outside the enum, and it yields an empty view.
  return {};
}

constexpr std::optional<UserDefaultsKey> userDefaultsKey(std::string_view raw) {
  // A linear search over an explicit list of enumerators, so a key added to the enum but not to
  // this list is never found here and gives nullopt.
  for (auto key :
       {UserDefaultsKey::sessionId, UserDefaultsKey::sessionExpiresAt, UserDefaultsKey::postponeDaemonInstallation,
        UserDefaultsKey::websitesAllowances, UserDefaultsKey::hasCompletedOnboarding, UserDefaultsKey::authToken}) {
    if (rawValue(key) == raw) return key;
  }
  return std::nullopt;
}

}  // namespace norv::shell
