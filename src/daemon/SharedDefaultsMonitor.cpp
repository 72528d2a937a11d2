/*
 * Holds the enforced session's id, end and end text, and writes back to the shared defaults only
 * the keys that differ. start and adopt both go through hold, which stores the values and checks
 * the keys at once. adopt prefers what is stored, so the app's end stays in force. stop forgets
 * the values without touching the defaults.
 */
#include "daemon/SharedDefaultsMonitor.h"

#include "core/storage/SharedDefaults.h"
#include "core/utils/Uuid.h"

namespace norv::daemon {

namespace keys = core::defaults_keys;

SharedDefaultsMonitor::SharedDefaultsMonitor(core::ISharedDefaults& sharedDefaults) : sharedDefaults_(sharedDefaults) {}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::start(std::string sessionId, core::Date sessionExpiresAt) {
  // Held as written, in whole seconds: what is read back later must compare equal.
  std::string text = core::iso8601String(sessionExpiresAt);
  // If the text does not parse back, the unrounded end is held instead.
  const core::Date written = core::fromISO8601String(text).value_or(sessionExpiresAt);
  return hold(std::move(sessionId), std::move(text), written);
}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::hold(std::string sessionId, std::string endText,
                                                            core::Date end) {
  sessionId_ = std::move(sessionId);
  endText_ = std::move(endText);
  sessionExpiresAt_ = end;
  return restoreSessionKeys();
}

std::optional<core::Date> SharedDefaultsMonitor::storedEnd() const {
  const auto text = sharedDefaults_.string(keys::kSessionExpiresAt);
  return text ? core::fromISO8601String(*text) : std::nullopt;
}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::adopt(const std::string& sessionId, core::Date endIfNoneKnown) {
  const auto storedId = sharedDefaults_.string(keys::kSessionId);
  const auto storedText = sharedDefaults_.string(keys::kSessionExpiresAt);
  const auto id = storedId ? core::Uuid::fromString(*storedId) : std::nullopt;
  const auto storedEnd = storedText ? core::fromISO8601String(*storedText) : std::nullopt;
  // Written as one pair by the app; the text of the end stays as it is, so nothing is written.
  if (id && storedEnd) return hold(id->toString(), *storedText, *storedEnd);
  // The stored id is missing or unparsable: the caller's id is kept with the stored end and is
  // written back.
  if (storedEnd) return hold(sessionId, *storedText, *storedEnd);
  // With no stored end, the end already held is reused only for the same session, so a resume
  // keeps its end.
  if (sessionId_ == sessionId && sessionExpiresAt_ && endText_) return hold(sessionId, *endText_, *sessionExpiresAt_);
  return start(sessionId, endIfNoneKnown);
}

void SharedDefaultsMonitor::stop() {
  sessionId_.reset();
  sessionExpiresAt_.reset();
  endText_.reset();
}

SharedDefaultsMonitor::Restored SharedDefaultsMonitor::restoreSessionKeys() {
  // Both read before anything is written.
  const auto storedId = sharedDefaults_.string(keys::kSessionId);
  const auto storedExpiry = sharedDefaults_.string(keys::kSessionExpiresAt);
  Restored restored;
  // A missing stored key differs from a held value and is written; nothing held writes nothing.
  if (sessionId_ && storedId != sessionId_) {
    sharedDefaults_.set(keys::kSessionId, core::DefaultsValue(*sessionId_));
    restored.sessionId = true;
  }
  // Texts are compared, not times: a stored end in another form is replaced by the held text.
  if (endText_ && storedExpiry != endText_) {
    sharedDefaults_.set(keys::kSessionExpiresAt, core::DefaultsValue(*endText_));
    restored.sessionExpiresAt = true;
  }
  return restored;
}

}  // namespace norv::daemon
