#include "history/HistoryStore.h"

#include <QThread>

#include "core/logging/Logging.h"

namespace norv::history {

// Lives on the history's thread and holds the one connection to the database there.
class HistoryWorker final : public QObject {
 public:
  HistoryWorker(std::filesystem::path file, const core::IClock& clock)
      : db_(std::make_unique<HistoryDatabase>(std::move(file), clock)), clock_(clock) {}

  // The database open, and once per run what is past its keeping gone.
  Outcome ready() {
    if (db_->isOpen()) return {};
    Outcome opened = db_->open();
    if (db_->isOpen()) {
      if (const int days = db_->retentionDays(); days > 0)
        db_->deleteBefore(clock_.wallNow() - std::chrono::hours(24) * days);
    }
    return opened;
  }

  // What waited before goes first; what cannot be written waits for the next batch.
  Outcome write(std::vector<HistoryEvent> batch) {
    kept_.insert(kept_.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    const Outcome opened = ready();
    if (!db_->isOpen()) return keep(opened);
    const Outcome written = db_->write(kept_);
    if (!written.ok() && written.fault != Fault::damaged) return keep(written);
    kept_.clear();
    return opened.ok() ? written : opened;
  }

  HistoryDatabase& db() { return *db_; }
  // On the thread, as it ends: the connection is closed where it was opened.
  void close() { db_.reset(); }

 private:
  Outcome keep(Outcome why) {
    // The newest are worth more than the oldest when the room runs out.
    if (kept_.size() > HistoryStore::kMostKept)
      kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(kept_.size() - HistoryStore::kMostKept));
    return why;
  }

  std::unique_ptr<HistoryDatabase> db_;
  const core::IClock& clock_;
  std::vector<HistoryEvent> kept_;
};

namespace {
// Only a write that succeeds says the history can be written again: a read or a delete tells its faults alone.
std::optional<Outcome> news(const Outcome& opened) { return opened.ok() ? std::nullopt : std::optional(opened); }
}  // namespace

HistoryStore::HistoryStore(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {
  qRegisterMetaType<norv::history::Fault>("norv::history::Fault");
}

HistoryStore::~HistoryStore() {
  flush();
  if (!thread_) return;
  // A thread told to quit drops the calls still waiting for it: the last batch is written first.
  waitForWrites();
  thread_->quit();
  thread_->wait();
  delete worker_;
  delete thread_;
}

void HistoryStore::record(HistoryEvent event) {
  batch_.push_back(std::move(event));
  if (batch_.size() >= options_.batchLimit) return flush();
  if (!flushTimer_.isActive()) flushTimer_ = options_.timers.singleShot(options_.flushAfter, [this] { flush(); });
}

void HistoryStore::flush() {
  flushTimer_.cancel();
  if (batch_.empty()) return;
  auto batch = std::make_shared<std::vector<HistoryEvent>>(std::move(batch_));
  batch_.clear();
  post([batch](HistoryWorker& worker) { return std::optional<Outcome>(worker.write(std::move(*batch))); }, {}, this);
}

void HistoryStore::waitForWrites() {
  if (!thread_) return;
  // The thread runs its calls in order: this one returns once those before it have.
  QMetaObject::invokeMethod(
      worker_, [] {}, Qt::BlockingQueuedConnection);
}

void HistoryStore::readWith(std::function<void(HistoryDatabase&)> job, QObject* receiver, std::function<void()> done) {
  post(
      [job = std::move(job)](HistoryWorker& worker) {
        Outcome opened = worker.ready();
        job(worker.db());
        return news(opened);
      },
      std::move(done), receiver);
}

void HistoryStore::deleteAll(QObject* receiver, std::function<void(bool)> done) {
  auto ok = std::make_shared<bool>(false);
  post(
      [ok](HistoryWorker& worker) {
        Outcome opened = worker.ready();
        *ok = worker.db().isOpen() && worker.db().deleteAll().ok();
        return news(opened);
      },
      [ok, done = std::move(done)] { done(*ok); }, receiver);
}

void HistoryStore::deleteOlderThan(int days, QObject* receiver, std::function<void(bool)> done) {
  auto ok = std::make_shared<bool>(false);
  const WallTime cutoff = options_.clock.wallNow() - std::chrono::hours(24) * days;
  post(
      [ok, cutoff](HistoryWorker& worker) {
        Outcome opened = worker.ready();
        *ok = worker.db().isOpen() && worker.db().deleteBefore(cutoff).ok();
        return news(opened);
      },
      [ok, done = std::move(done)] { done(*ok); }, receiver);
}

void HistoryStore::setRetentionDays(int days) {
  const WallTime now = options_.clock.wallNow();
  post(
      [days, now](HistoryWorker& worker) {
        Outcome opened = worker.ready();
        HistoryDatabase& db = worker.db();
        if (db.isOpen() && db.setRetentionDays(days).ok() && days > 0)
          db.deleteBefore(now - std::chrono::hours(24) * days);
        return news(opened);
      },
      {}, this);
}

void HistoryStore::ensureThread() {
  if (thread_) return;
  thread_ = new QThread;
  thread_->setObjectName(QStringLiteral("norv-history"));
  worker_ = new HistoryWorker(options_.file, options_.clock);
  worker_->moveToThread(thread_);
  connect(
      thread_, &QThread::finished, worker_, [worker = worker_] { worker->close(); }, Qt::DirectConnection);
  thread_->start(QThread::LowPriority);
}

void HistoryStore::post(std::function<std::optional<Outcome>(HistoryWorker&)> job, std::function<void()> then,
                        QObject* receiver) {
  ensureThread();
  QPointer<QObject> guard(receiver);
  HistoryWorker* worker = worker_;
  QMetaObject::invokeMethod(
      worker_,
      [worker, job = std::move(job), then = std::move(then), guard, store = this]() mutable {
        std::optional<Outcome> outcome = job(*worker);
        // Back on the GUI thread (the store stops this thread before it goes); a receiver gone
        // meanwhile hears nothing.
        QMetaObject::invokeMethod(
            store,
            [then = std::move(then), guard, store, outcome = std::move(outcome)] {
              if (outcome) store->report(*outcome);
              if (then && guard) then();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void HistoryStore::report(const Outcome& outcome) {
  if (outcome.ok()) {
    told_ = Fault::none;
    return;
  }
  qCWarning(lcNorvApp, "The history could not be written: %s", qPrintable(outcome.detail));
  if (outcome.fault != Fault::damaged && outcome.fault == told_) return;
  if (outcome.fault != Fault::damaged) told_ = outcome.fault;
  emit problem(outcome.fault, QString::fromStdString(outcome.keptAside.string()));
}

}  // namespace norv::history
