#pragma once

#include "settings/ICameraDevices.h"

namespace norv::platform {
class IVideoCaptureDevices;
}

namespace norv::screens {

// The system's cameras as the pane lists them; the first is the default one.
// Read from the system's own list, so the settings window loads no multimedia library.
class SystemCameraDevices final : public ICameraDevices {
 public:
  explicit SystemCameraDevices(platform::IVideoCaptureDevices& system);

  std::vector<CameraDevice> devices() override;
  std::optional<CameraDevice> defaultDevice() override;

 private:
  platform::IVideoCaptureDevices& system_;
};

}  // namespace norv::screens
