#pragma once

// The history's SQLite database through Qt SQL, used on one thread (the history's worker): opened
// when first needed, brought to the current schema, written one batch per transaction, so a
// process killed mid-write loses that batch alone. Every statement is fixed text with bound values:
// nothing recorded ever changes what a statement does.
//
// A file that is not a database, or whose pages are damaged, is renamed beside itself as
// `<name>.damaged-<UTC date and time>` and a new one is started; a full disk or a folder that
// cannot be written is a fault of the write alone.

#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/time/Clock.h"
#include "history/HistoryEvents.h"

class QSqlError;

namespace norv::history {

enum class Fault {
  none,
  damaged,     // the file was kept aside and a new one started
  full,        // no room left on the disk
  unwritable,  // the folder or the file cannot be written
  other,
};

struct Outcome {
  Fault fault = Fault::none;
  // What SQLite or the file system said, for the log.
  QString detail;
  // Where a damaged file went.
  std::filesystem::path keptAside;
  bool ok() const { return fault == Fault::none; }
};

class HistoryDatabase {
 public:
  static constexpr int kDefaultRetentionDays = 365;

  HistoryDatabase(std::filesystem::path file, const core::IClock& clock);
  ~HistoryDatabase();
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // Opens (creating the folder and the file) and migrates; a second call does nothing once open.
  Outcome open();
  bool isOpen() const;
  int schemaVersion();

  // One transaction for the whole batch: all of it is written or none.
  Outcome write(const std::vector<HistoryEvent>& batch);
  Outcome deleteAll();
  // Everything that happened before `cutoff`.
  Outcome deleteBefore(WallTime cutoff);
  // How long the history is kept, in days; 0: for ever.
  int retentionDays();
  Outcome setRetentionDays(int days);

  // For the query layer, on this thread; open first.
  QSqlDatabase& connection() { return db_; }
  const std::filesystem::path& file() const { return file_; }

  // What a failed statement means for the history.
  static Fault faultOf(const QSqlError& error);

 private:
  Outcome openOnce();
  Outcome writeOnce(const std::vector<HistoryEvent>& batch);
  Outcome migrate();
  // Closes and renames the damaged file (and its journal) aside, then opens a new one.
  Outcome keepAsideAndRestart(const QString& why);
  void close();
  Outcome run(const char* statement);
  Outcome commit();
  Outcome failed(const QSqlError& error);

  std::filesystem::path file_;
  const core::IClock& clock_;
  QString connectionName_;
  QSqlDatabase db_;
};

}  // namespace norv::history
