#pragma once

// A look at the system that may take long (every descriptor of every process in /proc) run on a
// worker thread, never on the caller's: its result comes back queued to the caller's thread; when
// `budget` passes first, the answer is none and the scan is told to stop. Only while `context`
// lives: a context gone first is told nothing, and its scan is told to stop.

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "core/time/Clock.h"

namespace norv::linux {

// The untyped form: `work` runs on a worker with the flag that tells it to stop; `done(true)` on
// the context's thread once it finished, `done(false)` once the budget passed first.
void startOffThread(QObject* context, core::ITimerFactory& timers, std::chrono::milliseconds budget,
                    std::function<void(const std::atomic<bool>& stop)> work, std::function<void(bool finished)> done);

// `scan` checks `stop` as it goes and may give none itself (it could not look).
template <typename Result>
void scanOffThread(QObject* context, core::ITimerFactory& timers, std::chrono::milliseconds budget,
                   std::function<std::optional<Result>(const std::atomic<bool>& stop)> scan,
                   std::function<void(std::optional<Result>)> done) {
  // Handed over under a lock of ours, which the thread sanitizer sees (Qt's own it does not).
  struct Handover {
    std::mutex mutex;
    std::optional<Result> result;
  };
  auto handover = std::make_shared<Handover>();
  startOffThread(
      context, timers, budget,
      [handover, scan = std::move(scan)](const std::atomic<bool>& stop) {
        auto result = scan(stop);
        const std::lock_guard lock(handover->mutex);
        handover->result = std::move(result);
      },
      [handover, done = std::move(done)](bool finished) {
        std::optional<Result> result;
        if (finished) {
          const std::lock_guard lock(handover->mutex);
          result = std::move(handover->result);
        }
        done(std::move(result));
      });
}

}  // namespace norv::linux
