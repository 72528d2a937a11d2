#pragma once

#include <string>
#include <vector>

namespace norv::ports {

struct VideoCaptureDevice {
  // The device node a camera source opens ("/dev/video0").
  std::string path;
  // The driver's name of the camera, for people.
  std::string name;
};

// The cameras the system offers, read afresh on every call, in device-number order.
class IVideoCaptureDevices {
 public:
  virtual ~IVideoCaptureDevices() = default;
  virtual std::vector<VideoCaptureDevice> list() = 0;
};

}  // namespace norv::ports
