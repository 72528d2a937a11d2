#pragma once

#include <atomic>
#include <chrono>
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
// wait for. Each clearing takes the caches out of the browsers' reach at once (one
// rename each into a folder of Norv's own, kClearedCachesFolder), then removes them
// at a low priority (the idle I/O class, lowest CPU priority) and a bounded pace:
// `pause` after each step of names. A newer request cuts the removal short and
// starts again; a cancel cuts it short and ends the thread's work for good; what is
// left waiting is removed at the next start.
class BrowserCacheClearing {
 public:
  // Names removed between two pauses.
  static constexpr std::size_t kNamesPerStep = 2000;
  static constexpr std::chrono::milliseconds kPause{10};

  // Starts removing at once what an earlier run left waiting.
  BrowserCacheClearing(std::filesystem::path home, std::vector<std::string> relativeFolders, ports::LogSink log,
                       std::chrono::milliseconds pause = kPause);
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
  void start();
  // Waits the pace's pause; false when a request or a cancel came meanwhile.
  bool pause();

  const std::filesystem::path home_;
  const std::vector<std::string> folders_;
  const ports::LogSink log_;
  const std::chrono::milliseconds pause_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;  // caches to move aside
  bool sweep_ = false;    // what waits to be removed, and nothing to move
  bool closed_ = false;
  std::uint64_t roundsEnded_ = 0;
  // Checked at every entry by the running clearing.
  std::atomic<bool> cutShort_{false};
  std::thread thread_;
};

}  // namespace norv::linux
