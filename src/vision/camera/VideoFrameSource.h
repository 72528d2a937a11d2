#pragma once

#include <functional>
#include <string>

#include "vision/VideoFrame.h"

namespace norv::vision {

// The camera itself: opens one device and hands every picture it captures to a sink,
// on whatever thread the system delivers it.
class IVideoFrameSource {
 public:
  using FrameSink = std::function<void(VideoFrame)>;
  virtual ~IVideoFrameSource() = default;

  // Opens the device with this id, or the default camera when the id is empty or
  // names no connected device, and starts capturing. Throws CameraError
  // (deviceNotAvailable when there is no camera at all) or CameraClientError
  // (the device cannot be opened for lack of permission).
  virtual void start(const std::string& deviceId, FrameSink sink) = 0;
  // Stops capturing; no frame reaches the sink once it returns.
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};

}  // namespace norv::vision
