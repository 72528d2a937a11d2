#include "daemon/SharedDefaultsMonitor.h"

#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"

namespace norv::daemon {

namespace keys = core::defaults_keys;

SharedDefaultsMonitor::SharedDefaultsMonitor(core::ISharedDefaults& sharedDefaults) : sharedDefaults_(sharedDefaults) {}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::start(std::string sessionId, std::string sessionExpiresAt) {
  sessionId_ = std::move(sessionId);
  sessionExpiresAt_ = std::move(sessionExpiresAt);
  return restoreSessionKeys();
}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::adopt(const std::string& sessionId,
                                                             const std::string& endIfNoneKnown) {
  const auto storedId = sharedDefaults_.string(keys::kSessionId);
  const auto storedEnd = sharedDefaults_.string(keys::kSessionExpiresAt);
  const auto id = storedId ? core::Uuid::fromString(*storedId) : std::nullopt;
  const bool endParses = storedEnd && core::fromISO8601String(*storedEnd);
  // Written as one pair by the app; the text of the end stays as it is, so nothing is written.
  if (id && endParses) return start(id->toString(), *storedEnd);
  if (endParses) return start(sessionId, *storedEnd);
  if (sessionId_ == sessionId && sessionExpiresAt_) return start(sessionId, *sessionExpiresAt_);
  return start(sessionId, endIfNoneKnown);
}

void SharedDefaultsMonitor::stop() {
  sessionId_.reset();
  sessionExpiresAt_.reset();
}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::restoreSessionKeys() {
  // Both read before anything is written.
  const auto storedId = sharedDefaults_.string(keys::kSessionId);
  const auto storedExpiry = sharedDefaults_.string(keys::kSessionExpiresAt);
  Restored restored;
  if (sessionId_ && storedId != sessionId_) {
    sharedDefaults_.set(keys::kSessionId, core::DefaultsValue(*sessionId_));
    restored.sessionId = true;
  }
  if (sessionExpiresAt_ && storedExpiry != sessionExpiresAt_) {
    sharedDefaults_.set(keys::kSessionExpiresAt, core::DefaultsValue(*sessionExpiresAt_));
    restored.sessionExpiresAt = true;
  }
  return restored;
}

}  // namespace norv::daemon
