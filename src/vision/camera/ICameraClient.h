#pragma once

#include "vision/FramePublisher.h"

namespace norv::breaks {

// What one user of the camera holds: start and stop it as if it were the only user.
class ICameraClient {
 public:
  virtual ~ICameraClient() = default;
  // Throws CameraClientError or CameraError; leaves this holder not running then.
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
  // Subscribers get every frame on the "video_capture_queue" worker.
  virtual FramePublisher& framePublisher() = 0;
};

}  // namespace norv::breaks
