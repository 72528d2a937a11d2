/*
 * Gates a frame on a seen eye, then hands its keypoints to a classifier. The trained model
 * flattens the keypoints into one row of x, y, score triples, runs the ONNX net through OpenCV and
 * reads the first three outputs as slouching, head forward and posture. loadPostureClassifier
 * always returns the rules, and gives them the model as side classifier only when the folders hold
 * it.
 */
#include "vision/PostureScoring.h"

#include <cmath>

#include "vision/OnnxModel.h"
#include "vision/PostureRules.h"

namespace norv::vision {

// Either eye alone suffices: left at 0.31 with right at 0 passes, while exactly 0.3 on both fails.
bool eyesVisible(const Keypoints& keypoints) {
  return keypoints[kLeftEye].score > 0.3f || keypoints[kRightEye].score > 0.3f;
}

std::vector<float> flattenKeypoints(const Keypoints& keypoints) {
  std::vector<float> values;
  values.reserve(kKeypointCount * 3);
  for (const auto& k : keypoints) values.insert(values.end(), {k.x, k.y, k.score});
  return values;
}

PostureClassifierModel::PostureClassifierModel(const std::filesystem::path& file) {
  requireInterface(readOnnxModelInfo(file), file, "args_0", "Identity");
  net_ = loadOnnxNet(file);
}

Posture PostureClassifierModel::predict(const Keypoints& keypoints) {
  auto values = flattenKeypoints(keypoints);
  // The matrix wraps the vector's buffer without copying, so `values` must stay alive until
  // forward returns, as it does here.
  cv::Mat input(1, static_cast<int>(values.size()), CV_32F, values.data());
  cv::Mat output;
  try {
    net_.setInput(input, "args_0");
    output = net_.forward("Identity");
  } catch (const cv::Exception& error) {
    // OpenCV failures become PredictionError, so callers catch a single error type for a failed
    // frame.
    throw PredictionError("The posture classifier failed: " + error.err);
  }
  // Fewer than three values cannot be read as scores: the frame fails like a prediction error.
  if (output.type() != CV_32F || output.total() < 3 || !output.isContinuous())
    throw PredictionError("The posture classifier gave fewer than three scores.");
  // The type and continuity checks above let the output be read as a flat float array.
  const float* scores = output.ptr<float>();
  return Posture{scores[0], scores[1], scores[2]};
}

std::unique_ptr<PostureRules> loadPostureClassifier(const ModelFolders& folders) {
  if (folders.has(kPostureClassifierName))
    return std::make_unique<PostureRules>(
        std::make_unique<PostureClassifierModel>(folders.file(kPostureClassifierName)));
  return std::make_unique<PostureRules>();
}

std::optional<Posture> scorePosture(const Keypoints& keypoints, IPostureClassifier& classifier, double frameAspect) {
  // Without an eye the classifier is never called, so its smoothing and calibration state stay as
  // the last scored frame left them.
  if (!eyesVisible(keypoints)) return std::nullopt;
  return classifier.predict(keypoints, frameAspect);
}

}  // namespace norv::vision
