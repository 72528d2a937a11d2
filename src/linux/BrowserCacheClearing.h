#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ports/Log.h"

namespace norv::linux {

// Clears the browsers' cache folders below one home on a thread of its own, so
// whoever asks never waits for it: a cache may hold more than a block change can
// wait for. A newer request cuts the running clearing short at its next entry and
// starts again; a cancel cuts it short and ends the thread's work for good.
class BrowserCacheClearing {
 public:
  BrowserCacheClearing(std::filesystem::path home, std::vector<std::string> relativeFolders, ports::LogSink log);
  // Cancels, then joins: the thread stops at its next entry.
  ~BrowserCacheClearing();
  BrowserCacheClearing(const BrowserCacheClearing&) = delete;
  BrowserCacheClearing& operator=(const BrowserCacheClearing&) = delete;

  // Never waits.
  void request();
  // Never waits; later requests are dropped.
  void cancel();
  // Cancels and leaves the thread to the end of the process, unjoined: only
  // right before the process ends. Nothing of this may be used or destroyed after.
  void letGo();
  // How many clearings have ended, whole or cut short.
  std::uint64_t roundsEnded() const;

 private:
  void run();

  const std::filesystem::path home_;
  const std::vector<std::string> folders_;
  const ports::LogSink log_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  bool closed_ = false;
  std::uint64_t roundsEnded_ = 0;
  // Checked at every entry by the running clearing.
  std::atomic<bool> cutShort_{false};
  std::thread thread_;
};

}  // namespace norv::linux
