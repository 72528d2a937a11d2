#pragma once

// The one reading of a running session's stored keys ("sessionId", "sessionExpiresAt")
// against the sessions of the settings: the app's at launch and the daemon's at its
// start-up, at a start or stop notice and at each look at the keys. Both end a session
// at the same moment for the same files, however odd they are.

#include "core/domain/DeepWorkSession.h"
#include "core/time/Clock.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace norv::core {

// The keys as stored: whether each holds text at all, and what it reads as.
struct SessionKeys {
  bool idStored = false;
  std::optional<Uuid> id;  // none when absent or not a UUID
  bool endStored = false;
  std::optional<Date> end;  // none when absent or not a date
};

struct StoredSession {
  enum class State {
    none,      // no session keys
    running,   // `session` runs until `expiresAt`
    expired,   // `session` ended at `expiresAt`
    unusable,  // keys that describe no session; `problem` says why
  };
  State state = State::none;
  std::optional<DeepWorkSession> session;
  Date expiresAt{};
  // The stored end lay later than the session could last from now (the clock
  // went back, or it was edited in): `expiresAt` is now plus its length instead.
  bool endClamped = false;
  std::string problem;
};

// Unusable: an id that is not a UUID, or that no session has; an end that is missing
// or cannot be read; an end without an id; a session with no length it could run for
// (none, zero or less). An end later than the session could last from now is brought
// back to now plus its length.
StoredSession readStoredSession(const SessionKeys& keys, const std::vector<DeepWorkSession>& sessions, WallTime now);

}  // namespace norv::core
