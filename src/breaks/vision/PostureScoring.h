#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

#include "breaks/vision/KeypointModel.h"

namespace norv::breaks {

// The three scores of one frame; 1 is good posture, 0 poor.
struct Posture {
  float slouchingScore = 0;
  float headForwardScore = 0;
  float postureScore = 0;
  friend bool operator==(const Posture&, const Posture&) = default;
};

// A frame is scored only when both eyes were seen with a score above 0.3.
bool eyesVisible(const Keypoints& keypoints);

// With the shoulders more than a tenth of the image apart, the nose height decides:
// a nose below 0.6 of the image height is poor posture. None: the classifier decides.
std::optional<Posture> noseRule(const Keypoints& keypoints);

// The 51 classifier inputs: x, y, score of each keypoint in order.
std::vector<float> flattenKeypoints(const Keypoints& keypoints);

// The posture classifier: "args_0" float [1, 51] -> "Identity" float with at least
// three values (slouching, head forward, posture). Not thread-safe.
class PostureClassifierModel {
 public:
  explicit PostureClassifierModel(const std::filesystem::path& file);  // throws ModelLoadError
  Posture predict(const Keypoints& keypoints);                         // throws PredictionError

 private:
  cv::dnn::Net net_;
};

// Gate, then the nose rule or the classifier. None when the frame is skipped.
std::optional<Posture> scorePosture(const Keypoints& keypoints, PostureClassifierModel& classifier);

}  // namespace norv::breaks
