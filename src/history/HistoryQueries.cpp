/*
 * Builds a week's figures from the history database and writes every table out as CSV. readWeek
 * works out the local-day boundaries of the week and of the week before, then runs one prepared
 * query per table through select. It splits timed stretches across days with spread and places
 * single instants with dayIndex. Breaks are sorted into bars by barOf, and blocked names are
 * ranked by mostBlocked. exportCsv writes one file per CsvKind, turning the listed time columns
 * into local ISO 8601 and escaping each field. Both functions stop early when the database is not
 * open: readWeek returns a summary marked unavailable, and exportCsv returns an empty list.
 */
#include "history/HistoryQueries.h"

#include <QDateTime>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <functional>

#include "history/HistoryDatabase.h"

namespace norv::history {
namespace {

// The midnight is in local time. A day with a clock change is 23 or 25 hours long, so each bound
// is computed from its own date instead of adding 86,400,000 ms.
qint64 localMidnight(QDate day) { return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch(); }
QDate localDay(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).date(); }

// The starts of `count` local days from `first`, and the end of the last.
std::vector<qint64> dayBounds(QDate first, int count) {
  std::vector<qint64> bounds;
  // This gives count + 1 entries: for 7 days there are 8 bounds, and the last one is the end of
  // the seventh day.
  for (int i = 0; i <= count; ++i) bounds.push_back(localMidnight(first.addDays(i)));
  return bounds;
}

// Hands each day of `bounds` its part of [from, to), in seconds.
void spread(qint64 from, qint64 to, const std::vector<qint64>& bounds, const std::function<void(int, qint64)>& add) {
  // Each stretch is clipped to each day. A stretch from 23:30 to 00:30 gives 1800 s to both days.
  // Each day's share is cut down to whole seconds on its own.
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
    const qint64 start = std::max(from, bounds[i]);
    const qint64 end = std::min(to, bounds[i + 1]);
    if (end > start) add(int(i), (end - start) / 1000);
  }
}

int dayIndex(const std::vector<qint64>& bounds, qint64 ms) {
  // upper_bound finds the first start that is later than ms, so one less is the day that holds ms.
  // A time exactly at bounds[1] lands on index 1. A time before the first bound gives -1, and one
  // at or after the last bound gives 7, so callers check the range.
  const auto it = std::upper_bound(bounds.begin(), bounds.end(), ms);
  return int(it - bounds.begin()) - 1;
}

QSqlQuery select(QSqlDatabase& db, const char* statement, std::initializer_list<QVariant> values) {
  QSqlQuery query(db);
  // The query is forward-only because every caller reads its rows once, in order. Values are bound
  // by position, in the order given.
  query.setForwardOnly(true);
  query.prepare(QString::fromLatin1(statement));
  int i = 0;
  for (const QVariant& value : values) query.bindValue(i++, value);
  query.exec();
  return query;
}

std::optional<BreakBar> barOf(const QString& outcome, const QString& cause) {
  // Outcome text that is not recognised gives nullopt, so that row counts toward no bar.
  const auto known = breakOutcomeFrom(outcome.toStdString());
  if (!known) return std::nullopt;
  switch (*known) {
    case BreakOutcome::taken:
      return BreakBar::taken;
    case BreakOutcome::natural:
      return BreakBar::natural;
    case BreakOutcome::endedEarly:
      return BreakBar::endedEarly;
    case BreakOutcome::skipped:
      return BreakBar::skipped;
    case BreakOutcome::delayed:
      return BreakBar::delayed;
    case BreakOutcome::waited:
      // A waited break is split by its cause. A cause that is missing or unknown counts as
      // do-not-disturb.
      switch (waitCauseFrom(cause.toStdString()).value_or(WaitCause::none)) {
        case WaitCause::fullScreen:
          return BreakBar::waitedFullScreen;
        case WaitCause::call:
          return BreakBar::waitedCall;
        default:
          return BreakBar::waitedDoNotDisturb;
      }
  }
  return std::nullopt;
}

std::vector<NamedCount> mostBlocked(QSqlDatabase& db, qint64 from, qint64 to, BlockedKind kind) {
  // Returns the eight names of one kind visited most often in [from, to). Ties are ordered by
  // name, so the list is the same on every read.
  QSqlQuery query = select(db,
                           "SELECT n.name, COUNT(*) AS c FROM blocked_visits v JOIN names n ON n.id = v.name_id "
                           "WHERE v.at >= ? AND v.at < ? AND n.kind = ? GROUP BY v.name_id ORDER BY c DESC, n.name "
                           "LIMIT 8",
                           {from, to, QString::fromUtf8(word(kind).data())});
  std::vector<NamedCount> counts;
  while (query.next()) counts.push_back({query.value(0).toString(), query.value(1).toInt()});
  return counts;
}

std::optional<QDate> firstRecordedDay(QSqlDatabase& db) {
  std::optional<qint64> earliest;
  // Millisecond columns are compared as numbers first and turned into a local day once at the end.
  // An empty table gives a NULL minimum, which is skipped.
  for (const char* statement :
       {"SELECT MIN(started_at) FROM sessions", "SELECT MIN(at) FROM breaks", "SELECT MIN(minute) FROM posture_minutes",
        "SELECT MIN(at) FROM posture_answers", "SELECT MIN(at) FROM blocked_visits", "SELECT MIN(to_at) FROM in_use"}) {
    QSqlQuery query = select(db, statement, {});
    if (query.next() && !query.value(0).isNull()) {
      const qint64 value = query.value(0).toLongLong();
      earliest = earliest ? std::min(*earliest, value) : value;
    }
  }
  std::optional<QDate> day = earliest ? std::optional(localDay(*earliest)) : std::nullopt;
  // These tables already hold local ISO days, so they are compared as dates. Text that does not
  // parse is ignored. If there are no rows anywhere, the result is nullopt.
  for (const char* statement : {"SELECT MIN(day) FROM allowance_use", "SELECT MIN(evening) FROM curfew"}) {
    QSqlQuery query = select(db, statement, {});
    if (query.next() && !query.value(0).isNull()) {
      const QDate value = QDate::fromString(query.value(0).toString(), Qt::ISODate);
      if (value.isValid()) day = day ? std::min(*day, value) : value;
    }
  }
  return day;
}

}  // namespace

bool WeekSummary::hasAnything() const {
  // uprightMinutes needs no check of its own: it only grows together with postureMinutes.
  for (const DayFigures& day : days) {
    if (day.focusedSeconds || day.inUseSeconds || day.lastWeekFocusedSeconds || day.postureMinutes ||
        day.postureAlerts || day.strictWindows || day.curfew)
      return true;
    for (int count : day.breaks)
      if (count) return true;
  }
  return !blockedSites.empty() || !blockedApplications.empty() || !allowances.empty();
}

QDate weekStartOf(QDate day, Qt::DayOfWeek firstDayOfWeek) {
  // Adding 7 keeps the left side from going negative. Wednesday (3) with Monday (1) first gives 2
  // days back. Monday (1) with Sunday (7) first gives (1 - 7 + 7) % 7 = 1.
  const int back = (day.dayOfWeek() - int(firstDayOfWeek) + 7) % 7;
  return day.addDays(-back);
}

WeekSummary readWeek(HistoryDatabase& history, QDate firstDay, WallTime now) {
  WeekSummary week;
  week.firstDay = firstDay;
  // The seven days are labelled even when the database is closed, so an unavailable week still has
  // its dates.
  for (int i = 0; i < 7; ++i) week.days[std::size_t(i)].day = firstDay.addDays(i);
  if (!history.isOpen()) {
    week.unavailable = true;
    return week;
  }
  QSqlDatabase& db = history.connection();
  const std::vector<qint64> bounds = dayBounds(firstDay, 7);
  // The bounds of the week before let the same session rows also fill lastWeekFocusedSeconds,
  // weekday by weekday.
  const std::vector<qint64> lastWeek = dayBounds(firstDay.addDays(-7), 7);
  const qint64 from = bounds.front();
  const qint64 to = bounds.back();
  const qint64 nowMs = epochMs(now);

  // Focused time: the stretches of sessions, this week and last; an open stretch runs to its plan
  // or to now.
  QSqlQuery sessions = select(db,
                              "SELECT started_at, COALESCE(ended_at, MIN(started_at + planned_s * 1000, ?)) AS end_at "
                              "FROM sessions WHERE started_at < ? "
                              "AND COALESCE(ended_at, started_at + planned_s * 1000) > ?",
                              {nowMs, to, lastWeek.front()});
  // The WHERE clause keeps sessions that overlap the span from last week's start to this week's
  // end. An open session is matched by its planned end but counted up to the sooner of that end
  // and now. spread drops whatever falls outside each week.
  while (sessions.next()) {
    const qint64 start = sessions.value(0).toLongLong();
    const qint64 end = sessions.value(1).toLongLong();
    spread(start, end, bounds, [&](int i, qint64 s) { week.days[std::size_t(i)].focusedSeconds += s; });
    spread(start, end, lastWeek, [&](int i, qint64 s) { week.days[std::size_t(i)].lastWeekFocusedSeconds += s; });
  }
  // Only stretches that overlap the week are read. spread trims the ones that cross its edges.
  QSqlQuery inUse = select(db, "SELECT from_at, to_at FROM in_use WHERE to_at > ? AND from_at < ?", {from, to});
  while (inUse.next())
    spread(inUse.value(0).toLongLong(), inUse.value(1).toLongLong(), bounds,
           [&](int i, qint64 s) { week.days[std::size_t(i)].inUseSeconds += s; });

  QSqlQuery breaks = select(db, "SELECT at, outcome, cause FROM breaks WHERE at >= ? AND at < ?", {from, to});
  while (breaks.next()) {
    const int i = dayIndex(bounds, breaks.value(0).toLongLong());
    const auto bar = barOf(breaks.value(1).toString(), breaks.value(2).toString());
    // The break count is indexed by the bar's integer value. Rows outside the seven days, or with
    // an outcome that is not recognised, are skipped.
    if (i >= 0 && i < 7 && bar) ++week.days[std::size_t(i)].breaks[std::size_t(*bar)];
  }

  // Posture: upright minutes per day, and where slouching began (a slouched minute after one that
  // was not, or after none).
  QSqlQuery minutes = select(
      db, "SELECT minute, upright, slouched FROM posture_minutes WHERE minute >= ? AND minute < ? ORDER BY minute",
      {from - 60'000, to});
  // The query starts one minute before the week. That way, a slouched first minute can tell
  // whether the minute just before it was slouched, and the earlier minute itself is not counted.
  std::optional<qint64> lastSlouched;
  while (minutes.next()) {
    const qint64 minute = minutes.value(0).toLongLong();
    // A tie counts as upright: 3 upright frames and 3 slouched frames make an upright minute.
    const bool upright = minutes.value(1).toInt() >= minutes.value(2).toInt();
    if (minute >= from) {
      // A minute in [from, to) always maps to 0..6, so the clamp only keeps the index inside the
      // array.
      auto& day = week.days[std::size_t(std::clamp(dayIndex(bounds, minute), 0, 6))];
      ++day.postureMinutes;
      if (upright) ++day.uprightMinutes;
      // A slouch start is a slouched minute whose exact previous minute was not slouched. For
      // slouched 10:00 and 10:01, upright 10:02, slouched 10:03, starts are counted at 10:00 and
      // 10:03. A missing minute row also begins a new start. The hour is taken in local time.
      if (!upright && lastSlouched != minute - 60'000)
        ++week.slouchStartsByHour[std::size_t(QDateTime::fromMSecsSinceEpoch(minute).time().hour())];
    }
    if (!upright) lastSlouched = minute;
  }
  QSqlQuery answers = select(db, "SELECT at, answer FROM posture_answers WHERE at >= ? AND at < ?", {from, to});
  while (answers.next()) {
    const int i = dayIndex(bounds, answers.value(0).toLongLong());
    if (i < 0 || i >= 7) continue;
    auto& day = week.days[std::size_t(i)];
    // Any answer other than an alert is counted as a strict window.
    if (answers.value(1).toString() == QLatin1String(word(PostureAnswer::alert).data()))
      ++day.postureAlerts;
    else
      ++day.strictWindows;
  }

  week.blockedSites = mostBlocked(db, from, to, BlockedKind::site);
  week.blockedApplications = mostBlocked(db, from, to, BlockedKind::application);

  // Day columns hold yyyy-MM-dd text, which sorts the same way as the dates do, so the range is
  // compared as strings with the last day included.
  const QString firstText = firstDay.toString(Qt::ISODate);
  const QString lastText = firstDay.addDays(6).toString(Qt::ISODate);
  QSqlQuery allowances =
      select(db, "SELECT day, site, used_s, limit_s FROM allowance_use WHERE day >= ? AND day <= ? ORDER BY site, day",
             {firstText, lastText});
  while (allowances.next()) {
    const QString site = allowances.value(1).toString();
    // Rows are ordered by site, then by day, so each site's rows come together and one entry per
    // site is started when the site changes. limitSeconds ends up as the limit on the site's
    // latest day in the week.
    if (week.allowances.empty() || week.allowances.back().site != site) week.allowances.push_back({site, 0, {}});
    AllowanceWeek& entry = week.allowances.back();
    const qint64 index = firstDay.daysTo(QDate::fromString(allowances.value(0).toString(), Qt::ISODate));
    if (index < 0 || index >= 7) continue;
    entry.usedSeconds[std::size_t(index)] = allowances.value(2).toLongLong();
    entry.limitSeconds = allowances.value(3).toLongLong();
  }
  QSqlQuery curfew =
      select(db, "SELECT evening, outcome FROM curfew WHERE evening >= ? AND evening <= ?", {firstText, lastText});
  while (curfew.next()) {
    // Each evening is placed by its offset in days from firstDay. Evenings outside the seven days
    // are skipped.
    const qint64 index = firstDay.daysTo(QDate::fromString(curfew.value(0).toString(), Qt::ISODate));
    if (index >= 0 && index < 7)
      week.days[std::size_t(index)].curfew = curfewOutcomeFrom(curfew.value(1).toString().toStdString());
  }
  // The earliest day is taken over every table, not only this week's rows.
  week.firstRecordedDay = firstRecordedDay(db);
  return week;
}

namespace {

QString localTime(const QVariant& ms) {
  // A NULL time becomes an empty field.
  if (ms.isNull()) return {};
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms.toLongLong());
  // Converting to a fixed offset makes the ISO text carry the local offset from UTC explicitly.
  return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

// A field as spreadsheets read it: quoted when it holds a separator, a quote or a line break, and
// never taken for a formula.
QString field(QString value) {
  // A value that starts with =, +, -, @, a tab or a carriage return gets an apostrophe first, so a
  // spreadsheet will not run it as a formula.
  if (!value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front())) value.prepend(QLatin1Char('\''));
  if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n')) ||
      value.contains(QLatin1Char('\r')))
    value = QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  return value;
}

// The numbers in times are column positions in both the SELECT and the header.
struct CsvKind {
  const char* file;
  const char* header;
  const char* statement;
  // Which columns are times, to be written as local ISO 8601.
  std::vector<int> times;
};

}  // namespace

std::vector<std::filesystem::path> exportCsv(HistoryDatabase& history, const std::filesystem::path& folder) {
  if (!history.isOpen()) return {};
  static const CsvKind kinds[] = {
      {"norv-sessions.csv",
       "session,name,started,planned_seconds,resumed_after_restart,ended,ending",
       "SELECT session_id, name, started_at, planned_s, resumed, ended_at, ending FROM sessions ORDER BY started_at",
       {2, 5}},
      {"norv-breaks.csv",
       "time,outcome,mode,planned_seconds,actual_seconds,waited_for",
       "SELECT at, outcome, mode, planned_s, actual_s, cause FROM breaks ORDER BY at",
       {0}},
      {"norv-posture-minutes.csv",
       "minute,upright_frames,slouched_frames",
       "SELECT minute, upright, slouched FROM posture_minutes ORDER BY minute",
       {0}},
      {"norv-posture-answers.csv", "time,answer", "SELECT at, answer FROM posture_answers ORDER BY at", {0}},
      {"norv-blocked.csv",
       "time,kind,name",
       "SELECT v.at, n.kind, n.name FROM blocked_visits v JOIN names n ON n.id = v.name_id ORDER BY v.at",
       {0}},
      {"norv-allowances.csv",
       "day,site,used_seconds,limit_seconds",
       "SELECT day, site, used_s, limit_s FROM allowance_use ORDER BY day, site",
       {}},
      {"norv-curfew.csv", "evening,time,outcome", "SELECT evening, at, outcome FROM curfew ORDER BY evening", {1}},
      {"norv-in-use.csv", "from,to", "SELECT from_at, to_at FROM in_use ORDER BY from_at", {0, 1}},
  };
  std::vector<std::filesystem::path> written;
  for (const CsvKind& kind : kinds) {
    const std::filesystem::path path = folder / kind.file;
    QSaveFile file(QString::fromStdString(path.string()));
    // QSaveFile shows a file only once commit succeeds. The first failure returns an empty list,
    // and any files committed before it stay in the folder.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return {};
    file.write(kind.header);
    file.write("\n");
    QSqlQuery query = select(history.connection(), kind.statement, {});
    // The column count comes from the commas in the header, so each header must name exactly as
    // many columns as its SELECT returns. The sessions header has 6 commas, which makes 7 columns.
    const int columns = int(std::count(kind.header, kind.header + std::strlen(kind.header), ',')) + 1;
    while (query.next()) {
      QStringList row;
      for (int c = 0; c < columns; ++c) {
        const bool time = std::find(kind.times.begin(), kind.times.end(), c) != kind.times.end();
        row << field(time ? localTime(query.value(c)) : query.value(c).toString());
      }
      file.write(row.join(QLatin1Char(',')).toUtf8());
      file.write("\n");
    }
    if (!file.commit()) return {};
    written.push_back(path);
  }
  return written;
}

}  // namespace norv::history
