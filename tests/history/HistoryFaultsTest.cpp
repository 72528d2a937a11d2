// The history database's faults, each as a user meets it: the app killed mid-batch, a damaged
// file, a folder that cannot be written and a full disk (a small file system of the test's own in
// a private mount namespace). None of them stops what the app does; each is told once.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>

#include "core/time/ManualClock.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::history;

namespace {

const char* const kChild = NORV_HISTORY_FAULT_CHILD;

int breaks(HistoryDatabase& db) {
  QSqlQuery query(db.connection());
  query.exec(QStringLiteral("SELECT COUNT(*) FROM breaks"));
  return query.next() ? query.value(0).toInt() : -1;
}

bool intact(HistoryDatabase& db) {
  QSqlQuery query(db.connection());
  return query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() && query.value(0).toString() == "ok";
}

BreakEvent aBreak(norv::core::ManualClock& clock) {
  return BreakEvent{clock.wallNow(), BreakOutcome::taken, "normal", 300, 300, WaitCause::none};
}

// The output of the child in a private mount namespace over a 512 KiB file system at `folder`,
// mounted read-only when asked.
QString runInSmallFileSystem(const std::filesystem::path& folder, const QString& mode, bool readOnly) {
  const QString mount = QStringLiteral("mount -t tmpfs -o size=512k%1 norv-history-test '%2'")
                            .arg(readOnly ? ",ro" : "", QString::fromStdString(folder.string()));
  QStringList args;
  // Root needs only a mount namespace; anyone else becomes root in a user namespace of their own.
  if (::geteuid() != 0)
    args << "--user"
         << "--map-root-user";
  args << "--mount"
       << "--propagation"
       << "private"
       << "sh"
       << "-c"
       << mount + QStringLiteral(" && exec '%1' %2 '%3/history.sqlite'")
                      .arg(kChild, mode, QString::fromStdString(folder.string()));
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QStringLiteral("unshare"), args);
  child.waitForFinished(120'000);
  return QString::fromLocal8Bit(child.readAll());
}

struct SmallDiskCase {
  const char* name;
  const char* mode;
  bool readOnly;
  const char* toldOnce;
};

class HistoryOnASmallFileSystem : public ::testing::TestWithParam<SmallDiskCase> {};

TEST_P(HistoryOnASmallFileSystem, IsToldOnceKeepsWhatWaitsAndWritesItOnceThereIsRoom) {
  const auto& c = GetParam();
  const auto folder = norv::test::makeTempDir(c.name);
  const QString output = runInSmallFileSystem(folder, c.mode, c.readOnly);
  if (output.contains(QLatin1String("unshare:")) || output.contains(QLatin1String("mount:")))
    GTEST_SKIP() << "no private mount namespace here: " << output.toStdString();
  EXPECT_EQ(output.count(QStringLiteral("problem ")), 1) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("problem ") + c.toldOnce)) << output.toStdString();
  // Nothing was lost while it could not be written: 600 waited and went in with the last one.
  const int expected = std::string(c.mode) == "full" ? 602 : 601;
  EXPECT_TRUE(output.contains(QStringLiteral("breaks %1").arg(expected))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryOnASmallFileSystem,
                         ::testing::Values(SmallDiskCase{"full_disk", "full", false, "full"},
                                           SmallDiskCase{"read_only_folder", "unwritable", true, "unwritable"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(HistoryFaults, AWriterKilledMidBatchLosesThatBatchAloneAndLeavesTheFileWhole) {
  const auto file = norv::test::makeTempDir("killed") / "history.sqlite";
  QProcess child;
  child.start(QString::fromLatin1(kChild), {QStringLiteral("forever"), QString::fromStdString(file.string())});
  int committed = 0;
  // Killed while its next batch is on its way.
  ASSERT_TRUE(norv::test::eventually([&] {
    child.waitForReadyRead(100);
    while (child.canReadLine()) committed = child.readLine().trimmed().split(' ').value(1).toInt();
    return committed >= 5;
  }));
  ::kill(pid_t(child.processId()), SIGKILL);
  child.waitForFinished();
  while (child.canReadLine()) committed = child.readLine().trimmed().split(' ').value(1).toInt();

  norv::core::ManualClock clock;
  HistoryDatabase db(file, clock);
  ASSERT_TRUE(db.open().ok());
  EXPECT_TRUE(intact(db));
  const int rows = breaks(db);
  EXPECT_EQ(rows % 1000, 0) << "a batch is written whole or not at all";
  EXPECT_GE(rows, committed * 1000);
  EXPECT_LE(rows, (committed + 1) * 1000);
}

struct DamageCase {
  const char* name;
  // Makes the file at the path damaged.
  void (*damage)(const std::filesystem::path&);
};

class DamagedHistory : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHistory, IsKeptAsideANewOneStartedAndTheUserToldOnce) {
  const auto folder = norv::test::makeTempDir(GetParam().name);
  const auto file = folder / "history.sqlite";
  norv::core::ManualClock clock;
  GetParam().damage(file);
  const std::string damaged = norv::test::readFile(file);

  HistoryStore store({.file = file, .clock = clock, .timers = clock});
  QSignalSpy told(&store, &HistoryStore::problem);
  for (int round = 0; round < 2; ++round) {
    store.record(aBreak(clock));
    store.flush();
    store.waitForWrites();
    ASSERT_TRUE(norv::test::eventually([&] {
      QCoreApplication::processEvents();
      return told.size() >= 1;
    }));
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0][0].value<Fault>(), Fault::damaged);
  const std::filesystem::path aside = told[0][1].toString().toStdString();
  EXPECT_EQ(aside.parent_path(), folder);
  EXPECT_TRUE(aside.filename().string().starts_with("history.sqlite.damaged-")) << aside;
  // Kept as it was (SQLite may have counted one more change in the header before it found the damage).
  const std::string kept = norv::test::readFile(aside);
  EXPECT_TRUE(kept.size() == damaged.size() && kept.substr(100) == damaged.substr(100)) << "kept as it was";

  HistoryDatabase db(file, clock);
  ASSERT_TRUE(db.open().ok());
  EXPECT_EQ(breaks(db), 2);
}

void notADatabase(const std::filesystem::path& file) { norv::test::writeFile(file, std::string(8192, 'z')); }

// A real history whose table pages were overwritten: its header reads, its data does not.
void damagedPages(const std::filesystem::path& file) {
  norv::core::ManualClock clock;
  {
    HistoryDatabase db(file, clock);
    std::vector<HistoryEvent> batch(3000, aBreak(clock));
    ASSERT_TRUE(db.write(batch).ok());
    QSqlQuery(db.connection()).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
  }
  std::string bytes = norv::test::readFile(file);
  ASSERT_GT(bytes.size(), 40'000u);
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char(0xA5);
  norv::test::writeFile(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedHistory,
                         ::testing::Values(DamageCase{"not_a_database", notADatabase},
                                           DamageCase{"damaged_pages", damagedPages}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
