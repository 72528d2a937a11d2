#include "breaks/camera/ModuleCameraSource.h"

#include <malloc.h>

#include "breaks/camera/CameraErrors.h"

namespace norv::breaks {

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
  // The pipeline's buffers go back to the system, not only to the allocator.
  ::malloc_trim(0);
}

}  // namespace norv::breaks
