#include "vision/camera/CameraFormat.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace norv::vision {

namespace {

// What the pictures are for: the keypoint model's square, and at most VGA for the previews.
constexpr int kEnough = 256;
constexpr int kLargestWanted[] = {640, 480};
// Some cameras list 29.97 frames/s for 30.
constexpr double kCameraRate = 29;

double shapeOf(const CameraFormat& format) { return static_cast<double>(format.width) / format.height; }
long pixelsOf(const CameraFormat& format) { return static_cast<long>(format.width) * format.height; }

}  // namespace

std::optional<CameraFormat> chooseCameraFormat(const std::vector<CameraFormat>& formats) {
  std::vector<CameraFormat> usable;
  std::copy_if(formats.begin(), formats.end(), std::back_inserter(usable),
               [](const CameraFormat& f) { return f.width > 0 && f.height > 0; });
  if (usable.empty()) return std::nullopt;
  // The camera's own shape: that of its largest picture (the wider of two of one size).
  const auto largest = std::max_element(usable.begin(), usable.end(), [](const auto& a, const auto& b) {
    return std::tuple(pixelsOf(a), a.width) < std::tuple(pixelsOf(b), b.width);
  });
  const double shape = shapeOf(*largest);
  const auto rank = [shape](const CameraFormat& f) {
    const bool enough = f.width >= kEnough && f.height >= kEnough;
    const bool small = f.width <= kLargestWanted[0] && f.height <= kLargestWanted[1];
    const bool sameShape = std::abs(shapeOf(f) - shape) < 0.02;
    // Of the pictures large enough the smallest; of those too small the largest.
    const long size = enough ? -pixelsOf(f) : pixelsOf(f);
    return std::tuple(std::min(f.maxFrameRate, kCameraRate), enough, small, sameShape, size,
                      f.encoding == CameraFormat::Encoding::raw);
  };
  // The first of equals, in the device's order.
  return *std::max_element(usable.begin(), usable.end(),
                           [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

}  // namespace norv::vision
