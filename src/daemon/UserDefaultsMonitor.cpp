/*
 * Holds the session id and expiry given at start and writes each into the user defaults when the
 * stored value is missing or differs. Stop only drops the held values, so a later
 * restoreSessionKeys writes nothing.
 */
#include "daemon/UserDefaultsMonitor.h"

#include "core/storage/UserDefaults.h"

namespace norv::daemon {

namespace keys = core::defaults_keys;

UserDefaultsMonitor::UserDefaultsMonitor(core::IUserDefaults& userDefaults) : userDefaults_(userDefaults) {}

UserDefaultsMonitor::Restored UserDefaultsMonitor::start(std::string sessionId, std::string sessionExpiresAt) {
  sessionId_ = std::move(sessionId);
  sessionExpiresAt_ = std::move(sessionExpiresAt);
  return restoreSessionKeys();
}

void UserDefaultsMonitor::stop() {
  sessionId_.reset();
  sessionExpiresAt_.reset();
}

UserDefaultsMonitor::Restored UserDefaultsMonitor::restoreSessionKeys() {
  // Both read before anything is written.
  const auto storedId = userDefaults_.string(keys::kSessionId);
  const auto storedExpiry = userDefaults_.string(keys::kSessionExpiresAt);
  Restored restored;
  // Both sides are optionals, so a missing stored key differs from any held value and is written.
  // An equal stored value is left alone and not reported as restored.
  if (sessionId_ && storedId != sessionId_) {
    userDefaults_.set(keys::kSessionId, core::DefaultsValue(*sessionId_));
    restored.sessionId = true;
  }
  if (sessionExpiresAt_ && storedExpiry != sessionExpiresAt_) {
    userDefaults_.set(keys::kSessionExpiresAt, core::DefaultsValue(*sessionExpiresAt_));
    restored.sessionExpiresAt = true;
  }
  return restored;
}

}  // namespace norv::daemon
