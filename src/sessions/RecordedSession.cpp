/*
 * Collects the manager's four readings of the keys (whether each key holds text, and what it
 * parses to) and hands them, with the stored sessions and the time, to the core's reading.
 */
#include "sessions/RecordedSession.h"

#include "sessions/IDeepWorkSessionsManager.h"

namespace norv::sessions {

RecordedSession readRecordedSession(const IDeepWorkSessionsManager& manager,
                                    const std::vector<core::DeepWorkSession>& sessions, core::WallTime now) {
  return core::readStoredSession({.idStored = manager.isSessionActive(),
                                  .id = manager.sessionId(),
                                  .endStored = manager.isSessionEndStored(),
                                  .end = manager.sessionExpiresAt()},
                                 sessions, now);
}

}  // namespace norv::sessions
