#pragma once

// Deep work sessions as the rest of the app sees them: one session at a time,
// recorded in the shared defaults under "sessionId" and "sessionExpiresAt" (the
// daemon reads them too; a stored "sessionId" is the only sign that one runs).
//
//   co_await sessions.start(session);          // throws DeepWorkSessionError
//   co_await sessions.resume(session, expiry); // after a relaunch
//   co_await sessions.stop();                  // whatever is recorded
//
// It is the one source of "a session runs": it tells the in-force controller
// (ISessionMeasures) each start and end, and everyone else reads session() or
// hears sessionStarted / sessionStopped. The coordinator resumes or stops a
// recorded session at launch; the scheduler, the status menu and the session list
// start sessions; the troubleshooting pane stops. GUI thread only.

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>
#include <string>

#include "core/domain/DeepWorkSession.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"

namespace norv::sessions {

class IDeepWorkSessionsManager : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IDeepWorkSessionsManager() override = default;

  // True while "sessionId" holds any text, a UUID or not.
  virtual bool isSessionActive() const = 0;
  // "sessionId" read as a UUID; none when absent or not a UUID.
  virtual std::optional<core::Uuid> sessionId() const = 0;
  // True while "sessionExpiresAt" holds any text, a date or not.
  virtual bool isSessionEndStored() const = 0;
  // "sessionExpiresAt" read as a time; none when absent or not a date.
  virtual std::optional<core::Date> sessionExpiresAt() const = 0;
  // The session that runs now (started, or taken up after a relaunch, until its end is told by
  // sessionStopped): what every surface shows. None when idle.
  virtual const std::optional<core::DeepWorkSession>& session() const = 0;
  // When it ends (its closing break aside); none when idle.
  virtual std::optional<core::Date> sessionEnd() const = 0;

  // Refuses with sessionAlreadyActive while a session is recorded (before any
  // suspension, so two starts never both pass), and with invalidDuration when the
  // session would not last a second. Keys that cannot be written fail the start
  // (std::runtime_error, naming the reason) before anything is shown or sent. A
  // later failure (posture monitoring, the blockers) stops the half-started
  // session and reaches the caller.
  virtual QCoro::Task<> start(core::DeepWorkSession session) = 0;
  // Ends whatever is recorded: tells the daemon, removes the keys, lifts the
  // session's measures and tells sessionStopped. Never fails.
  virtual QCoro::Task<> stop() = 0;
  // Takes up the recorded session after a relaunch until its stored expiry; an
  // expiry already past only removes the keys.
  virtual QCoro::Task<> resume(core::DeepWorkSession session, core::Date expiresAt) = 0;

 signals:
  // A session started or was taken up after a relaunch, its measures applied.
  void sessionStarted();
  // A stop lifted the session's measures (not when a newer start overtook it).
  void sessionStopped();
  // A session came to its end by itself (after its closing break, before the shutdown or the
  // offer to run it again); never after a caller's stop().
  void sessionEndedByItself();
  // The session about to be told by sessionStarted was taken up after a relaunch, not started.
  void sessionTakenUp();
  // The running session's time came (before its closing break, if it has one).
  void sessionTimeReached();
};

}  // namespace norv::sessions
