/*
 * Runs a worker thread that takes the single pending frame and delivers it outside the lock. put
 * overwrites a frame not yet taken and counts it as dropped. drain waits on a second condition
 * variable until the slot is empty and the worker is idle.
 */
#include "vision/LatestFrameQueue.h"

#include <pthread.h>

namespace norv::vision {

LatestFrameQueue::LatestFrameQueue(std::string label, std::function<void(const VideoFrame&)> deliver)
    : label_(std::move(label)), deliver_(std::move(deliver)) {
  worker_ = std::thread([this] { run(); });
  // Thread names are cut to 15 characters by the kernel.
  pthread_setname_np(worker_.native_handle(), label_.substr(0, 15).c_str());
}

LatestFrameQueue::~LatestFrameQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void LatestFrameQueue::put(VideoFrame frame) {
  {
    std::lock_guard lock(mutex_);
    if (pending_) ++dropped_;
    pending_ = std::move(frame);
  }
  wake_.notify_one();
}

void LatestFrameQueue::drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (!pending_ && !delivering_) || stopping_; });
}

std::uint64_t LatestFrameQueue::droppedFrames() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void LatestFrameQueue::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
    // Stopping ends the loop even with a frame pending, and that frame is never delivered.
    if (stopping_) break;
    VideoFrame frame = std::move(*pending_);
    pending_.reset();
    delivering_ = true;
    lock.unlock();
    deliver_(frame);
    // The frame's pixels are released before the lock is taken again.
    frame = {};
    lock.lock();
    delivering_ = false;
    if (!pending_) idle_.notify_all();
  }
  // Wakes any drain still waiting, since its wait also ends on stopping.
  idle_.notify_all();
}

}  // namespace norv::vision
