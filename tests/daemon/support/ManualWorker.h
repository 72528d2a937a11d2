#pragma once

#include "daemon/support/SerialWorker.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace norv::test {

// A serial worker driven by the test: nothing runs until it says so, and
// delayed tasks wait for time that the test advances by hand.
class ManualWorker final : public norv::daemon::ISerialWorker {
 public:
  void post(norv::daemon::Task task) override { ready_.push_back(std::move(task)); }
  void postAfter(std::chrono::milliseconds delay, norv::daemon::Task task) override {
    delayed_.emplace(std::make_pair(now_ + delay, sequence_++), std::move(task));
  }

  // Runs what is due now, including tasks those tasks post for now.
  int runReady() {
    int count = 0;
    for (;;) {
      promoteDue();
      if (ready_.empty()) return count;
      auto task = std::move(ready_.front());
      ready_.pop_front();
      task();
      ++count;
    }
  }

  // Moves time forward step by step, running what falls due on the way.
  int advance(std::chrono::milliseconds by) {
    int count = runReady();
    const auto end = now_ + by;
    while (!delayed_.empty() && delayed_.begin()->first.first <= end) {
      now_ = delayed_.begin()->first.first;
      count += runReady();
    }
    now_ = end;
    return count + runReady();
  }

  std::size_t pendingDelayed() const { return delayed_.size(); }
  std::size_t pendingReady() const { return ready_.size(); }

 private:
  void promoteDue() {
    while (!delayed_.empty() && delayed_.begin()->first.first <= now_) {
      ready_.push_back(std::move(delayed_.begin()->second));
      delayed_.erase(delayed_.begin());
    }
  }

  std::chrono::milliseconds now_{0};
  std::uint64_t sequence_ = 0;
  std::deque<norv::daemon::Task> ready_;
  std::multimap<std::pair<std::chrono::milliseconds, std::uint64_t>, norv::daemon::Task> delayed_;
};

}  // namespace norv::test
