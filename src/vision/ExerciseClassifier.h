#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

#include "vision/ExercisePrediction.h"
#include "vision/OnnxModel.h"

namespace norv::vision {

// An exercise model the chain cannot use. `unavailable()` tells a missing or
// unreadable file (exercise breaks fall back to a normal break) from a model that is
// there but of a form the chain cannot use.
class ExerciseModelError : public ModelLoadError {
 public:
  ExerciseModelError(const std::string& message, bool unavailable)
      : ModelLoadError(message), unavailable_(unavailable) {}
  bool unavailable() const { return unavailable_; }

 private:
  bool unavailable_;
};

// Names the exercise of a window of poses. Safe to share between chains.
class IExerciseClassifier {
 public:
  static constexpr int kWindowStride = 40;
  static constexpr double kMinimumConfidence = 0.6;
  virtual ~IExerciseClassifier() = default;
  // W, the frames of a window: at least kWindowStride.
  virtual int windowSize() const = 0;
  // `window` is [W, 3, 18] float: per frame the rows x, y, confidence of the 18 joints.
  // Throws PredictionError.
  virtual ActionPrediction classifyWindow(const cv::Mat& window) = 0;
};

// The exercise classifier: "poses" float [W, 3, 18] -> "labelProbabilities" float
// [1, N], in the order of the JSON label list under the metadata key "labels"; the
// label is the most probable one. W, the window, is the input's declared first
// dimension. Safe to share between chains (predictions are serialised).
class ExerciseClassifier final : public IExerciseClassifier {
 public:
  enum class Label { lunges, burpees, jumpingJacks, otherAction };

  // Throws ExerciseModelError with the message to log.
  explicit ExerciseClassifier(const std::filesystem::path& file);

  int windowSize() const override { return windowSize_; }
  // The window size the file declares; throws ExerciseModelError.
  static int windowSizeFromModel(const OnnxModelInfo& info);
  // Throws ExerciseModelError for a text that is no Label.
  static Label labelFromModelLabel(const std::string& text);
  static std::string_view rawValue(Label label);

  // Throws PredictionError ("Exercise Classifier prediction error: ...").
  ActionPrediction classifyWindow(const cv::Mat& window) override;

 private:
  cv::dnn::Net net_;
  std::vector<std::string> labels_;
  int windowSize_ = 0;
  std::mutex mutex_;
};

// Loads the exercise classifier once for the whole app (the rules where the folders hold no
// trained one) and remembers a failure: a missing keypoint model or an unreadable classifier
// goes once to `onUnavailable` (which shows the alert and logs it), any other problem is
// logged once; never at every break.
class ExerciseClassifierStore {
 public:
  using UnavailableHandler = std::function<void(const std::string& message)>;
  ExerciseClassifierStore(ModelFolders modelsFolder, UnavailableHandler onUnavailable);

  // None when the model cannot be used; exercise breaks then fall back to normal ones.
  std::shared_ptr<IExerciseClassifier> classifier();
  const ModelFolders& modelsFolder() const { return modelsFolder_; }

 private:
  ModelFolders modelsFolder_;
  UnavailableHandler onUnavailable_;
  std::once_flag once_;
  std::shared_ptr<IExerciseClassifier> classifier_;
};

}  // namespace norv::vision
