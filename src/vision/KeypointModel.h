#pragma once

#include <filesystem>
#include <stdexcept>

#include <opencv2/core/mat.hpp>
#include <opencv2/dnn/dnn.hpp>

#include "vision/Keypoints.h"

namespace norv::vision {

// A frame the model could not score (a failed prediction or an output of another form).
class PredictionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The single-person keypoint model: "input" int32 [1, 256, 256, 3] RGB 0..255 ->
// "Identity" float [1, 1, 17, 3] as (y, x, score). Not thread-safe: one caller at a time.
class KeypointModel {
 public:
  static constexpr int kMoveNetImageWidth = 256;
  static constexpr int kMoveNetImageHeight = 256;

  // Throws ModelLoadError.
  explicit KeypointModel(const std::filesystem::path& file);

  // The frame is stretched to the model's square (the aspect ratio is not kept).
  // Throws PredictionError.
  Keypoints predict(const cv::Mat& bgrFrame);

  // The model's input tensor for a frame, as predict builds it (RGB, NHWC, 0..255).
  const cv::Mat& prepareInput(const cv::Mat& bgrFrame);
  // The mean of the last frame's pixels (0..255), from the 256 x 256 copy the model read.
  double inputBrightness() const;

 private:
  cv::dnn::Net net_;
  // Reused for every frame.
  cv::Mat resized_;
  cv::Mat rgb_;
  cv::Mat tensor_;
};

}  // namespace norv::vision
