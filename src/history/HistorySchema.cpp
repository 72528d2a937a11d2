#include "history/HistorySchema.h"

namespace norv::history {

const std::vector<std::vector<std::string_view>>& migrations() {
  // Times are milliseconds since the epoch, days local yyyy-MM-dd. Never edit a migration that
  // shipped: add one.
  static const std::vector<std::vector<std::string_view>> all{
      // 1: the first release.
      {
          "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
          "CREATE TABLE sessions(id INTEGER PRIMARY KEY, session_id TEXT NOT NULL, name TEXT NOT NULL, "
          "started_at INTEGER NOT NULL, planned_s INTEGER NOT NULL, resumed INTEGER NOT NULL DEFAULT 0, "
          "ended_at INTEGER, ending TEXT)",
          "CREATE INDEX sessions_started ON sessions(started_at)",
          "CREATE INDEX sessions_open ON sessions(session_id) WHERE ended_at IS NULL",
          "CREATE TABLE breaks(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, outcome TEXT NOT NULL, "
          "mode TEXT NOT NULL, planned_s INTEGER NOT NULL, actual_s INTEGER, cause TEXT NOT NULL DEFAULT '')",
          "CREATE INDEX breaks_at ON breaks(at)",
          // The minute's start is its key: frames of one minute written in two batches add up.
          "CREATE TABLE posture_minutes(minute INTEGER PRIMARY KEY, upright INTEGER NOT NULL, "
          "slouched INTEGER NOT NULL)",
          "CREATE TABLE posture_answers(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, answer TEXT NOT NULL)",
          "CREATE INDEX posture_answers_at ON posture_answers(at)",
          // A heavy year holds hundreds of thousands of visits to a few dozen names.
          "CREATE TABLE names(id INTEGER PRIMARY KEY, kind TEXT NOT NULL, name TEXT NOT NULL, UNIQUE(kind, name))",
          "CREATE TABLE blocked_visits(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, name_id INTEGER NOT NULL)",
          "CREATE INDEX blocked_visits_at ON blocked_visits(at, name_id)",
          "CREATE TABLE allowance_use(day TEXT NOT NULL, site TEXT NOT NULL, used_s INTEGER NOT NULL, "
          "limit_s INTEGER NOT NULL, PRIMARY KEY(day, site)) WITHOUT ROWID",
          "CREATE TABLE curfew(evening TEXT PRIMARY KEY, at INTEGER NOT NULL, outcome TEXT NOT NULL) WITHOUT ROWID",
          "CREATE TABLE in_use(id INTEGER PRIMARY KEY, from_at INTEGER NOT NULL, to_at INTEGER NOT NULL)",
          "CREATE INDEX in_use_to ON in_use(to_at)",
      },
  };
  return all;
}

}  // namespace norv::history
