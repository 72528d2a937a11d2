/*
 * Runs tasks one at a time on its own thread, in posting order. Delayed tasks move into the ready
 * queue once the steady clock reaches their due time. One mutex guards both queues and the busy
 * and stopping flags; wake_ rouses the thread for new work, and idle_ tells waiters the queue has
 * drained. Once stopping begins, new posts are dropped and queued tasks are discarded.
 */
#include "daemon/support/SerialWorker.h"

#include <exception>
#include <utility>

namespace norv::daemon {

SerialWorker::SerialWorker(const core::IClock& clock, std::function<void(const std::string&)> onFailure)
    : clock_(clock), onFailure_(std::move(onFailure)), thread_([this] { run(); }) {}

SerialWorker::~SerialWorker() { stop(); }

void SerialWorker::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    ready_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SerialWorker::postAfter(std::chrono::milliseconds delay, Task task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // The sequence number breaks ties, so delayed tasks due at the same time run in the order they
    // were posted.
    delayed_.emplace(std::make_pair(clock_.steadyNow() + delay, sequence_++), std::move(task));
  }
  wake_.notify_one();
}

void SerialWorker::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (ready_.empty() && !busy_); });
}

auto SerialWorker::takeQueued()
    -> std::pair<std::deque<Task>, std::multimap<std::pair<core::SteadyTime, std::uint64_t>, Task>> {
  stopping_ = true;
  return {std::exchange(ready_, {}), std::exchange(delayed_, {})};
}

void SerialWorker::stop() {
  {
    std::unique_lock lock(mutex_);
    auto dropped = takeQueued();
    // The dropped tasks are destroyed after the lock is released, so their captures' destructors
    // never run under the mutex.
    lock.unlock();
  }
  wake_.notify_all();
  idle_.notify_all();
  // When called from the worker thread itself, it returns without joining, since a thread cannot
  // join itself.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool SerialWorker::stopUnlessBusy(std::chrono::milliseconds grace) {
  bool busy = false;
  {
    std::unique_lock lock(mutex_);
    auto dropped = takeQueued();
    lock.unlock();
    dropped = {};
    wake_.notify_all();
    lock.lock();
    // Ends once the running task has: the queue is empty now.
    busy = !idle_.wait_for(lock, grace, [this] { return !busy_; });
  }
  idle_.notify_all();
  if (busy) return false;
  stop();
  return true;
}

void SerialWorker::letGo() {
  if (thread_.joinable()) thread_.detach();
}

bool SerialWorker::isCurrentThread() const { return thread_.get_id() == std::this_thread::get_id(); }

void SerialWorker::runTask(Task& task) {
  try {
    task();
  } catch (const std::exception& error) {
    if (onFailure_) onFailure_(error.what());
  } catch (...) {
    if (onFailure_) onFailure_("unknown exception");
  }
}

void SerialWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return;
    const auto now = clock_.steadyNow();
    while (!delayed_.empty() && delayed_.begin()->first.first <= now) {
      ready_.push_back(std::move(delayed_.begin()->second));
      delayed_.erase(delayed_.begin());
    }
    if (!ready_.empty()) {
      Task task = std::move(ready_.front());
      ready_.pop_front();
      busy_ = true;
      lock.unlock();
      runTask(task);
      task = nullptr;  // destroy captures outside the lock as well
      lock.lock();
      busy_ = false;
      if (ready_.empty()) idle_.notify_all();
      continue;
    }
    idle_.notify_all();
    if (delayed_.empty())
      wake_.wait(lock);
    else
      wake_.wait_for(lock, delayed_.begin()->first.first - now);
  }
}

}  // namespace norv::daemon
