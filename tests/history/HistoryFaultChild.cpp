// A writer of the history for the fault tests, run as a process of its own: killed mid-batch, or
// inside a private mount namespace over a small or read-only file system.
//
//   history_fault_child forever DB      batches of kBatch breaks, "committed N" after each commit
//   history_fault_child full DB         fills the disk, records, frees room, records again
//   history_fault_child unwritable DB   records into a read-only folder, makes it writable, records

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/time/ManualClock.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"

using namespace norv::history;

namespace {

constexpr int kBatch = 1000;

BreakEvent aBreak(norv::core::ManualClock& clock) {
  return BreakEvent{clock.wallNow(), BreakOutcome::taken, "normal", 300, 300, WaitCause::none};
}

int breaks(const std::filesystem::path& file, norv::core::ManualClock& clock) {
  HistoryDatabase db(file, clock);
  if (!db.open().ok()) return -1;
  QSqlQuery query(db.connection());
  query.exec(QStringLiteral("SELECT COUNT(*) FROM breaks"));
  return query.next() ? query.value(0).toInt() : -1;
}

// Records `count` breaks, hands them over and prints every problem told meanwhile.
void recordAndWait(HistoryStore& store, norv::core::ManualClock& clock, int count) {
  for (int i = 0; i < count; ++i) store.record(aBreak(clock));
  store.flush();
  store.waitForWrites();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const std::string mode = argv[1];
  const std::filesystem::path file = argv[2];
  norv::core::ManualClock clock;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  if (mode == "forever") {
    HistoryDatabase db(file, clock);
    for (int committed = 1;; ++committed) {
      std::vector<HistoryEvent> batch(kBatch, aBreak(clock));
      if (!db.write(batch).ok()) return 1;
      std::printf("committed %d\n", committed);
    }
  }

  HistoryStore store({.file = file, .clock = clock, .timers = clock});
  qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& line) { std::printf("log %s\n", qPrintable(line)); });
  QObject::connect(&store, &HistoryStore::problem, &app, [](Fault fault, const QString&) {
    std::printf("problem %s\n", fault == Fault::full ? "full" : fault == Fault::unwritable ? "unwritable" : "other");
  });
  const std::string folder = file.parent_path().string();
  if (mode == "full") {
    // The schema first, then the disk filled up to the last byte.
    recordAndWait(store, clock, 1);
    {
      std::ofstream filler(folder + "/filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
      }
    }
    recordAndWait(store, clock, 300);
    recordAndWait(store, clock, 300);
    std::filesystem::remove(folder + "/filler");
    recordAndWait(store, clock, 1);
  } else if (mode == "unwritable") {
    recordAndWait(store, clock, 300);
    recordAndWait(store, clock, 300);
    if (std::system(("mount -o remount,rw " + folder).c_str()) != 0) return 3;
    recordAndWait(store, clock, 1);
  } else {
    return 2;
  }
  std::printf("breaks %d\n", breaks(file, clock));
  return 0;
}
