#pragma once

// The recorders: each turns what a feature tells (its signals, connected in the composition root)
// into history events. They only add to the store's batch: nothing here reads or writes a file,
// asks the system or keeps a timer.

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/domain/Enumerations.h"
#include "core/domain/WebsiteUsage.h"
#include "core/time/Clock.h"
#include "history/HistoryEvents.h"

namespace norv::core {
class AppState;
}
namespace norv::sessions {
class IDeepWorkSessionsManager;
}

namespace norv::history {

class HistoryStore;

// Each stretch of a session: its start (or its taking up after a relaunch, which closes the stretch
// before it) and how it ended: its time, a stop, or its time while the computer slept.
class SessionRecorder final : public QObject {
  Q_OBJECT
 public:
  SessionRecorder(HistoryStore& store, const sessions::IDeepWorkSessionsManager& sessions, const core::IClock& clock);

  void takenUp() { takenUp_ = true; }
  void started();
  void timeReached();
  void stopped();
  // The computer went to sleep and woke: a session whose time came meanwhile ended in its sleep.
  void willSleep();
  void didWake();

 private:
  struct Running {
    std::string id;
    std::string name;
    std::int64_t plannedSeconds = 0;
    WallTime startedAt;
    std::optional<WallTime> plannedEnd;
    std::optional<WallTime> reachedAt;
  };
  HistoryStore& store_;
  const sessions::IDeepWorkSessionsManager& sessions_;
  const core::IClock& clock_;
  bool takenUp_ = false;
  std::optional<Running> running_;
  std::optional<WallTime> asleepSince_;
  std::optional<WallTime> lastSleep_;
  std::optional<WallTime> lastWake_;
};

// Every break and how it went: taken or ended early (from its start and end), skipped or delayed
// on the reminder card, natural (time away as long as a break), or waiting for the user.
class BreakRecorder final : public QObject {
  Q_OBJECT
 public:
  // A break ending this much before its planned length ended early.
  static constexpr std::int64_t kEarlyBySeconds = 5;

  BreakRecorder(HistoryStore& store, const core::AppState& state, const core::IClock& clock);

  void began(core::BreakMode mode, qint64 plannedSeconds);
  void ended();
  void delayed() { scheduled(BreakOutcome::delayed); }
  void skipped() { scheduled(BreakOutcome::skipped); }
  void natural() { scheduled(BreakOutcome::natural); }
  void waits(const QString& cause);

 private:
  void scheduled(BreakOutcome outcome, WaitCause cause = WaitCause::none);

  struct Running {
    WallTime at;
    core::SteadyTime since;
    std::string mode;
    std::int64_t plannedSeconds = 0;
  };
  HistoryStore& store_;
  const core::AppState& state_;
  const core::IClock& clock_;
  std::optional<Running> running_;
};

// Posture scores folded into minutes (upright when more frames were than were not), and the
// answers to poor posture.
class PostureRecorder final : public QObject {
  Q_OBJECT
 public:
  // Above this a frame is upright: the score at or below which the medium and strict modes answer.
  static constexpr float kUprightAbove = 0.5f;

  PostureRecorder(HistoryStore& store, const core::IClock& clock);
  // The minute still counting is recorded as it is.
  ~PostureRecorder() override;

  void scored(float score);
  void alerted() { store(PostureAnswered{clock_.wallNow(), PostureAnswer::alert}); }
  void strictWindowShown() { store(PostureAnswered{clock_.wallNow(), PostureAnswer::strictWindow}); }
  // Records the minute still counting.
  void closeMinute();

 private:
  void store(HistoryEvent event);

  HistoryStore& store_;
  const core::IClock& clock_;
  std::optional<PostureMinute> minute_;
};

// Blocked visits by host alone (never the address or the page), blocked applications by id, the
// allowances' daily use, and each evening's curfew.
class ActivityRecorder final : public QObject {
  Q_OBJECT
 public:
  ActivityRecorder(HistoryStore& store, const core::AppState& state, const core::IClock& clock);

  void tabSentAway(const QString& address);
  void applicationEnded(const QString& applicationId);
  void allowancesUsed(const std::vector<core::WebsiteAllowance>& records);
  void curfew(CurfewOutcome outcome);
  // The last curfew evening that is over, as kept unless something else is known of it (the
  // computer was not in use then): at start and after a sleep.
  void lastEveningKept();

 private:
  // The evening (the date of the curfew's start) that `time` falls in, or the one ahead.
  QString eveningOf(WallTime time) const;

  HistoryStore& store_;
  const core::AppState& state_;
  const core::IClock& clock_;
};

// The time the computer is in use: from the start (or a wake, an unlock) to a lock, a sleep or the
// end of the app.
class InUseRecorder final : public QObject {
  Q_OBJECT
 public:
  InUseRecorder(HistoryStore& store, const core::IClock& clock);
  ~InUseRecorder() override;

  void resumed();
  void paused();

 private:
  HistoryStore& store_;
  const core::IClock& clock_;
  std::optional<WallTime> since_;
};

}  // namespace norv::history
