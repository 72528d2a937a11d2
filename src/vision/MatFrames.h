#pragma once

#include <memory>

#include <opencv2/core/mat.hpp>

#include "vision/VideoFrame.h"

namespace norv::vision {

// A picture as the frame carries it; `image` is 8-bit BGR (CV_8UC3) or empty. Shares the pixels.
inline BgrImage bgrImageOf(const cv::Mat& image) {
  if (image.empty()) return {};
  CV_Assert(image.type() == CV_8UC3);
  auto owner = std::make_shared<const cv::Mat>(image);
  return BgrImage{image.cols, image.rows, image.step[0], owner->data, owner};
}

inline VideoFrame frameOf(const cv::Mat& image) { return VideoFrame(bgrImageOf(image)); }

// The frame's picture as a matrix over its pixels, without copying: valid while the frame lives.
inline cv::Mat matOf(const VideoFrame& frame) {
  const BgrImage& image = frame.image();
  if (image.empty()) return {};
  return cv::Mat(image.height, image.width, CV_8UC3, const_cast<std::uint8_t*>(image.data), image.stride);
}

}  // namespace norv::vision
