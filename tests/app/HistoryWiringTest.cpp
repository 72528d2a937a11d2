// The history's recorders in the app's real object graph: what the features tell reaches the
// database through the recorders the composition root wires, and reads back as it happened.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "breaks/IBreakManager.h"
#include "core/domain/SettingsCodec.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"
#include "posture/IPostureManager.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "tests/app/AppGraph.h"
#include "tests/support/CoroutineTestSupport.h"

using namespace std::chrono_literals;
using norv::core::Settings;

namespace {

class HistoryWiring : public norv::test::AppGraph {
 protected:
  // Whether a library whose file name holds `name` is mapped into this process.
  static bool mapped(const std::string& name) {
    return norv::test::readFile("/proc/self/maps").find(name) != std::string::npos;
  }
  // Every row of a query, its columns joined by spaces.
  std::vector<std::string> rows(const char* statement) {
    norv::history::HistoryDatabase db(norv::core::Constants::applicationSupportDirectory(home) / "history.sqlite",
                                      clock);
    EXPECT_TRUE(db.open().ok());
    QSqlQuery query(db.connection());
    EXPECT_TRUE(query.exec(QString::fromLatin1(statement)));
    std::vector<std::string> all;
    while (query.next()) {
      QStringList columns;
      for (int i = 0; i < query.record().count(); ++i) columns << query.value(i).toString();
      all.push_back(columns.join(' ').toStdString());
    }
    return all;
  }
};

TEST_F(HistoryWiring, ASessionWithABreakAPostureAlertAndABlockedVisitReadBackFromTheHistory) {
  Settings settings = Settings::defaults();
  auto session = norv::core::DeepWorkSession::makeDefault();
  session.name = "Writing";
  session.durationInSeconds = 1500;
  session.websiteBlockerSettings.isEnabled = true;
  session.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "news.example"}};
  session.breakSettings.isEnabled = true;
  session.breakSettings.mode = norv::core::BreakMode::eyeReliever;  // no banner, no camera
  settings.deepWorkSessions = {session};
  writeSettings(settings);
  launch();
  auto& history = d().history;
  // Nothing happened yet: no thread, no database, no SQLite driver; and Qt Charts waits for the pane.
  EXPECT_FALSE(history.isStarted());
  EXPECT_FALSE(mapped("libqsqlite"));
  EXPECT_FALSE(mapped("libQt6Charts"));

  norv::test::runTask(d().deepWorkSessionsManager.start(session));
  ASSERT_TRUE(d().deepWorkSessionsManager.isSessionActive());
  // A blocked visit: the browser shows a page of the session's blocked site.
  browsers.report({"Firefox", "https://www.news.example/today?q=private", "tab-1"});
  // A posture alert (its banner has no notification service to go to here: it went out all the same).
  EXPECT_ANY_THROW(norv::test::runTask(d().posture.alert()));
  // The session's time, then its closing break, then its end.
  clock.advance(1500s);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return d().breakManager.isInBreak(); }));
  clock.advance(std::chrono::seconds(session.breakSettings.breakDurationInSeconds));
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().deepWorkSessionsManager.isSessionActive(); }));

  // Written later, in one batch, off the GUI thread.
  EXPECT_TRUE(history.isFlushTimerActive());
  clock.advance(norv::history::HistoryStore::kFlushAfter);
  history.waitForWrites();

  EXPECT_TRUE(mapped("libqsqlite")) << "the driver came with the first write";
  EXPECT_FALSE(mapped("libQt6Charts"));

  const std::string id = session.id().toString();
  EXPECT_EQ(rows("SELECT session_id, name, planned_s, ending, (ended_at - started_at) / 1000 FROM sessions"),
            std::vector<std::string>{id + " Writing 1500 time 1500"});
  const auto breaks = rows("SELECT outcome, mode, planned_s FROM breaks");
  ASSERT_EQ(breaks.size(), 1u);
  EXPECT_EQ(breaks[0], "taken eyeReliever " + std::to_string(session.breakSettings.breakDurationInSeconds));
  EXPECT_EQ(rows("SELECT answer FROM posture_answers"), std::vector<std::string>{"alert"});
  EXPECT_EQ(rows("SELECT n.kind, n.name FROM blocked_visits v JOIN names n ON n.id = v.name_id"),
            std::vector<std::string>{"site www.news.example"})
      << "the host alone, never the page or what was asked of it";
}

}  // namespace
