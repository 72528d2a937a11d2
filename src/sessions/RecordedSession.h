#pragma once

// What the shared defaults record of a session when the app starts: a session
// to take up until its stored end, one whose end has passed, or keys that
// describe no session the app could resume. The last would refuse every start
// for good while nothing runs; the coordinator removes them (and tells the daemon).

#include <optional>
#include <string>
#include <vector>

#include "core/domain/DeepWorkSession.h"
#include "core/time/Clock.h"

namespace norv::sessions {

class IDeepWorkSessionsManager;

struct RecordedSession {
  enum class State {
    none,      // no session keys
    running,   // `session` runs until `expiresAt`
    expired,   // `session` ended at `expiresAt`
    unusable,  // keys that describe no session; `problem` says why
  };
  State state = State::none;
  std::optional<core::DeepWorkSession> session;
  core::Date expiresAt{};
  // The stored end lay later than the session could last from now (the clock
  // went back): `expiresAt` is now plus its length instead.
  bool endClamped = false;
  std::string problem;
};

// Reads the keys, as the sessions manager gives them, against the stored sessions at
// `now`. Unusable: an id that is not a UUID, or that no session has; an end that is
// missing or cannot be read; an end without an id. An end later than the session
// could last from now is brought back to now plus its length.
RecordedSession readRecordedSession(const IDeepWorkSessionsManager& manager,
                                    const std::vector<core::DeepWorkSession>& sessions, core::WallTime now);

}  // namespace norv::sessions
