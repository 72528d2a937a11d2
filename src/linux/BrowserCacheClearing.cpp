#include "linux/BrowserCacheClearing.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

#include "linux/DnsFlushSteps.h"

namespace norv::linux {

namespace {

// The calling thread's I/O class (linux/ioprio.h): idle, served only when no one else asks the
// disk, for as long as this lives; then back to the class of its CPU priority.
class IdleDiskTime {
 public:
  IdleDiskTime() { set(kIdleClass << kClassShift); }
  ~IdleDiskTime() { set(0); }
  IdleDiskTime(const IdleDiskTime&) = delete;
  IdleDiskTime& operator=(const IdleDiskTime&) = delete;

 private:
  static constexpr int kWhoProcess = 1;  // with 0: the calling thread
  static constexpr int kIdleClass = 3;
  static constexpr int kClassShift = 13;
  static void set(int priority) { ::syscall(SYS_ioprio_set, kWhoProcess, 0, priority); }
};

}  // namespace

BrowserCacheClearing::BrowserCacheClearing(std::filesystem::path home, std::vector<std::string> relativeFolders,
                                           ports::LogSink log, std::chrono::milliseconds pause)
    : home_(std::move(home)), folders_(std::move(relativeFolders)), log_(std::move(log)), pause_(pause) {
  // What a stop left waiting goes now; with nothing left, no thread.
  if (clearedCachesWait(home_)) {
    std::lock_guard lock(mutex_);
    sweep_ = true;
    start();
  }
}

BrowserCacheClearing::~BrowserCacheClearing() {
  cancel();
  if (thread_.joinable()) thread_.join();
}

void BrowserCacheClearing::start() {
  // Started at the first need: a user whose caches are never cleared costs no thread.
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void BrowserCacheClearing::request() {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    pending_ = true;
    cutShort_ = true;
    start();
  }
  wake_.notify_one();
}

void BrowserCacheClearing::cancel() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pending_ = false;
    sweep_ = false;
    cutShort_ = true;
  }
  wake_.notify_one();
}

void BrowserCacheClearing::letGo() {
  cancel();
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) thread_.detach();
}

std::uint64_t BrowserCacheClearing::roundsEnded() const {
  std::lock_guard lock(mutex_);
  return roundsEnded_;
}

bool BrowserCacheClearing::pause() {
  std::unique_lock lock(mutex_);
  return !wake_.wait_for(lock, pause_, [this] { return pending_ || closed_; });
}

void BrowserCacheClearing::run() {
  // The removal only ever uses what the rest of the machine leaves.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || sweep_ || closed_; });
    if (closed_) return;
    const bool move = std::exchange(pending_, false);
    sweep_ = false;
    cutShort_ = false;
    lock.unlock();
    if (move) {
      // Out of the browsers' reach at once; what cannot be moved is cleared where it is.
      const auto left = moveBrowserCachesAside(home_, folders_, log_);
      if (!left.empty()) clearBrowserCaches(home_, left, log_, &cutShort_);
    }
    {
      const IdleDiskTime idle;
      if (!removeClearedCaches(
              home_, log_, [this] { return pause(); }, kNamesPerStep, &cutShort_))
        ports::logTo(log_, ports::LogLevel::info,
                     std::string("Stopped removing the cleared caches at ") + kClearedCachesFolder +
                         " (the blocks changed, the console user left or the daemon stops); the rest is removed "
                         "next.");
    }
    lock.lock();
    ++roundsEnded_;
  }
}

}  // namespace norv::linux
