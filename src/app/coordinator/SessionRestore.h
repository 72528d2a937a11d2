#pragma once

// At launch, the session the shared defaults record: taken up until its stored
// end, or ended (its keys removed, the daemon told) when it is over or unusable.

#include <QCoro/QCoroTask>

#include "core/time/Clock.h"
#include "sessions/RecordedSession.h"

namespace norv::core {
class AppState;
}
namespace norv::sessions {
class IDeepWorkSessionsManager;
}  // namespace norv::sessions

namespace norv::app {

class SessionRestore {
 public:
  struct Services {
    core::AppState& state;
    sessions::IDeepWorkSessionsManager& sessions;
    const core::IClock& clock;
  };

  explicit SessionRestore(Services services) : s_(services) {}

  // What the shared defaults record now.
  sessions::RecordedSession recorded() const;
  // Resumes or ends the recorded session; nothing when none is recorded.
  QCoro::Task<> restore();

 private:
  Services s_;
};

}  // namespace norv::app
