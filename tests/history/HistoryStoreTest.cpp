// The history's store on the GUI thread: nothing runs while nothing happens, an event waits in a
// batch, the batch goes on the timer its first event started, when it is full, and as the store goes.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/time/ManualClock.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::history;

namespace {

class HistoryStoreTest : public ::testing::Test {
 protected:
  int breaksWritten() {
    HistoryDatabase db(file_, clock_);
    if (!db.open().ok()) return -1;
    QSqlQuery query(db.connection());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM breaks"));
    return query.next() ? query.value(0).toInt() : -1;
  }
  BreakEvent aBreak() { return BreakEvent{clock_.wallNow(), BreakOutcome::taken, "normal", 300, 300, WaitCause::none}; }

  norv::core::ManualClock clock_;
  std::filesystem::path file_ = norv::test::makeTempDir("store") / "history.sqlite";
};

TEST_F(HistoryStoreTest, NothingRunsUntilAnEventComesAndItsBatchGoesOnTheTimerItStarted) {
  HistoryStore store({.file = file_, .clock = clock_, .timers = clock_});
  EXPECT_FALSE(store.isStarted());
  EXPECT_EQ(clock_.pendingTimers(), 0u) << "an idle store keeps no timer";
  EXPECT_FALSE(std::filesystem::exists(file_));

  store.record(aBreak());
  store.record(aBreak());
  EXPECT_EQ(store.waiting(), 2u);
  EXPECT_EQ(clock_.pendingTimers(), 1u) << "one timer for the batch, however many events";
  EXPECT_FALSE(store.isStarted()) << "the GUI thread only adds to the batch";

  clock_.advance(HistoryStore::kFlushAfter);
  EXPECT_EQ(store.waiting(), 0u);
  EXPECT_EQ(clock_.pendingTimers(), 0u);
  store.waitForWrites();
  EXPECT_EQ(breaksWritten(), 2);
}

TEST_F(HistoryStoreTest, AFullBatchGoesAtOnceAndWhatWaitsIsWrittenAsTheStoreGoes) {
  {
    HistoryStore store({.file = file_, .clock = clock_, .timers = clock_, .batchLimit = 3});
    for (int i = 0; i < 3; ++i) store.record(aBreak());
    EXPECT_EQ(store.waiting(), 0u) << "full: handed over without waiting for the timer";
    EXPECT_FALSE(store.isFlushTimerActive());
    store.record(aBreak());
    store.record(aBreak());
    // The app quits with two events waiting.
  }
  EXPECT_EQ(breaksWritten(), 5);
}

}  // namespace
