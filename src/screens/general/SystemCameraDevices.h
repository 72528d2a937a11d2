#pragma once

#include "screens/general/ICameraDevices.h"

namespace norv::screens {

// The video inputs the desktop's multimedia back end lists, in its order.
class SystemCameraDevices final : public ICameraDevices {
 public:
  std::vector<CameraDevice> devices() override;
  std::optional<CameraDevice> defaultDevice() override;
};

}  // namespace norv::screens
