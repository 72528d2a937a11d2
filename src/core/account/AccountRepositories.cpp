/*
 * Keeps the account token in the user's secret store. On construction, any copy still in the
 * shared defaults is moved there before anything reads it. getToken turns a store failure into "no
 * token". saveToken and deleteToken let the store's std::system_error reach the caller.
 */
#include "core/account/AccountRepositories.h"

#include "core/logging/Logging.h"
#include "core/storage/SharedDefaults.h"
#include "ports/SecretStore.h"

#include <system_error>

namespace norv::core {

TokensDataSource::TokensDataSource(ISharedDefaults& sharedDefaults, ports::ISecretStore& secretStore,
                                   LogCategory logCategory)
    : m_sharedDefaults(sharedDefaults), m_secretStore(secretStore), m_log(logCategory) {
  // Runs in the constructor, so a token held only in the shared defaults is already in the store
  // when getToken first reads.
  moveTokenOutOfSharedDefaults();
}

const QLoggingCategory& TokensDataSource::log() const { return m_log(); }

void TokensDataSource::moveTokenOutOfSharedDefaults() {
  const std::optional<std::string> legacy = m_sharedDefaults.string(kAuthTokenKey);
  if (!legacy) return;
  try {
    // A token already in the secret store is the newer one.
    if (!m_secretStore.read(kAuthTokenKey)) m_secretStore.write(kAuthTokenKey, *legacy);
  } catch (const std::system_error& error) {
    // Left in place so the next start can try again.
    qCWarning(log(), "Could not move the account token to the secret store: %s", error.code().message().c_str());
    return;
  }
  // Also reached when the store already held a token. The older copy is then dropped without being
  // written. It is removed only after the read and any write succeeded.
  m_sharedDefaults.removeObject(kAuthTokenKey);
  qCInfo(log(), "Moved the account token out of the shared defaults.");
}

std::optional<std::string> TokensDataSource::getToken() {
  try {
    return m_secretStore.read(kAuthTokenKey);
  } catch (const std::system_error& error) {
    qCWarning(log(), "Could not read the account token: %s", error.code().message().c_str());
    // A read failure looks to the caller exactly like no stored token.
    return std::nullopt;
  }
}

void TokensDataSource::saveToken(const std::string& token) { m_secretStore.write(kAuthTokenKey, token); }

void TokensDataSource::deleteToken() { m_secretStore.remove(kAuthTokenKey); }

}  // namespace norv::core
