#pragma once

#include <optional>
#include <vector>

namespace norv::vision {

// One way a camera can send its pictures, as the device lists it.
struct CameraFormat {
  enum class Encoding {
    raw,         // pixels as they are (YUYV, NV12...): nothing to decode
    compressed,  // Motion-JPEG and the like: every frame sent is decoded
  };
  int width = 0;
  int height = 0;
  Encoding encoding = Encoding::raw;
  double maxFrameRate = 0;
  friend bool operator==(const CameraFormat&, const CameraFormat&) = default;
};

// The format the pipelines ask the camera for: the keypoint model reads a 256 x 256 copy and
// a preview shows at most 480 x 360, so a larger picture is sent, decoded and shrunk for
// nothing. Among the formats that keep the camera's frame rate (an exercise counts at it), the
// smallest at least 256 pixels each way, in the shape of the camera's largest picture where
// one is (a smaller picture of another shape is often a crop, which moves the user in it), raw
// before compressed. None when the list is empty: the back end then chooses.
std::optional<CameraFormat> chooseCameraFormat(const std::vector<CameraFormat>& formats);

}  // namespace norv::vision
