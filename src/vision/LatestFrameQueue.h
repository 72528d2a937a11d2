#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "vision/VideoFrame.h"

namespace norv::vision {

// A one-slot mailbox served by one worker thread: `put` replaces a frame the worker
// has not taken yet (the newest frame wins, so a slow consumer sees fewer frames
// instead of a growing queue), and the worker hands each frame it takes to `deliver`.
class LatestFrameQueue {
 public:
  LatestFrameQueue(std::string label, std::function<void(const VideoFrame&)> deliver);
  ~LatestFrameQueue();  // stops and joins the worker; a pending frame is dropped
  LatestFrameQueue(const LatestFrameQueue&) = delete;
  LatestFrameQueue& operator=(const LatestFrameQueue&) = delete;

  void put(VideoFrame frame);
  // Waits until every frame put so far has been delivered or dropped.
  void drain();
  std::uint64_t droppedFrames() const;
  const std::string& label() const { return label_; }

 private:
  void run();

  const std::string label_;
  const std::function<void(const VideoFrame&)> deliver_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<VideoFrame> pending_;
  bool delivering_ = false;
  bool stopping_ = false;
  std::uint64_t dropped_ = 0;
  std::thread worker_;
};

}  // namespace norv::vision
