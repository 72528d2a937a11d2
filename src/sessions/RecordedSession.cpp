#include "sessions/RecordedSession.h"

#include <algorithm>

#include "sessions/IDeepWorkSessionsManager.h"

namespace norv::sessions {

namespace {

RecordedSession unusable(std::string problem) {
  RecordedSession recorded;
  recorded.state = RecordedSession::State::unusable;
  recorded.problem = std::move(problem);
  return recorded;
}

}  // namespace

RecordedSession readRecordedSession(const IDeepWorkSessionsManager& manager,
                                    const std::vector<core::DeepWorkSession>& sessions, core::WallTime now) {
  if (!manager.isSessionActive()) {
    if (manager.isSessionEndStored()) return unusable("a session end is stored without a session id");
    return {};
  }
  const auto id = manager.sessionId();
  if (!id) return unusable("the stored session id is not a UUID");
  const auto found =
      std::find_if(sessions.begin(), sessions.end(), [&](const core::DeepWorkSession& s) { return s.id() == *id; });
  if (found == sessions.end()) return unusable("no session has the stored id " + id->toString());
  if (!manager.isSessionEndStored()) return unusable("the session " + id->toString() + " has no stored end");
  const auto expiresAt = manager.sessionExpiresAt();
  if (!expiresAt) return unusable("the stored end of the session " + id->toString() + " cannot be read");

  RecordedSession recorded;
  recorded.session = *found;
  recorded.expiresAt = *expiresAt;
  if (!(now < *expiresAt)) {
    recorded.state = RecordedSession::State::expired;
    return recorded;
  }
  // Started at the latest now, it cannot end later than now plus its length.
  const auto duration = found->runLengthInSeconds();
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(*expiresAt - now).count();
  if (!duration || *duration <= 0) return unusable("the session " + id->toString() + " has no length it could run for");
  recorded.state = RecordedSession::State::running;
  if (left > *duration) {
    // The clock went back: the session still runs, for no longer than it could.
    recorded.expiresAt = now + std::chrono::seconds(*duration);
    recorded.endClamped = true;
  }
  return recorded;
}

}  // namespace norv::sessions
