#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "core/time/Clock.h"

namespace norv::daemon {

using Task = std::function<void()>;

// One queue for all work that touches the blocking state: tasks run one at a
// time, in the order they were posted, so no two of them ever interleave.
class ISerialWorker {
 public:
  virtual ~ISerialWorker() = default;
  virtual void post(Task task) = 0;
  // Runs `task` on the worker once `delay` has passed, after the tasks that
  // were due before it.
  virtual void postAfter(std::chrono::milliseconds delay, Task task) = 0;
};

// A worker thread with its own queue and a list of delayed tasks, due by the
// clock's steady time.
class SerialWorker final : public ISerialWorker {
 public:
  // `onFailure` hears the message of a task that threw; the worker goes on.
  // The clock is read from the worker's thread as well.
  explicit SerialWorker(const core::IClock& clock, std::function<void(const std::string&)> onFailure = {});
  ~SerialWorker() override;  // same as stop()
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  void post(Task task) override;
  void postAfter(std::chrono::milliseconds delay, Task task) override;

  // Blocks until every task posted so far (not the delayed ones still
  // waiting for their time) has run.
  void waitUntilIdle();
  // Lets the running task finish, drops the rest and joins the thread.
  // Later posts are dropped.
  void stop();
  // The same, unless a task is still running once `grace` has passed: then the
  // queued tasks are dropped, later posts too, the running one is left to run,
  // and the result is false (the caller is about to end the process and must
  // not wait for it).
  bool stopUnlessBusy(std::chrono::milliseconds grace = std::chrono::milliseconds(0));
  // After stopUnlessBusy() said false, right before the process ends: the
  // thread is left to the end of the process, unjoined. Nothing of the worker
  // may be used or destroyed after.
  void letGo();

  bool isCurrentThread() const;

 private:
  void run();
  void runTask(Task& task);
  // Under the lock; what the dropped tasks hold goes after the lock is let go,
  // as their captures may post again.
  std::pair<std::deque<Task>, std::multimap<std::pair<core::SteadyTime, std::uint64_t>, Task>> takeQueued();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Task> ready_;
  const core::IClock& clock_;
  std::multimap<std::pair<core::SteadyTime, std::uint64_t>, Task> delayed_;
  std::uint64_t sequence_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::function<void(const std::string&)> onFailure_;
  std::thread thread_;
};

// One console user's share of a worker: what it posts runs on the worker in
// order with everything else until the lane is closed; then its tasks still
// waiting are skipped. Closing never waits: a task already running finishes.
class WorkerLane final : public ISerialWorker {
 public:
  explicit WorkerLane(ISerialWorker& worker) : worker_(worker) {}
  void post(Task task) override { worker_.post(guarded(std::move(task))); }
  void postAfter(std::chrono::milliseconds delay, Task task) override {
    worker_.postAfter(delay, guarded(std::move(task)));
  }
  // From any thread.
  void close() { *open_ = false; }

 private:
  Task guarded(Task task) const {
    return [open = open_, task = std::move(task)] {
      if (*open) task();
    };
  }

  ISerialWorker& worker_;
  std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace norv::daemon
