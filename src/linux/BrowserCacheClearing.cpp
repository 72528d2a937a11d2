#include "linux/BrowserCacheClearing.h"

#include "linux/DnsFlushSteps.h"

namespace norv::linux {

BrowserCacheClearing::BrowserCacheClearing(std::filesystem::path home, std::vector<std::string> relativeFolders,
                                           ports::LogSink log)
    : home_(std::move(home)), folders_(std::move(relativeFolders)), log_(std::move(log)) {}

BrowserCacheClearing::~BrowserCacheClearing() {
  cancel();
  if (thread_.joinable()) thread_.join();
}

void BrowserCacheClearing::request() {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    pending_ = true;
    cutShort_ = true;
    // Started at the first request: a user whose caches are never cleared costs no thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void BrowserCacheClearing::cancel() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pending_ = false;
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

void BrowserCacheClearing::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || closed_; });
    if (closed_) return;
    pending_ = false;
    cutShort_ = false;
    lock.unlock();
    clearBrowserCaches(home_, folders_, log_, &cutShort_);
    lock.lock();
    ++roundsEnded_;
  }
}

}  // namespace norv::linux
