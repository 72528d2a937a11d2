#include "history/HistoryDatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <system_error>

#include "core/logging/Logging.h"
#include "history/HistorySchema.h"

namespace norv::history {
namespace {

// SQLite's primary result codes, as Qt's driver reports them.
constexpr int kSqlitePerm = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// The meta row read by retentionDays(); setRetentionDays() stores its value as text.
constexpr const char* kRetentionKey = "retention_days";

// addDatabase with a name already in use replaces that connection, so each object gets its own
// name. The atomic counter hands out suffixes 0, 1, 2 and on, even when objects are made on
// different threads.
QString connectionName() {
  static std::atomic<int> next{0};
  return QStringLiteral("norv-history-%1").arg(next++);
}

QVariant text(const std::string& value) { return QString::fromStdString(value); }
// Reads exactly size() bytes as UTF-8, so the view need not end in a zero.
QVariant text(std::string_view value) { return QString::fromUtf8(value.data(), qsizetype(value.size())); }

// What the SQLite driver reports, made of the database's own words and the file system's.
QString describe(const QSqlError& error) {
  // The native code is appended only when the driver gave one, giving the text followed by
  // "(SQLite 13)", for example.
  return error.nativeErrorCode().isEmpty()
             ? error.text()
             : QStringLiteral("%1 (SQLite %2)").arg(error.text(), error.nativeErrorCode());
}

}  // namespace

HistoryDatabase::HistoryDatabase(std::filesystem::path file, const core::IClock& clock)
    : file_(std::move(file)), clock_(clock), connectionName_(connectionName()) {}

// Closing here also removes the named connection from Qt's registry when the object goes.
HistoryDatabase::~HistoryDatabase() { close(); }

Fault HistoryDatabase::faultOf(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number);
  // Without a numeric code only the error type is left: a connection error counts as unwritable,
  // anything else as other.
  if (!number) return error.type() == QSqlError::ConnectionError ? Fault::unwritable : Fault::other;
  // The driver may report extended codes, whose low byte is the primary code. For example, 778 &
  // 0xff is 10, an I/O error, which maps to full.
  switch (code & 0xff) {
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
      return Fault::damaged;
    case kSqliteFull:
      return Fault::full;
    case kSqlitePerm:
    case kSqliteReadOnly:
    case kSqliteCantOpen:
      return Fault::unwritable;
    case kSqliteIoErr:
      // A write cut short by the disk running out shows as an I/O error on some file systems.
      return Fault::full;
    default:
      return Fault::other;
  }
}

// After close(), db_ is a default QSqlDatabase, which is not valid, so both checks are needed.
bool HistoryDatabase::isOpen() const { return db_.isValid() && db_.isOpen(); }

Outcome HistoryDatabase::open() {
  // When already open, it returns an ok Outcome without touching the file.
  if (isOpen()) return {};
  Outcome outcome = openOnce();
  // A file found damaged on the first try is set aside and a new one opened. The result still
  // carries Fault::damaged and keptAside even though the database is now open.
  if (outcome.fault == Fault::damaged) return keepAsideAndRestart(outcome.detail);
  return outcome;
}

Outcome HistoryDatabase::openOnce() {
  std::error_code error;
  // The error_code overload reports failure without throwing, so a folder that cannot be made
  // becomes Fault::unwritable.
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return {Fault::unwritable, QString::fromStdString(error.message()), {}};
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
    return {Fault::other, QStringLiteral("Qt's SQLite driver is not installed"), {}};
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  db_.setDatabaseName(QString::fromStdString(file_.string()));
  if (!db_.open()) {
    // The error is read before close(), which replaces db_ and with it lastError().
    Outcome outcome = failed(db_.lastError());
    close();
    return outcome;
  }
  // The write-ahead log: a writer killed mid-transaction leaves the last commit whole, and a reader
  // never waits for the writer.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
    if (Outcome outcome = run(pragma); !outcome.ok()) {
      close();
      return outcome;
    }
  Outcome migrated = migrate();
  // A failed migration closes the connection, so isOpen() stays false and the next open() starts
  // over.
  if (!migrated.ok()) close();
  return migrated;
}

int HistoryDatabase::schemaVersion() {
  QSqlQuery query(db_);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
  return query.value(0).toInt();
}

Outcome HistoryDatabase::migrate() {
  QSqlQuery version(db_);
  if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) return failed(version.lastError());
  // user_version counts the applied steps of migrations(). From 0 with three steps, steps 0, 1 and
  // 2 each run in their own transaction and set user_version to 1, 2 and 3, so a failure keeps
  // every step before it.
  const int from = version.value(0).toInt();
  version.finish();
  const auto& steps = migrations();
  // A version above the known step count means a later schema; nothing is changed and the open
  // fails as other.
  if (from > int(steps.size()))
    return {Fault::other, QStringLiteral("the history was written by a newer Norv (version %1)").arg(from), {}};
  for (int next = from; next < int(steps.size()); ++next) {
    if (Outcome begun = run("BEGIN"); !begun.ok()) return begun;
    QSqlQuery query(db_);
    // Statements run in order; a failed one rolls the whole step back, leaving user_version at the
    // previous step.
    for (std::string_view statement : steps[std::size_t(next)]) {
      if (!query.exec(QString::fromUtf8(statement.data(), qsizetype(statement.size())))) {
        Outcome outcome = failed(query.lastError());
        run("ROLLBACK");
        return outcome;
      }
    }
    // PRAGMA takes no bound value; the number is ours.
    if (!query.exec(QStringLiteral("PRAGMA user_version=%1").arg(next + 1))) {
      Outcome outcome = failed(query.lastError());
      run("ROLLBACK");
      return outcome;
    }
    // commit() has already rolled back on failure, so the outcome is returned as is.
    if (Outcome committed = commit(); !committed.ok()) return committed;
    qCInfo(lcNorvApp, "The history database is at version %d", next + 1);
  }
  return {};
}

Outcome HistoryDatabase::keepAsideAndRestart(const QString& why) {
  close();
  // The stamp is the clock's wall time in UTC, so aside names sort by time; a file named
  // history.sqlite becomes history.sqlite.damaged-<stamp>.
  const QString stamp = QDateTime::fromMSecsSinceEpoch(epochMs(clock_.wallNow()), Qt::UTC)
                            .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
  std::filesystem::path aside = file_;
  aside += ".damaged-" + stamp.toStdString();
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  // A failed rename leaves the file in place and reports unwritable without reopening.
  if (error) return {Fault::unwritable, QString::fromStdString(error.message()), {}};
  // The log belongs to the file kept aside; the shared-memory index is rebuilt from it.
  std::filesystem::path wal = file_;
  wal += "-wal";
  std::filesystem::path walAside = aside;
  walAside += "-wal";
  std::filesystem::rename(wal, walAside, error);
  std::filesystem::path shm = file_;
  shm += "-shm";
  std::filesystem::remove(shm, error);
  qCWarning(lcNorvApp, "The history database cannot be read (%s): kept aside as %s, a new one started", qPrintable(why),
            aside.c_str());
  // A successful reopen still reports Fault::damaged, with the reason and the aside path, so
  // callers can tell the user. A failed reopen reports its own fault instead.
  Outcome reopened = openOnce();
  if (!reopened.ok()) return reopened;
  return {Fault::damaged, why, aside};
}

void HistoryDatabase::close() {
  // db_ is reset before removeDatabase because Qt cannot cleanly drop a connection that is still
  // referenced. With nothing open, each step is skipped by its own check.
  if (db_.isValid()) db_.close();
  db_ = QSqlDatabase();
  if (QSqlDatabase::contains(connectionName_)) QSqlDatabase::removeDatabase(connectionName_);
}

Outcome HistoryDatabase::run(const char* statement) {
  QSqlQuery query(db_);
  // Meant for fixed statements without bound values; the text is read as Latin-1.
  if (!query.exec(QString::fromLatin1(statement))) return failed(query.lastError());
  return {};
}

// Through a statement of our own rather than the driver's, whose error leaves out SQLite's code.
Outcome HistoryDatabase::commit() {
  // A failed COMMIT is followed by ROLLBACK so the connection does not stay inside a transaction;
  // the COMMIT's own failure is what is returned.
  Outcome committed = run("COMMIT");
  if (!committed.ok()) run("ROLLBACK");
  return committed;
}

Outcome HistoryDatabase::failed(const QSqlError& error) { return {faultOf(error), describe(error), {}}; }

int HistoryDatabase::retentionDays() {
  QSqlQuery query(db_);
  query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
  query.addBindValue(QString::fromLatin1(kRetentionKey));
  // A missing row, a failed query, a non-number or a negative value all give
  // kDefaultRetentionDays.
  if (!query.exec() || !query.next()) return kDefaultRetentionDays;
  bool number = false;
  const int days = query.value(0).toInt(&number);
  return number && days >= 0 ? days : kDefaultRetentionDays;
}

Outcome HistoryDatabase::setRetentionDays(int days) {
  QSqlQuery query(db_);
  query.prepare(
      QStringLiteral("INSERT INTO meta(key, value) VALUES(?, ?) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
  query.addBindValue(QString::fromLatin1(kRetentionKey));
  // Negative days are stored as 0, meaning for ever: -5 becomes "0". The upsert keeps a single row
  // for the key.
  query.addBindValue(QString::number(std::max(days, 0)));
  if (!query.exec()) return failed(query.lastError());
  return {};
}

Outcome HistoryDatabase::deleteAll() {
  // Every table is emptied in one transaction, so a failure in any of them leaves all rows in
  // place.
  if (Outcome begun = run("BEGIN"); !begun.ok()) return begun;
  QSqlQuery query(db_);
  for (const char* table : {"sessions", "breaks", "posture_minutes", "posture_answers", "blocked_visits", "names",
                            "allowance_use", "curfew", "in_use"}) {
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)))) {
      Outcome outcome = failed(query.lastError());
      run("ROLLBACK");
      return outcome;
    }
  }
  if (Outcome committed = commit(); !committed.ok()) return committed;
  // The freed pages go back to the disk, and what was deleted leaves the file.
  run("PRAGMA wal_checkpoint(TRUNCATE)");
  run("VACUUM");
  return {};
}

Outcome HistoryDatabase::deleteBefore(WallTime cutoff) {
  const qint64 ms = epochMs(cutoff);
  // The cutoff's local calendar date in ISO form (yyyy-MM-dd), for the day-keyed tables. The other
  // tables compare milliseconds.
  const QString day = QDateTime::fromMSecsSinceEpoch(ms).date().toString(Qt::ISODate);
  if (Outcome begun = run("BEGIN"); !begun.ok()) return begun;
  QSqlQuery query(db_);
  // A session is kept while any of it lies after the cutoff.
  const std::pair<const char*, QVariant> steps[] = {
      {"DELETE FROM sessions WHERE COALESCE(ended_at, started_at) < ?", ms},
      {"DELETE FROM breaks WHERE at < ?", ms},
      {"DELETE FROM posture_minutes WHERE minute < ?", ms},
      {"DELETE FROM posture_answers WHERE at < ?", ms},
      {"DELETE FROM blocked_visits WHERE at < ?", ms},
      {"DELETE FROM names WHERE id NOT IN (SELECT DISTINCT name_id FROM blocked_visits)", {}},
      {"DELETE FROM allowance_use WHERE day < ?", day},
      {"DELETE FROM curfew WHERE evening < ?", day},
      {"DELETE FROM in_use WHERE to_at < ?", ms},
  };
  // Steps run in the listed order, so names lose their rows only after old visits are gone and no
  // longer point to them. A step whose value is an invalid QVariant binds nothing.
  for (const auto& [statement, value] : steps) {
    // The one QSqlQuery is reused; each prepare() replaces the previous statement and its
    // bindings.
    query.prepare(QString::fromLatin1(statement));
    if (value.isValid()) query.addBindValue(value);
    if (!query.exec()) {
      Outcome outcome = failed(query.lastError());
      run("ROLLBACK");
      return outcome;
    }
  }
  if (Outcome committed = commit(); !committed.ok()) return committed;
  return {};
}

namespace {

// One prepared statement per kind of record, for one batch.
class Writer {
 public:
  // Lives for one writeOnce() call. Queries are kept in prepared_, keyed by the address of the
  // statement literal, and each is prepared the first time it is used.
  explicit Writer(QSqlDatabase& db) : db_(db) {}

  std::optional<QSqlError> operator()(const SessionStarted& e) {
    // resumed is stored as 0 or 1.
    return exec("INSERT INTO sessions(session_id, name, started_at, planned_s, resumed) VALUES(?, ?, ?, ?, ?)",
                {text(e.sessionId), text(e.name), qint64(epochMs(e.at)), qint64(e.plannedSeconds), int(e.resumed)});
  }
  std::optional<QSqlError> operator()(const SessionEnded& e) {
    // The latest open stretch of that session.
    if (auto error = exec("UPDATE sessions SET ended_at = ?, ending = ? WHERE id = (SELECT id FROM sessions "
                          "WHERE session_id = ? AND ended_at IS NULL ORDER BY started_at DESC LIMIT 1)",
                          {qint64(epochMs(e.at)), text(word(e.ending)), text(e.sessionId)}))
      return error;
    // last_ is the UPDATE's query, so a changed row means the open stretch was found and closed.
    // Otherwise a whole row is inserted; without startedAt it begins at e.at, giving a stretch of
    // zero length.
    if (last_->numRowsAffected() > 0) return std::nullopt;
    // Its start was never written (lost with a killed app): the stretch is written whole.
    return exec(
        "INSERT INTO sessions(session_id, name, started_at, planned_s, ended_at, ending) VALUES(?, ?, ?, ?, ?, ?)",
        {text(e.sessionId), text(e.name), qint64(epochMs(e.startedAt.value_or(e.at))), qint64(e.plannedSeconds),
         qint64(epochMs(e.at)), text(word(e.ending))});
  }
  std::optional<QSqlError> operator()(const BreakEvent& e) {
    // A missing actualSeconds is bound as a typed LongLong null, so the column gets NULL rather
    // than 0.
    return exec("INSERT INTO breaks(at, outcome, mode, planned_s, actual_s, cause) VALUES(?, ?, ?, ?, ?, ?)",
                {qint64(epochMs(e.at)), text(word(e.outcome)), text(e.mode), qint64(e.plannedSeconds),
                 e.actualSeconds ? QVariant(qint64(*e.actualSeconds)) : QVariant(QMetaType(QMetaType::LongLong)),
                 text(word(e.cause))});
  }
  std::optional<QSqlError> operator()(const PostureMinute& e) {
    // Records for the same minute add up: 3 upright frames and then 2 more leave 5.
    return exec(
        "INSERT INTO posture_minutes(minute, upright, slouched) VALUES(?, ?, ?) ON CONFLICT(minute) "
        "DO UPDATE SET upright = upright + excluded.upright, slouched = slouched + excluded.slouched",
        {qint64(epochMs(e.minute)), e.uprightFrames, e.slouchedFrames});
  }
  std::optional<QSqlError> operator()(const PostureAnswered& e) {
    return exec("INSERT INTO posture_answers(at, answer) VALUES(?, ?)", {qint64(epochMs(e.at)), text(word(e.answer))});
  }
  std::optional<QSqlError> operator()(const BlockedVisit& e) {
    // The name row is written first when absent. The visit then takes its id by kind and name, and
    // inserts nothing if no names row matches.
    if (auto error = exec("INSERT OR IGNORE INTO names(kind, name) VALUES(?, ?)", {text(word(e.kind)), text(e.name)}))
      return error;
    return exec("INSERT INTO blocked_visits(at, name_id) SELECT ?, id FROM names WHERE kind = ? AND name = ?",
                {qint64(epochMs(e.at)), text(word(e.kind)), text(e.name)});
  }
  std::optional<QSqlError> operator()(const AllowanceUse& e) {
    // A later record for the same day and site overwrites used_s and limit_s rather than adding to
    // them.
    return exec(
        "INSERT INTO allowance_use(day, site, used_s, limit_s) VALUES(?, ?, ?, ?) ON CONFLICT(day, site) "
        "DO UPDATE SET used_s = excluded.used_s, limit_s = excluded.limit_s",
        {text(e.day), text(e.site), qint64(e.usedSeconds), qint64(e.limitSeconds)});
  }
  std::optional<QSqlError> operator()(const CurfewEvening& e) {
    // "Kept" is what an evening was when nothing else is known of it.
    if (e.outcome == CurfewOutcome::kept)
      return exec("INSERT OR IGNORE INTO curfew(evening, at, outcome) VALUES(?, ?, ?)",
                  {text(e.evening), qint64(epochMs(e.at)), text(word(e.outcome))});
    return exec(
        "INSERT INTO curfew(evening, at, outcome) VALUES(?, ?, ?) ON CONFLICT(evening) "
        "DO UPDATE SET at = excluded.at, outcome = excluded.outcome",
        {text(e.evening), qint64(epochMs(e.at)), text(word(e.outcome))});
  }
  std::optional<QSqlError> operator()(const InUse& e) {
    return exec("INSERT INTO in_use(from_at, to_at) VALUES(?, ?)", {qint64(epochMs(e.from)), qint64(epochMs(e.to))});
  }

 private:
  std::optional<QSqlError> exec(const char* statement, std::initializer_list<QVariant> values) {
    // try_emplace builds a QSqlQuery on db_ only on the first use of a statement, and that query
    // is prepared once as forward-only. Values bind by position from 0.
    auto [entry, made] = prepared_.try_emplace(statement, db_);
    QSqlQuery& query = entry->second;
    if (made) {
      query.setForwardOnly(true);
      if (!query.prepare(QString::fromLatin1(statement))) return query.lastError();
    }
    int i = 0;
    for (const QVariant& value : values) query.bindValue(i++, value);
    // Set before exec so that the caller can read the rows affected by the last statement.
    last_ = &query;
    if (!query.exec()) return query.lastError();
    return std::nullopt;
  }

  QSqlDatabase& db_;
  std::map<const char*, QSqlQuery> prepared_;
  QSqlQuery* last_ = nullptr;
};

}  // namespace

Outcome HistoryDatabase::write(const std::vector<HistoryEvent>& batch) {
  Outcome opened = open();
  // open() can report damaged and still be open, so that fault lets the write go on.
  if (!opened.ok() && opened.fault != Fault::damaged) return opened;
  // An empty batch still opens the file, and the open's outcome is returned.
  if (batch.empty()) return opened;
  Outcome written = writeOnce(batch);
  // There is at most one restart per call: if the retried writeOnce fails, even as damaged, that
  // result is returned.
  if (written.fault == Fault::damaged) {
    // Damaged pages found while writing: the file goes aside and the batch goes into a new one.
    opened = keepAsideAndRestart(written.detail);
    // A restart that ends with anything but a newly opened file returns its own fault.
    if (opened.fault != Fault::damaged) return opened;
    written = writeOnce(batch);
  }
  // A file kept aside on the way is told even though the batch went in.
  return written.ok() ? opened : written;
}

Outcome HistoryDatabase::writeOnce(const std::vector<HistoryEvent>& batch) {
  if (Outcome begun = run("BEGIN"); !begun.ok()) return begun;
  std::optional<QSqlError> error;
  {
    Writer writer(db_);
    for (const HistoryEvent& event : batch) {
      error = std::visit(writer, event);
      // The first failing event stops the loop; the rollback then drops the events written before
      // it.
      if (error) break;
    }
  }
  if (error) {
    Outcome outcome = failed(*error);
    run("ROLLBACK");
    return outcome;
  }
  if (Outcome committed = commit(); !committed.ok()) return committed;
  return {};
}

}  // namespace norv::history
