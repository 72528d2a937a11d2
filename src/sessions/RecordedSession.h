#pragma once

// What the shared defaults record of a session when the app starts: a session
// to take up until its stored end, one whose end has passed, or keys that
// describe no session the app could resume. The last would refuse every start
// for good while nothing runs; the coordinator removes them (and tells the daemon).
// The reading is the core's, which the daemon makes of the same keys.

#include <vector>

#include "core/domain/DeepWorkSession.h"
#include "core/domain/StoredSession.h"
#include "core/time/Clock.h"

namespace norv::sessions {

class IDeepWorkSessionsManager;

using RecordedSession = core::StoredSession;

// Reads the keys, as the sessions manager gives them, against the stored sessions at
// `now` (see core::readStoredSession).
RecordedSession readRecordedSession(const IDeepWorkSessionsManager& manager,
                                    const std::vector<core::DeepWorkSession>& sessions, core::WallTime now);

}  // namespace norv::sessions
