#pragma once

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FakeLoadSettings.h"
#include "vision/camera/VideoFrameSource.h"

namespace norv::test {

// A camera that captures what the test hands it.
class FakeVideoFrameSource final : public vision::IVideoFrameSource {
 public:
  // Thrown by the next start instead of starting, when set.
  std::function<void()> failNextStart;
  std::vector<std::string> startedWith;  // the device id of every start
  int stops = 0;

  void start(const std::string& deviceId, FrameSink sink) override {
    if (failNextStart) {
      auto fail = std::move(failNextStart);
      failNextStart = nullptr;
      fail();
    }
    startedWith.push_back(deviceId);
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
  }
  void stop() override {
    ++stops;
    std::lock_guard lock(mutex_);
    sink_ = nullptr;
  }
  bool isRunning() const override {
    std::lock_guard lock(mutex_);
    return sink_ != nullptr;
  }
  // "Captures" a frame: dropped while stopped, like a real camera's.
  void capture(vision::VideoFrame frame) {
    std::lock_guard lock(mutex_);
    if (sink_) sink_(std::move(frame));
  }
  // Simulates the device going away while running.
  void lose() {
    std::lock_guard lock(mutex_);
    sink_ = nullptr;
  }

 private:
  mutable std::mutex mutex_;
  FrameSink sink_;
};

}  // namespace norv::test
