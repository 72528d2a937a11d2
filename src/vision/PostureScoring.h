#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

#include "vision/IPostureClassifier.h"
#include "vision/KeypointModel.h"
#include "vision/OnnxModel.h"
#include "vision/PostureRules.h"

namespace norv::vision {

// A frame is scored only when an eye was seen with a score above 0.3 (facing the camera the
// rules want both).
bool eyesVisible(const Keypoints& keypoints);

// The 51 classifier inputs: x, y, score of each keypoint in order.
std::vector<float> flattenKeypoints(const Keypoints& keypoints);

// The posture classifier: "args_0" float [1, 51] -> "Identity" float with at least
// three values (slouching, head forward, posture). Not thread-safe.
class PostureClassifierModel final : public IPostureClassifier {
 public:
  explicit PostureClassifierModel(const std::filesystem::path& file);  // throws ModelLoadError
  Posture predict(const Keypoints& keypoints);                         // throws PredictionError
  std::optional<Posture> predict(const Keypoints& keypoints, double) override { return predict(keypoints); }

 private:
  cv::dnn::Net net_;
};

// The rules, with the trained classifier for side views where the folders hold one (throws
// ModelLoadError when it cannot be used).
std::unique_ptr<PostureRules> loadPostureClassifier(const ModelFolders& folders);

// Gate, then the classifier. None when the frame is skipped.
std::optional<Posture> scorePosture(const Keypoints& keypoints, IPostureClassifier& classifier,
                                    double frameAspect = 1.0);

}  // namespace norv::vision
