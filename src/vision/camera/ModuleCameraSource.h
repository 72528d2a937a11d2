#pragma once

#include <memory>

#include "vision/camera/VideoFrameSource.h"
#include "vision/module/VisionLibrary.h"

namespace norv::vision {

// The system camera, from the vision module: the module is loaded when the camera first
// starts, and the capture pipeline is made at every start and freed at every stop, so that
// nothing of it is held between camera features. GUI thread.
class ModuleCameraSource final : public IVideoFrameSource {
 public:
  explicit ModuleCameraSource(VisionLibrary& library) : library_(library) {}
  ~ModuleCameraSource() override;

  // Throws CameraError(deviceNotAvailable) when the module cannot be loaded.
  void start(const std::string& deviceId, FrameSink sink) override;
  void stop() override;
  bool isRunning() const override { return source_ && source_->isRunning(); }

 private:
  VisionLibrary& library_;
  std::unique_ptr<IVideoFrameSource> source_;
};

}  // namespace norv::vision
