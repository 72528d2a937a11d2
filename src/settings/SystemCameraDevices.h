#pragma once

#include "settings/ICameraDevices.h"

namespace norv::ports {
class IVideoCaptureDevices;
}  // namespace norv::ports

namespace norv::settings {

// The system's cameras as the pane lists them; the first is the default one.
// Read from the system's own list, so the settings window loads no multimedia library.
class SystemCameraDevices final : public ICameraDevices {
 public:
  explicit SystemCameraDevices(ports::IVideoCaptureDevices& system);

  std::vector<CameraDevice> devices() override;
  std::optional<CameraDevice> defaultDevice() override;

 private:
  ports::IVideoCaptureDevices& system_;
};

}  // namespace norv::settings
