#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

#include "breaks/vision/IPostureClassifier.h"
#include "breaks/vision/KeypointModel.h"
#include "breaks/vision/OnnxModel.h"

namespace norv::breaks {

// A frame is scored only when both eyes were seen with a score above 0.3.
bool eyesVisible(const Keypoints& keypoints);

// With the shoulders more than a tenth of the image apart, the nose height decides:
// a nose below 0.6 of the image height is poor posture. None: the classifier decides.
std::optional<Posture> noseRule(const Keypoints& keypoints);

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

// The trained classifier where the folders hold one (throws ModelLoadError when it cannot be
// used), else the rules.
std::unique_ptr<IPostureClassifier> loadPostureClassifier(const ModelFolders& folders);

// Gate, then the nose rule or the classifier. None when the frame is skipped.
std::optional<Posture> scorePosture(const Keypoints& keypoints, IPostureClassifier& classifier,
                                    double frameAspect = 1.0);

}  // namespace norv::breaks
