#pragma once

// The history as the app writes and reads it, on the GUI thread. An event is only added to the
// batch that waits (no I/O, no allocation beyond the record); the batch goes to the history's
// own thread when it is full, when the timer started with its first event fires, and when the
// store goes (the app quits). Nothing of it wakes the app while no event comes: the timer runs
// only while a batch waits, and the thread and the database are made when first needed.
//
// What cannot be written (a full disk, a folder that cannot be written) is kept for the next
// batch, up to kMostKept events, and told once by `problem` until a write succeeds again; a
// damaged database is kept aside and a new one started, and told. A session or a break never
// waits for any of it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/Clock.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryEvents.h"

class QThread;

namespace norv::history {

class HistoryWorker;

class HistoryStore final : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kFlushAfter{10'000};
  static constexpr std::size_t kBatchLimit = 500;
  static constexpr std::size_t kMostKept = 20'000;
  static constexpr const char* kFileName = "history.sqlite";

  struct Options {
    std::filesystem::path file;
    const core::IClock& clock;
    core::ITimerFactory& timers;
    std::chrono::milliseconds flushAfter = kFlushAfter;
    std::size_t batchLimit = kBatchLimit;
  };

  explicit HistoryStore(Options options, QObject* parent = nullptr);
  // Writes what waits, and waits for it.
  ~HistoryStore() override;

  void record(HistoryEvent event);
  // Hands the waiting batch to the history's thread now.
  void flush();
  // Returns once everything handed over so far is written (or failed).
  void waitForWrites();
  std::size_t waiting() const { return batch_.size(); }
  bool isFlushTimerActive() const { return flushTimer_.isActive(); }
  // Whether the history's thread was made (the database is opened on it when first needed).
  bool isStarted() const { return thread_ != nullptr; }
  const std::filesystem::path& file() const { return options_.file; }

  // Runs `job` on the history's thread over the open database; `done` gets what it returns here,
  // on this thread, and never once this store is gone. A database that cannot be opened is
  // handed over closed.
  template <typename T>
  void read(std::function<T(HistoryDatabase&)> job, QObject* receiver, std::function<void(T)> done) {
    auto result = std::make_shared<T>();
    readWith([job = std::move(job), result](HistoryDatabase& db) { *result = job(db); }, receiver,
             [result, done = std::move(done)] { done(std::move(*result)); });
  }
  // Everything, or what happened before `days` days ago; `done` says whether it went.
  void deleteAll(QObject* receiver, std::function<void(bool)> done);
  void deleteOlderThan(int days, QObject* receiver, std::function<void(bool)> done);
  // How long the history is kept (0: for ever); what is older goes now and at each start.
  void setRetentionDays(int days);

 signals:
  // A fault of the database, told once until the history is written again (a damaged file each time).
  void problem(norv::history::Fault fault, const QString& keptAside);

 private:
  friend class HistoryWorker;
  void ensureThread();
  void readWith(std::function<void(HistoryDatabase&)> job, QObject* receiver, std::function<void()> done);
  // `job` on the history's thread, then what it says is told and `then` runs here (while `receiver` lives).
  void post(std::function<std::optional<Outcome>(HistoryWorker&)> job, std::function<void()> then, QObject* receiver);
  void report(const Outcome& outcome);

  Options options_;
  std::vector<HistoryEvent> batch_;
  core::Timer flushTimer_;
  QThread* thread_ = nullptr;
  HistoryWorker* worker_ = nullptr;
  // Told already, until the next write that succeeds.
  Fault told_ = Fault::none;
};

}  // namespace norv::history
