/*
 * Turns the stored session keys into one StoredSession. Each way the keys can fail to name a
 * session becomes an unusable result that carries its reason. A known session whose end has passed
 * is expired. A running one gets an end no later than now plus the session's run length.
 */
#include "core/domain/StoredSession.h"

#include <algorithm>
#include <chrono>

namespace norv::core {

namespace {

// The session stays empty and expiresAt keeps its default, so only state and problem carry
// meaning.
StoredSession unusable(std::string problem) {
  StoredSession stored;
  stored.state = StoredSession::State::unusable;
  stored.problem = std::move(problem);
  return stored;
}

}  // namespace

StoredSession readStoredSession(const SessionKeys& keys, const std::vector<DeepWorkSession>& sessions, WallTime now) {
  if (!keys.idStored) {
    if (keys.endStored) return unusable("a session end is stored without a session id");
    return {};
  }
  if (!keys.id) return unusable("the stored session id is not a UUID");
  const auto found =
      std::find_if(sessions.begin(), sessions.end(), [&](const DeepWorkSession& s) { return s.id() == *keys.id; });
  if (found == sessions.end()) return unusable("no session has the stored id " + keys.id->toString());
  if (!keys.endStored) return unusable("the session " + keys.id->toString() + " has no stored end");
  if (!keys.end) return unusable("the stored end of the session " + keys.id->toString() + " cannot be read");

  StoredSession stored;
  stored.session = *found;
  stored.expiresAt = *keys.end;
  // An end equal to now already counts as expired.
  if (!(now < *keys.end)) {
    stored.state = StoredSession::State::expired;
    return stored;
  }
  // Started at the latest now, it cannot end later than now plus its length.
  const auto duration = found->runLengthInSeconds();
  if (!duration || *duration <= 0)
    return unusable("the session " + keys.id->toString() + " has no length it could run for");
  stored.state = StoredSession::State::running;
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(*keys.end - now).count();
  // Example: an end 600 s away with a 300 s length gives expiresAt now + 300 s and sets
  // endClamped.
  if (left > *duration) {
    stored.expiresAt = now + std::chrono::seconds(*duration);
    stored.endClamped = true;
  }
  return stored;
}

}  // namespace norv::core
