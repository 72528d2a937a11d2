#pragma once

// The fixed keys of the shared defaults, as one closed set: a key
// is built only from one of these raw strings.

#include <string_view>

#include "core/account/AccountRepositories.h"
#include "core/storage/SharedDefaults.h"

namespace norv::shell {

enum class SharedDefaultsKey {
  sessionId,
  sessionExpiresAt,
  postponeDaemonInstallation,
  websitesAllowances,
  hasCompletedOnboarding,
  authToken,
};

constexpr std::string_view rawValue(SharedDefaultsKey key) {
  namespace k = core::defaults_keys;
  switch (key) {
    case SharedDefaultsKey::sessionId:
      return k::kSessionId;
    case SharedDefaultsKey::sessionExpiresAt:
      return k::kSessionExpiresAt;
    case SharedDefaultsKey::postponeDaemonInstallation:
      return k::kPostponeDaemonInstallation;
    case SharedDefaultsKey::websitesAllowances:
      return k::kWebsitesAllowances;
    case SharedDefaultsKey::hasCompletedOnboarding:
      return k::kHasCompletedOnboarding;
    case SharedDefaultsKey::authToken:
      return core::TokensDataSource::kAuthTokenKey;
  }
  return {};
}

}  // namespace norv::shell
