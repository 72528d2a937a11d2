#pragma once

// What the history keeps: one record per event, in plain C++, as the recorders make them on the
// GUI thread and the database writes them later in a batch. Times are wall times; a day is the
// user's local calendar day.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/time/Clock.h"

namespace norv::history {

using core::WallTime;

// How a stretch of a session came to its end.
enum class SessionEnding {
  time,     // its time came
  stop,     // stopped by hand (the menu, the sessions pane, troubleshooting)
  restart,  // the app started again meanwhile and took the session up (a new stretch follows)
  sleep,    // its time came while the computer slept
};

struct SessionStarted {
  WallTime at;
  std::string sessionId;
  std::string name;
  std::int64_t plannedSeconds = 0;
  // Taken up after the app started again, rather than started.
  bool resumed = false;
};

struct SessionEnded {
  WallTime at;
  std::string sessionId;
  // As at its start: the stretch is written whole when its start was never written (lost in a crash).
  std::string name;
  std::int64_t plannedSeconds = 0;
  // When the stretch began, when this run of the app saw it begin; the database finds it otherwise.
  std::optional<WallTime> startedAt;
  SessionEnding ending = SessionEnding::stop;
};

enum class BreakOutcome { taken, endedEarly, skipped, delayed, natural, waited };
// What a waiting break waited for.
enum class WaitCause { none, doNotDisturb, fullScreen, call };

struct BreakEvent {
  WallTime at;
  BreakOutcome outcome = BreakOutcome::taken;
  // The break's mode as the settings store it ("normal", "afk"...); empty when not known.
  std::string mode;
  std::int64_t plannedSeconds = 0;
  std::optional<std::int64_t> actualSeconds;
  WaitCause cause = WaitCause::none;
};

// One minute of posture monitoring: its scored frames folded into one verdict.
struct PostureMinute {
  WallTime minute;  // the minute's start
  int uprightFrames = 0;
  int slouchedFrames = 0;
  bool upright() const { return uprightFrames >= slouchedFrames; }
};

enum class PostureAnswer { alert, strictWindow };
struct PostureAnswered {
  WallTime at;
  PostureAnswer answer = PostureAnswer::alert;
};

// A visit to a blocked site (its host alone) or the start of a blocked application (its id).
enum class BlockedKind { site, application };
struct BlockedVisit {
  WallTime at;
  BlockedKind kind = BlockedKind::site;
  std::string name;
};

// A site's allowance use on one local day, as counted so far (a later record of the day replaces it).
struct AllowanceUse {
  std::string day;  // yyyy-MM-dd
  std::string site;
  std::int64_t usedSeconds = 0;
  std::int64_t limitSeconds = 0;
};

// How one evening's curfew went.
enum class CurfewOutcome {
  kept,       // nothing had to be shut down: the computer was not in use
  shutDown,   // Norv asked for the shutdown
  failed,     // the shutdown could not be done
  cancelled,  // the user cancelled the shutdown
};
struct CurfewEvening {
  std::string evening;  // yyyy-MM-dd of the curfew's start
  WallTime at;
  CurfewOutcome outcome = CurfewOutcome::kept;
};

// A stretch of the computer in use (awake, unlocked, Norv running).
struct InUse {
  WallTime from;
  WallTime to;
};

using HistoryEvent = std::variant<SessionStarted, SessionEnded, BreakEvent, PostureMinute, PostureAnswered,
                                  BlockedVisit, AllowanceUse, CurfewEvening, InUse>;

// The words the database and the CSV files use.
std::string_view word(SessionEnding value);
std::string_view word(BreakOutcome value);
std::string_view word(WaitCause value);
std::string_view word(PostureAnswer value);
std::string_view word(BlockedKind value);
std::string_view word(CurfewOutcome value);
std::optional<SessionEnding> sessionEndingFrom(std::string_view word);
std::optional<BreakOutcome> breakOutcomeFrom(std::string_view word);
std::optional<WaitCause> waitCauseFrom(std::string_view word);
std::optional<CurfewOutcome> curfewOutcomeFrom(std::string_view word);

// Milliseconds since the epoch, as stored.
std::int64_t epochMs(WallTime time);
WallTime fromEpochMs(std::int64_t ms);

}  // namespace norv::history
