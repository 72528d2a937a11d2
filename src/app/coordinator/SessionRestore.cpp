#include "app/coordinator/SessionRestore.h"

#include "core/state/AppState.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/AppLog.h"

namespace norv::app {

sessions::RecordedSession SessionRestore::recorded() const {
  return sessions::readRecordedSession(s_.sessions, s_.state.settings().deepWorkSessions, s_.clock.wallNow());
}

QCoro::Task<> SessionRestore::restore() {
  // The store's document is the file's: it is the file's one writer.
  const sessions::RecordedSession session = recorded();
  using State = sessions::RecordedSession::State;
  switch (session.state) {
    case State::none:
      co_return;
    case State::running:
      co_await s_.sessions.resume(*session.session, session.expiresAt);
      break;
    case State::unusable:
      // Left alone, such keys would refuse every start for good while nothing runs.
      qCWarning(lcNorvApp, "Removing the stored session keys: %s.", session.problem.c_str());
      [[fallthrough]];
    case State::expired:
      // Removes the keys, tells the daemon, and brings the global features back.
      co_await s_.sessions.stop();
      break;
  }
}

}  // namespace norv::app
