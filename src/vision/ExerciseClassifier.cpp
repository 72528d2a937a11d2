/*
 * Loads an ONNX exercise model and checks that its first input is a window × 3 × 18 tensor and
 * that every metadata label names a known Label. It then runs the model on windows of poses,
 * keeping the most probable label only if it reaches the minimum confidence. The store builds one
 * classifier on the first request and falls back to the rule-based classifier when no trained file
 * is present. Any failure is reported once, through the handler or the log, and then remembered as
 * no classifier.
 */
#include "vision/ExerciseClassifier.h"

#include <nlohmann/json.hpp>

#include "core/logging/Logging.h"
#include "vision/ExerciseRules.h"
#include "vision/KeypointModel.h"

namespace norv::vision {

namespace {

// The shared prefix of every initialisation error, so that the alert and the log read alike.
constexpr char kFailedToInitialize[] = "Exercise Classifier failed to initialize.";

// Errors about a model's form carry unavailable = false, so the store logs them instead of passing
// them to the handler.
ExerciseModelError unusable(const std::string& message) { return ExerciseModelError(message, false); }

std::vector<std::string> labelsFromMetadata(const OnnxModelInfo& info) {
  const auto entry = info.metadata.find("labels");
  if (entry == info.metadata.end()) throw unusable(std::string(kFailedToInitialize) + " It lists no labels.");
  // Parsing without exceptions turns malformed JSON into a discarded value, which is not an array
  // and so takes the error below.
  const auto list = nlohmann::json::parse(entry->second, nullptr, false);
  if (!list.is_array() || list.empty())
    throw unusable(std::string(kFailedToInitialize) + " Its labels are not a list of texts.");
  std::vector<std::string> labels;
  for (const auto& label : list) {
    if (!label.is_string()) throw unusable(std::string(kFailedToInitialize) + " Its labels are not a list of texts.");
    labels.push_back(label.get<std::string>());
    // Called only for its throw: a label that names no Label rejects the whole model here.
    ExerciseClassifier::labelFromModelLabel(labels.back());
  }
  return labels;
}

}  // namespace

std::string_view ExerciseClassifier::rawValue(Label label) {
  switch (label) {
    case Label::lunges:
      return "Lunges";
    case Label::burpees:
      return "Burpees";
    case Label::jumpingJacks:
      return "Jumping Jacks";
    case Label::otherAction:
      break;
  }
  return "Other Action";
}

// A linear match against each label's display text; the match is exact and case-sensitive.
ExerciseClassifier::Label ExerciseClassifier::labelFromModelLabel(const std::string& text) {
  for (auto label : {Label::lunges, Label::burpees, Label::jumpingJacks, Label::otherAction})
    if (rawValue(label) == text) return label;
  throw unusable("Add the `" + text + "` label to the `norv::breaks::ExerciseClassifier::Label` type.");
}

int ExerciseClassifier::windowSizeFromModel(const OnnxModelInfo& info) {
  if (info.inputs.empty()) throw unusable("The model must have at least 1 input.");
  const auto& input = info.inputs.front();
  if (!input.isTensor) throw unusable("The model's input must be an `MLMultiArray`.");
  if (!input.shape) throw unusable("The multiarray input must have a constraint.");
  if (input.shape->size() != 3) throw unusable("The model's input multiarray must be 3 dimensions.");
  // For a declared shape of [60, 3, 18] the window is 60 frames; [30, 3, 18] fails the stride
  // check below.
  const auto window = (*input.shape)[0];
  if ((*input.shape)[1] != 3 || (*input.shape)[2] != 18)
    throw unusable("The model's input multiarray must be window length x 3 x 18.");
  // A full window must hold the frames dropped from its front at every stride.
  if (window < kWindowStride)
    throw unusable("The model's window of " + std::to_string(window) + " frames is shorter than the stride of " +
                   std::to_string(kWindowStride) + " frames.");
  return static_cast<int>(window);
}

ExerciseClassifier::ExerciseClassifier(const std::filesystem::path& file) {
  OnnxModelInfo info;
  try {
    info = readOnnxModelInfo(file);
  } catch (const ModelLoadError& error) {
    throw ExerciseModelError(std::string(kFailedToInitialize) + " " + error.what(), true);
  }
  // The window and the labels are checked before the network is loaded, so a model of the wrong
  // form fails without the cost of building the net.
  windowSize_ = windowSizeFromModel(info);
  labels_ = labelsFromMetadata(info);
  try {
    net_ = loadOnnxNet(file);
  } catch (const ModelLoadError& error) {
    throw ExerciseModelError(std::string(kFailedToInitialize) + " " + error.what(), true);
  }
}

ActionPrediction ExerciseClassifier::classifyWindow(const cv::Mat& window) {
  cv::Mat probabilities;
  {
    // Only setInput and forward touch the shared net, so the lock covers just them; the checks on
    // the local result run unlocked.
    std::lock_guard lock(mutex_);
    try {
      net_.setInput(window);
      probabilities = net_.forward("labelProbabilities");
    } catch (const cv::Exception& error) {
      throw PredictionError("Exercise Classifier prediction error: " + error.err);
    }
  }
  // The output must hold exactly one float per metadata label; otherwise the indices below would
  // not match labels_.
  if (probabilities.type() != CV_32F || probabilities.total() != labels_.size())
    throw PredictionError("Exercise Classifier prediction error: " + std::to_string(probabilities.total()) +
                          " probabilities for " + std::to_string(labels_.size()) + " labels.");
  const float* values = probabilities.ptr<float>();
  // max_element keeps the first of equal maxima, so ties go to the label listed earliest.
  const auto best = std::max_element(values, values + labels_.size()) - values;
  const double confidence = values[best];
  // With probabilities 0.5, 0.3 and 0.2, the best is 0.5, which is under 0.6, so the result is Low
  // Confidence rather than a label.
  if (confidence < kMinimumConfidence) return ActionPrediction::lowConfidence();
  return ActionPrediction{labels_[static_cast<std::size_t>(best)], confidence};
}

ExerciseClassifierStore::ExerciseClassifierStore(ModelFolders modelsFolder, UnavailableHandler onUnavailable)
    : modelsFolder_(std::move(modelsFolder)), onUnavailable_(std::move(onUnavailable)) {}

std::shared_ptr<IExerciseClassifier> ExerciseClassifierStore::classifier() {
  // A failure inside the lambda still completes call_once, so classifier_ stays empty and later
  // calls return null without reporting again.
  std::call_once(once_, [this] {
    if (!modelsFolder_.has(kKeypointModelName)) {
      const std::string message = std::string(kFailedToInitialize) + " The keypoint model " +
                                  modelsFolder_.file(kKeypointModelName).string() + " is missing.";
      if (onUnavailable_) onUnavailable_(message);
      return;
    }
    if (!modelsFolder_.has(kExerciseClassifierName)) {
      // With the keypoint model present but no trained classifier, the hand-written rules stand
      // in.
      classifier_ = std::make_shared<ExerciseRules>();
      return;
    }
    try {
      classifier_ = std::make_shared<ExerciseClassifier>(modelsFolder_.file(kExerciseClassifierName));
    } catch (const ExerciseModelError& error) {
      // One line: a missing file goes to the handler, which tells the user and logs it.
      if (error.unavailable() && onUnavailable_)
        onUnavailable_(error.what());
      else
        qCCritical(lcNorvExercise, "Exercise breaks are off: %s", error.what());
    }
  });
  return classifier_;
}

}  // namespace norv::vision
