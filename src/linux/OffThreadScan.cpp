#include "linux/OffThreadScan.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace norv::linux {
namespace {

// One scan under way, a child of its context: gone with it, and then the scan stops.
class ScanUnderWay final : public QObject {
 public:
  explicit ScanUnderWay(QObject* context) : QObject(context) {}
  ~ScanUnderWay() override { *stop = true; }
  ScanUnderWay(const ScanUnderWay&) = delete;
  ScanUnderWay& operator=(const ScanUnderWay&) = delete;

  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
  core::Timer budget;
};

}  // namespace

void startOffThread(QObject* context, core::ITimerFactory& timers, std::chrono::milliseconds budget,
                    std::function<void(const std::atomic<bool>& stop)> work, std::function<void(bool finished)> done) {
  auto* scan = new ScanUnderWay(context);
  auto* watcher = new QFutureWatcher<void>(scan);
  // The first of the two ends answers; the scan's object goes with it, and nothing answers again.
  auto end = [scan, done = std::move(done)](bool finished) {
    scan->budget.cancel();
    *scan->stop = true;
    scan->deleteLater();
    done(finished);
  };
  QObject::connect(watcher, &QFutureWatcherBase::finished, scan, [end, watcher] {
    watcher->disconnect();
    end(true);
  });
  scan->budget = timers.singleShot(budget, [end, watcher] {
    watcher->disconnect();
    end(false);
  });
  watcher->setFuture(QtConcurrent::run([stop = scan->stop, work = std::move(work)] { work(*stop); }));
}

}  // namespace norv::linux
