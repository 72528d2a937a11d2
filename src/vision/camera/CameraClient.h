#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "core/usecases/SettingsUseCases.h"
#include "vision/FramePublisher.h"
#include "vision/LatestFrameQueue.h"
#include "vision/camera/VideoFrameSource.h"

namespace norv::vision {

class CameraClient;

// One capture session shared by several holders (`CameraClient`s): the camera runs
// while at least one holder has started it, so one holder's stop never ends the
// frames of another. Frames go through a one-slot mailbox to the worker
// "video_capture_queue", which hands the newest one to the subscribers.
class SharedCamera {
 public:
  static constexpr char kVideoCaptureQueueLabel[] = "video_capture_queue";

  SharedCamera(IVideoFrameSource& source, core::ILoadSettingsUseCase& loadSettings);
  ~SharedCamera();
  SharedCamera(const SharedCamera&) = delete;
  SharedCamera& operator=(const SharedCamera&) = delete;

  FramePublisher& framePublisher() { return publisher_; }
  bool isCapturing() const { return source_.isRunning(); }
  // Waits until every captured frame has reached the subscribers (tests, shutdown).
  void drain() { queue_.drain(); }
  std::uint64_t droppedFrames() const { return queue_.droppedFrames(); }

 private:
  friend class CameraClient;
  void start(const CameraClient* holder);
  void stop(const CameraClient* holder);
  bool isRunning(const CameraClient* holder) const;

  IVideoFrameSource& source_;
  core::ILoadSettingsUseCase& loadSettings_;
  FramePublisher publisher_;
  LatestFrameQueue queue_;
  std::set<const CameraClient*> running_;
};

// What one user of the camera holds: start and stop it as if it were the only user.
class CameraClient final {
 public:
  explicit CameraClient(SharedCamera& camera) : camera_(camera) {}
  ~CameraClient() { camera_.stop(this); }
  CameraClient(const CameraClient&) = delete;
  CameraClient& operator=(const CameraClient&) = delete;

  // Throws CameraClientError or CameraError; leaves this holder not running then.
  void start() { camera_.start(this); }
  void stop() { camera_.stop(this); }
  bool isRunning() const { return camera_.isRunning(this); }
  // Subscribers get every frame on the "video_capture_queue" worker.
  FramePublisher& framePublisher() { return camera_.framePublisher(); }

 private:
  SharedCamera& camera_;
};

}  // namespace norv::vision
