// The history database on its own: what each kind of event becomes in a week's figures, the
// stretches of a session, deleting and keeping, the schema's versions and the CSV files.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/time/ManualClock.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryQueries.h"
#include "history/HistorySchema.h"
#include "tests/support/LocalTime.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using namespace norv::history;
using norv::test::localTime;

namespace {

// Monday 2 March 2026, in the tests' time zone.
const QDate kMonday(2026, 3, 2);

// Members are built in declaration order: a fresh temporary folder, a clock set to Sunday 8 March
// 2026 at 20:00 (the last day of the week that starts on kMonday), then the database in that
// folder.
class HistoryDatabaseTest : public ::testing::Test {
 protected:
  HistoryDatabaseTest() : clock_(localTime(2026, 3, 8, 20, 0)), db_(dir_ / "history.sqlite", clock_) {}

  // A failed ASSERT here returns only from this helper; the test is marked failed but goes on to
  // its next line.
  void write(std::vector<HistoryEvent> batch) { ASSERT_TRUE(db_.write(batch).ok()); }
  // Passes the clock's wall time as now, which decides how far a session with no end yet is
  // counted.
  WeekSummary week(QDate first = kMonday) { return readWeek(db_, first, clock_.wallNow()); }
  // The table name is put into the statement text, so it must be one of the tests' fixed names; -1
  // means the query gave no row, as happens when the table does not exist.
  int rows(const char* table) {
    QSqlQuery query(db_.connection());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return query.next() ? query.value(0).toInt() : -1;
  }

  // Must stay declared before clock_ and db_: db_ is built from dir_, and a later declaration
  // would hand it an empty path.
  std::filesystem::path dir_ = norv::test::makeTempDir("history");
  norv::core::ManualClock clock_;
  HistoryDatabase db_;
};

TEST_F(HistoryDatabaseTest, ANewDatabaseIsAtTheCurrentVersionAndKeepsAYearByDefault) {
  ASSERT_TRUE(db_.open().ok());
  EXPECT_EQ(db_.schemaVersion(), currentSchemaVersion());
  EXPECT_EQ(db_.retentionDays(), 365);
  ASSERT_TRUE(db_.setRetentionDays(90).ok());
  EXPECT_EQ(db_.retentionDays(), 90);
}

TEST_F(HistoryDatabaseTest, ADatabaseOfANewerNorvIsLeftAsItIs) {
  {
    HistoryDatabase newer(dir_ / "history.sqlite", clock_);
    ASSERT_TRUE(newer.open().ok());
    // Sets the schema version one above the current one; the braces close `newer` before db_ opens
    // the same file.
    QSqlQuery(newer.connection()).exec(QStringLiteral("PRAGMA user_version=%1").arg(currentSchemaVersion() + 1));
  }
  const Outcome opened = db_.open();
  EXPECT_EQ(opened.fault, Fault::other);
  EXPECT_TRUE(opened.detail.contains(QLatin1String("newer")));
  EXPECT_FALSE(db_.isOpen());
  // Only one entry in the folder shows that no copy was set aside and no second database was made
  // beside the refused one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1)
      << "nothing was kept aside or started anew";
}

TEST_F(HistoryDatabaseTest, FocusedTimeIsSplitAtMidnightAndSetBesideLastWeekAndTheTimeInUse) {
  write({
      // Tuesday 23:00 to Wednesday 01:00: an hour on each day.
      SessionStarted{localTime(2026, 3, 3, 23, 0), "s1", "Writing", 7200, false},
      SessionEnded{localTime(2026, 3, 4, 1, 0), "s1", "Writing", 7200, std::nullopt, SessionEnding::time},
      // Last week's Tuesday, stopped after 30 minutes.
      SessionStarted{localTime(2026, 2, 24, 10, 0), "s2", "Reading", 3600, false},
      SessionEnded{localTime(2026, 2, 24, 10, 30), "s2", "Reading", 3600, std::nullopt, SessionEnding::stop},
      InUse{localTime(2026, 3, 3, 9, 0), localTime(2026, 3, 3, 17, 0)},
  });
  const WeekSummary summary = week();
  // Days are indexed from Monday, so 1 is Tuesday 3 March and 2 is Wednesday 4 March.
  EXPECT_EQ(summary.days[1].focusedSeconds, 3600);
  EXPECT_EQ(summary.days[2].focusedSeconds, 3600);
  EXPECT_EQ(summary.days[1].lastWeekFocusedSeconds, 1800);
  EXPECT_EQ(summary.days[1].inUseSeconds, 8 * 3600);
  // The earliest recorded day is reported even though it lies in the week before the one read.
  EXPECT_EQ(summary.firstRecordedDay, QDate(2026, 2, 24));
}

TEST_F(HistoryDatabaseTest, ASessionsStretchesCloseAtARestartAndAnEndWithoutItsStartIsWrittenWhole) {
  write({SessionStarted{localTime(2026, 3, 2, 9, 0), "s1", "Deep", 7200, false}});
  // The app started again at 9:30 and took the session up; it ended at its time.
  write({SessionEnded{localTime(2026, 3, 2, 9, 30), "s1", "Deep", 7200, std::nullopt, SessionEnding::restart},
         SessionStarted{localTime(2026, 3, 2, 9, 30), "s1", "Deep", 7200, true}});
  write({SessionEnded{localTime(2026, 3, 2, 11, 0), "s1", "Deep", 7200, std::nullopt, SessionEnding::time}});
  // A session whose start was lost with a killed app.
  write({SessionEnded{localTime(2026, 3, 2, 15, 0), "s2", "Lost", 1800, localTime(2026, 3, 2, 14, 30),
                      SessionEnding::stop}});
  QSqlQuery query(db_.connection());
  // Each stretch of s1 is its own row; ordering by start time puts the 9:00 stretch before the
  // 9:30 one.
  query.exec(QStringLiteral("SELECT session_id, resumed, ending FROM sessions ORDER BY started_at"));
  std::vector<std::string> seen;
  while (query.next())
    seen.push_back(query.value(0).toString().toStdString() + " " + query.value(1).toString().toStdString() + " " +
                   query.value(2).toString().toStdString());
  EXPECT_EQ(seen, (std::vector<std::string>{"s1 0 restart", "s1 1 time", "s2 0 stop"}));
  // 9:00–9:30, 9:30–11:00 and the lost session's 14:30–15:00 add up to 30 + 90 + 30 minutes on
  // Monday.
  EXPECT_EQ(week().days[0].focusedSeconds, 2 * 3600 + 1800);
}

TEST_F(HistoryDatabaseTest, ASessionStillOpenCountsToNowOrToItsPlannedEnd) {
  clock_.setWallTime(localTime(2026, 3, 2, 10, 0));
  write({SessionStarted{localTime(2026, 3, 2, 9, 0), "s1", "Now", 7200, false},
         // Open since a crash long ago: counted as far as it was planned.
         SessionStarted{localTime(2026, 3, 1, 9, 0), "s0", "Old", 600, false}});
  // Now is 10:00, so the session planned for two hours that began at 9:00 counts one hour.
  EXPECT_EQ(week().days[0].focusedSeconds, 3600);
  // The week starting 23 February has Sunday 1 March at index 6, where the old session counts only
  // its planned 600 seconds, not the time up to now.
  EXPECT_EQ(week(kMonday.addDays(-7)).days[6].focusedSeconds, 600);
}

TEST_F(HistoryDatabaseTest, BreaksStackByHowTheyWentAndWaitsByWhatTheyWaitedFor) {
  const auto at = localTime(2026, 3, 5, 11, 0);
  write({
      BreakEvent{at, BreakOutcome::taken, "normal", 300, 300, WaitCause::none},
      BreakEvent{at, BreakOutcome::taken, "afk", 300, 320, WaitCause::none},
      BreakEvent{at, BreakOutcome::endedEarly, "exercise", 300, 120, WaitCause::none},
      BreakEvent{at, BreakOutcome::natural, "normal", 300, std::nullopt, WaitCause::none},
      BreakEvent{at, BreakOutcome::skipped, "normal", 300, std::nullopt, WaitCause::none},
      BreakEvent{at, BreakOutcome::delayed, "normal", 300, std::nullopt, WaitCause::none},
      BreakEvent{at, BreakOutcome::waited, "normal", 300, std::nullopt, WaitCause::fullScreen},
      BreakEvent{at, BreakOutcome::waited, "normal", 300, std::nullopt, WaitCause::call},
      BreakEvent{at, BreakOutcome::waited, "normal", 300, std::nullopt, WaitCause::doNotDisturb},
  });
  const auto& thursday = week().days[3].breaks;
  // Both taken breaks count in one bar, the one lasting 320 of its 300 seconds too; the three
  // waits are split into one bar for each cause.
  EXPECT_EQ(thursday[std::size_t(BreakBar::taken)], 2);
  for (BreakBar bar : {BreakBar::endedEarly, BreakBar::natural, BreakBar::skipped, BreakBar::delayed,
                       BreakBar::waitedFullScreen, BreakBar::waitedCall, BreakBar::waitedDoNotDisturb})
    EXPECT_EQ(thursday[std::size_t(bar)], 1) << int(bar);
}

// The second batch repeats the 9:02 minute; it adds into the existing row, so five distinct
// minutes give five rows and five posture minutes.
TEST_F(HistoryDatabaseTest, PostureMinutesAddUpAcrossBatchesAndSlouchingStartsAreCountedByHour) {
  const auto minute = [](int hour, int m) { return localTime(2026, 3, 2, hour, m); };
  write({PostureMinute{minute(9, 0), 10, 2}, PostureMinute{minute(9, 1), 1, 5}, PostureMinute{minute(9, 2), 0, 6}});
  // The same minute again from a later batch, and slouching again after an upright minute.
  write({PostureMinute{minute(9, 2), 0, 3}, PostureMinute{minute(9, 3), 6, 0}, PostureMinute{minute(14, 0), 0, 4},
         PostureAnswered{minute(9, 2), PostureAnswer::alert},
         PostureAnswered{minute(14, 0), PostureAnswer::strictWindow}});
  const WeekSummary summary = week();
  EXPECT_EQ(summary.days[0].postureMinutes, 5);
  EXPECT_EQ(summary.days[0].uprightMinutes, 2);
  // Slouching counts as a start only after an upright minute, so the slouched 9:01 and 9:02 give
  // one start at 9, and 14:00, after the upright 9:03, gives one at 14.
  EXPECT_EQ(summary.slouchStartsByHour[9], 1);
  EXPECT_EQ(summary.slouchStartsByHour[14], 1);
  EXPECT_EQ(summary.days[0].postureAlerts, 1);
  EXPECT_EQ(summary.days[0].strictWindows, 1);
  EXPECT_EQ(rows("posture_minutes"), 5);
}

TEST_F(HistoryDatabaseTest, BlockedVisitsAreCountedByNameMostTriedFirst) {
  std::vector<HistoryEvent> visits;
  for (int i = 0; i < 3; ++i)
    visits.push_back(BlockedVisit{localTime(2026, 3, 2, 10, i), BlockedKind::site, "news.example"});
  visits.push_back(BlockedVisit{localTime(2026, 3, 3, 10, 0), BlockedKind::site, "video.example"});
  visits.push_back(BlockedVisit{localTime(2026, 3, 3, 10, 0), BlockedKind::application, "org.example.Game"});
  // A week later: not this week's.
  visits.push_back(BlockedVisit{localTime(2026, 3, 10, 10, 0), BlockedKind::site, "video.example"});
  write(visits);
  const WeekSummary summary = week();
  ASSERT_EQ(summary.blockedSites.size(), 2u);
  // Sorted by count, highest first: news.example's three visits come before video.example's one.
  EXPECT_EQ(summary.blockedSites[0].name, QLatin1String("news.example"));
  EXPECT_EQ(summary.blockedSites[0].count, 3);
  EXPECT_EQ(summary.blockedSites[1].count, 1);
  ASSERT_EQ(summary.blockedApplications.size(), 1u);
  EXPECT_EQ(rows("names"), 3);
}

TEST_F(HistoryDatabaseTest, AllowanceUseKeepsTheDaysLastCountAndTheCurfewItsEveningsLastOutcome) {
  write({AllowanceUse{"2026-03-02", "video.example", 600, 1800},
         AllowanceUse{"2026-03-02", "video.example", 1900, 1800},
         AllowanceUse{"2026-03-04", "video.example", 300, 1800},
         CurfewEvening{"2026-03-02", localTime(2026, 3, 2, 22, 0), CurfewOutcome::shutDown},
         CurfewEvening{"2026-03-02", localTime(2026, 3, 3, 8, 0), CurfewOutcome::kept},
         CurfewEvening{"2026-03-03", localTime(2026, 3, 3, 22, 0), CurfewOutcome::shutDown},
         CurfewEvening{"2026-03-03", localTime(2026, 3, 3, 22, 1), CurfewOutcome::failed}});
  const WeekSummary summary = week();
  ASSERT_EQ(summary.allowances.size(), 1u);
  // Monday's second count replaces the first rather than adding to it, and is kept even though it
  // is over the 1800-second limit; Tuesday has no use at all, so its value is empty rather than
  // zero.
  EXPECT_EQ(summary.allowances[0].usedSeconds[0], 1900);
  EXPECT_EQ(summary.allowances[0].usedSeconds[2], 300);
  EXPECT_FALSE(summary.allowances[0].usedSeconds[1].has_value());
  EXPECT_EQ(summary.allowances[0].limitSeconds, 1800);
  EXPECT_EQ(summary.days[0].curfew, CurfewOutcome::shutDown) << "a later \"kept\" never hides what happened";
  // On 3 March a later "failed" does replace the earlier "shutDown"; only "kept" is ignored.
  EXPECT_EQ(summary.days[1].curfew, CurfewOutcome::failed);
}

TEST_F(HistoryDatabaseTest, DeletingBeforeADateKeepsWhatCameAfterAndDeletingAllLeavesNothing) {
  write({BreakEvent{localTime(2026, 1, 5, 10, 0), BreakOutcome::taken, "normal", 300, 300, WaitCause::none},
         BlockedVisit{localTime(2026, 1, 5, 10, 0), BlockedKind::site, "old.example"},
         AllowanceUse{"2026-01-05", "old.example", 10, 60},
         BreakEvent{localTime(2026, 3, 5, 10, 0), BreakOutcome::taken, "normal", 300, 300, WaitCause::none},
         BlockedVisit{localTime(2026, 3, 5, 10, 0), BlockedKind::site, "new.example"}});
  // Cuts at 1 February, so only the 5 January rows go and both 5 March rows stay.
  ASSERT_TRUE(db_.deleteBefore(localTime(2026, 2, 1, 0, 0)).ok());
  EXPECT_EQ(rows("breaks"), 1);
  EXPECT_EQ(rows("blocked_visits"), 1);
  EXPECT_EQ(rows("names"), 1) << "a name no visit uses goes with its visits";
  // The only allowance row is dated 5 January, so nothing is left in that table.
  EXPECT_EQ(rows("allowance_use"), 0);
  ASSERT_TRUE(db_.deleteAll().ok());
  for (const char* table : {"breaks", "blocked_visits", "names", "sessions"}) EXPECT_EQ(rows(table), 0) << table;
  // With every row gone there is no first recorded day at all.
  EXPECT_FALSE(week().firstRecordedDay.has_value());
}

TEST_F(HistoryDatabaseTest, WhatIsRecordedNeverBecomesPartOfAStatement) {
  const std::string hostile = "x'); DROP TABLE breaks; --";
  write({BlockedVisit{localTime(2026, 3, 2, 10, 0), BlockedKind::site, hostile},
         SessionStarted{localTime(2026, 3, 2, 9, 0), hostile, hostile, 60, false}});
  // Zero rather than -1 shows that the breaks table still exists after the text was written as
  // data.
  EXPECT_EQ(rows("breaks"), 0);
  EXPECT_EQ(week().blockedSites.at(0).name.toStdString(), hostile);
}

TEST_F(HistoryDatabaseTest, EachKindOfEventGoesToItsOwnCsvFileThatSpreadsheetsReadAsText) {
  write({SessionStarted{localTime(2026, 3, 2, 9, 0), "s1", "=HYPERLINK(\"x\"), \"quoted\"", 60, false},
         BlockedVisit{localTime(2026, 3, 2, 10, 0), BlockedKind::site, "news.example"}});
  const auto out = norv::test::makeTempDir("csv");
  const auto files = exportCsv(db_, out);
  // One file for each kind of event, eight in all, even when most kinds have no rows.
  EXPECT_EQ(files.size(), 8u);
  const std::string sessions = norv::test::readFile(out / "norv-sessions.csv");
  // A value starting with '=' gets a leading apostrophe so spreadsheets read it as text; its inner
  // quotes are doubled and the field is quoted because it holds commas and quotes.
  EXPECT_NE(sessions.find("\"'=HYPERLINK(\"\"x\"\"), \"\"quoted\"\"\""), std::string::npos) << sessions;
  // Times are written with the tests' time zone offset, +01:00 in early March.
  EXPECT_NE(sessions.find("2026-03-02T09:00:00+01:00"), std::string::npos) << sessions;
  const std::string blocked = norv::test::readFile(out / "norv-blocked.csv");
  EXPECT_EQ(blocked, "time,kind,name\n2026-03-02T10:00:00+01:00,site,news.example\n");
}

}  // namespace
