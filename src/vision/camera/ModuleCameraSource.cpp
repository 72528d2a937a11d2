/*
 * Loads the module on the first start and makes a capture pipeline only when none is held. On stop
 * it halts that pipeline and frees it, so each start after a stop builds a new one.
 */
#include "vision/camera/ModuleCameraSource.h"

#include "vision/camera/CameraErrors.h"

namespace norv::vision {

ModuleCameraSource::~ModuleCameraSource() {
  if (source_) source_->stop();
}

void ModuleCameraSource::start(const std::string& deviceId, FrameSink sink) {
  if (!source_) {
    IVisionModule* module = library_.module();
    if (!module) throw CameraError(CameraError::Code::deviceNotAvailable);
    source_ = module->makeCameraSource();
  }
  source_->start(deviceId, std::move(sink));
}

void ModuleCameraSource::stop() {
  if (!source_) return;
  source_->stop();
  source_.reset();
}

}  // namespace norv::vision
