#pragma once

// Runs one deep work session at a time (see IDeepWorkSessionsManager.h): the
// keys in the shared defaults, the daemon's notices, the countdown in the
// countdown panel, the closing break, then a shutdown or the offer to run the
// session again. It is the one source of "a session runs": it tells each start
// and end to the place that decides what is in force (ISessionMeasures), which
// applies the session's posture, website and application blocking and holds the
// break schedule.
//
// Order around the daemon: start writes both keys (in one write), then sends
// deepWorkSessionHasStarted; stop sends deepWorkSessionHasStopped and, once the
// send returned, removes both keys (in one write). The daemon relies on it. A
// start whose keys cannot be written fails before anything else happens.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "breaks/IBreakManager.h"
#include "core/time/Clock.h"
#include "sessions/IDeepWorkSessionsManager.h"

namespace norv::core {
class ISharedDefaults;
}
namespace norv::ui {
class CountdownPanel;
}
namespace norv::daemonlink {
class IDaemonMessenger;
}  // namespace norv::daemonlink
namespace norv::shell {
class IAlertManager;
class ISystemStateManager;
class SleepWatch;
}  // namespace norv::shell

namespace norv::sessions {

class ISessionMeasures;

class DeepWorkSessionsManager final : public IDeepWorkSessionsManager {
  Q_OBJECT
 public:
  struct Services {
    ui::CountdownPanel& countdownPanel;
    breaks::IBreakManager& breakManager;
    // Applies the running session's measures and lifts them.
    ISessionMeasures& measures;
    daemonlink::IDaemonMessenger& daemon;
    core::ISharedDefaults& sharedDefaults;
    shell::IAlertManager& alerts;
    const core::IClock& clock;
    core::ITimerFactory& timers;
    // The machine's sleeps: a session whose end passed during one ends at the wake, its closing
    // break shortened by the time slept past the end (none left: the sleep was the break). None:
    // not followed.
    shell::ISystemStateManager* systemState = nullptr;
  };

  // The longest single wait handed to the timer factory; longer sessions chain waits.
  static constexpr std::chrono::milliseconds kLongestTimerWait = std::chrono::hours(24);

  explicit DeepWorkSessionsManager(Services services, QObject* parent = nullptr);
  ~DeepWorkSessionsManager() override;

  bool isSessionActive() const override;
  std::optional<core::Uuid> sessionId() const override;
  bool isSessionEndStored() const override;
  std::optional<core::Date> sessionExpiresAt() const override;

  QCoro::Task<> start(core::DeepWorkSession session) override;
  QCoro::Task<> stop() override;
  QCoro::Task<> resume(core::DeepWorkSession session, core::Date expiresAt) override;

  const std::optional<core::DeepWorkSession>& session() const override { return session_; }
  std::optional<core::Date> sessionEnd() const override { return end_; }
  // Whether the session's end is still ahead (not yet reached, nor in its closing break).
  bool isSessionTimerPending() const { return sessionTimer_.isActive(); }

  // A closing break is over: the session ends.
  void breakDidEnd();

 private:
  void scheduleSessionTimer(std::int64_t seconds);
  void armSessionTimer();
  void showCountdown(std::int64_t seconds);
  // `pastEnd`: how long ago the end was (slept through).
  QCoro::Task<> sessionDidEnd(std::chrono::seconds pastEnd = std::chrono::seconds(0));
  // After a sleep: a session whose end has passed ends now.
  void checkEnd();
  QCoro::Task<> stopAndClose();
  void close(const core::DeepWorkSession& session);

  Services services_;
  std::unique_ptr<shell::SleepWatch> sleepWatch_;
  core::Timer sessionTimer_;
  // Seconds still to wait once the pending wait is over.
  std::int64_t chainedSeconds_ = 0;
  std::optional<core::DeepWorkSession> session_;
  std::optional<core::Date> end_;
  // Counts starts, resumes and stops: a step that resumes after a suspension goes
  // on only while its own run is still the current one.
  std::uint64_t run_ = 0;
};

}  // namespace norv::sessions
