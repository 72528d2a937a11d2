/*
 * Tests the exercise classifier and the store that supplies it. They check that the window length
 * and labels come from the model file, and that probabilities map to labels either side of the
 * minimum confidence. They also check that unusable models raise ExerciseModelError with a flag
 * saying whether the file was usable at all, and that the store falls back to ExerciseRules or
 * alerts only when the classifier file itself cannot be read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VisionFixtures.h"
#include "vision/ExerciseClassifier.h"
#include "vision/ExerciseRules.h"
#include "vision/KeypointModel.h"

namespace norv::vision {
namespace {

using test::generatedModels;

// The generated classifier gives softmax(10 * mean x of joints 0..3): this is the x
// that gives `joint` the probability `p` with the three others at zero.
float xForProbability(double p) { return static_cast<float>(std::log(3 * p / (1 - p)) / 10); }

// Builds a zeroed window of `size` frames by 3 rows by 18 joints, and puts `x` in row 0 of one
// joint in every frame, so only that joint's logit moves.
cv::Mat windowWith(int size, int joint, float x) {
  cv::Mat window(std::vector<int>{size, 3, 18}, CV_32F, cv::Scalar(0));
  for (int t = 0; t < size; ++t) window.at<float>(t, 0, joint) = x;
  return window;
}

// The window length is read from the model's declared input, so the same class gives 60 or 45
// frames depending on which file is loaded.
TEST(ExerciseClassifierTest, WindowAndLabelsComeFromTheModelFile) {
  ExerciseClassifier classifier(modelFile(generatedModels(), kExerciseClassifierName));
  EXPECT_EQ(classifier.windowSize(), 60);
  ExerciseClassifier longer(modelFile(generatedModels() / "window45", kExerciseClassifierName));
  EXPECT_EQ(longer.windowSize(), 45);
}

// At probability 0.601 the logit is ln(3·0.601/0.399) ≈ 1.508, and softmax gives
// e^1.508/(e^1.508+3) ≈ 0.601, just over the threshold. At 0.599 it lands just under, and the
// result is Low Confidence.
TEST(ExerciseClassifierTest, PredictionsJustAboveAndBelowTheMinimumConfidence) {
  ExerciseClassifier classifier(modelFile(generatedModels(), kExerciseClassifierName));
  struct Case {
    int joint;
    double probability;
    const char* label;
  } cases[] = {
      {0, 0.601, "Lunges"},       {0, 0.599, "Low Confidence"}, {1, 0.75, "Burpees"},
      {2, 0.61, "Jumping Jacks"}, {3, 0.9, "Other Action"},     {2, 0.3, "Low Confidence"},
  };
  for (const auto& c : cases) {
    const auto prediction = classifier.classifyWindow(windowWith(60, c.joint, xForProbability(c.probability)));
    EXPECT_EQ(prediction.label, c.label) << c.joint << " at " << c.probability;
    // Low Confidence carries no confidence value; every other label carries the winning
    // probability, to within 1e-4.
    if (prediction.label == ActionPrediction::kLowConfidence) {
      EXPECT_FALSE(prediction.confidence);
    } else {
      ASSERT_TRUE(prediction.confidence);
      EXPECT_NEAR(*prediction.confidence, c.probability, 1e-4);
    }
  }
}

// Absent and corrupt files count as unavailable; a file that loads but has the wrong window, rank
// or labels does not.
TEST(ExerciseClassifierTest, UnusableModelsSayWhyAndWhetherTheFileIsThere) {
  const auto& models = generatedModels();
  struct Case {
    std::filesystem::path folder;
    std::string message;
    bool unavailable;
  } cases[] = {
      {models / "absent", "Exercise Classifier failed to initialize.", true},
      {models / "corrupt", "Exercise Classifier failed to initialize.", true},
      {models / "window30", "The model's window of 30 frames is shorter than the stride of 40 frames.", false},
      {models / "two-dimensional", "The model's input multiarray must be 3 dimensions.", false},
      {models / "unknown-label", "Add the `Squats` label to the `norv::breaks::ExerciseClassifier::Label` type.",
       false},
  };
  for (const auto& c : cases) {
    try {
      ExerciseClassifier classifier(modelFile(c.folder, kExerciseClassifierName));
      ADD_FAILURE() << "loaded " << c.folder;
    } catch (const ExerciseModelError& error) {
      // rfind with position 0 only succeeds when the message starts with the expected text, so any
      // detail after that prefix may vary.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
      EXPECT_EQ(error.unavailable(), c.unavailable) << c.folder;
    }
  }
}

// Each case breaks one rule about the declared input. A valid rank-3 shape {40, 3, 18} gives a
// window of 40, its leading dimension.
TEST(ExerciseClassifierTest, DeclaredInputsTheChainCannotUse) {
  const auto info = [](std::vector<OnnxValueInfo> inputs) { return OnnxModelInfo{std::move(inputs), {}, {}}; };
  using Shape = std::vector<std::int64_t>;
  struct Case {
    OnnxModelInfo model;
    std::string message;
  } cases[] = {
      {info({}), "The model must have at least 1 input."},
      {info({{"poses", false, std::nullopt}}), "The model's input must be an `MLMultiArray`."},
      {info({{"poses", true, std::nullopt}}), "The multiarray input must have a constraint."},
      {info({{"poses", true, Shape{1, 60, 3, 18}}}), "The model's input multiarray must be 3 dimensions."},
      {info({{"poses", true, Shape{-1, 3, 18}}}), "The model's window of -1 frames"},
  };
  for (const auto& c : cases) {
    try {
      ExerciseClassifier::windowSizeFromModel(c.model);
      ADD_FAILURE() << c.message;
    } catch (const ExerciseModelError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
  EXPECT_EQ(ExerciseClassifier::windowSizeFromModel(info({{"poses", true, Shape{40, 3, 18}}})), 40);
}

// A model whose output count does not match the label list fails when classifying, not when
// loading, and the error carries the prediction-error prefix.
TEST(ExerciseClassifierTest, AWrongNumberOfProbabilitiesIsAPredictionError) {
  ExerciseClassifier classifier(modelFile(generatedModels() / "three-outputs", kExerciseClassifierName));
  try {
    classifier.classifyWindow(windowWith(60, 0, 0.5f));
    ADD_FAILURE();
  } catch (const PredictionError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Exercise Classifier prediction error: ", 0), 0u);
  }
}

// Asking the store twice gives null both times but raises the alert only once.
TEST(ExerciseClassifierStoreTest, AMissingModelIsReportedOnceAndNeverStopsTheApp) {
  test::QtLogCapture log;
  std::vector<std::string> alerts;
  ExerciseClassifierStore store(generatedModels() / "absent", [&](const std::string& m) { alerts.push_back(m); });
  EXPECT_EQ(store.classifier(), nullptr);
  EXPECT_EQ(store.classifier(), nullptr);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].rfind("Exercise Classifier failed to initialize.", 0), 0u);
}

// A model naming an unknown label is only logged, with no alert. A working store returns the same
// classifier on every call, so it loads once.
TEST(ExerciseClassifierStoreTest, AnUnusableModelIsLoggedWithoutAnAlert) {
  test::QtLogCapture log;
  int alerts = 0;
  // The keypoint model from the second folder, the classifier of another form from the first.
  ExerciseClassifierStore store(ModelFolders({generatedModels() / "unknown-label", generatedModels()}),
                                [&](const std::string&) { ++alerts; });
  EXPECT_EQ(store.classifier(), nullptr);
  EXPECT_EQ(alerts, 0);
  EXPECT_TRUE(log.contains("Add the `Squats` label"));
  ExerciseClassifierStore working(generatedModels(), [&](const std::string&) { ++alerts; });
  EXPECT_NE(working.classifier(), nullptr);
  EXPECT_EQ(working.classifier(), working.classifier());
}

// A folder holding only the keypoint model yields the rule-based classifier, whose window is at
// least one stride long, with no alert.
TEST(ExerciseClassifierStoreTest, WithoutATrainedClassifierTheRulesNameTheExercise) {
  const auto folder = test::makeTempDir("keypoints-only");
  std::filesystem::copy_file(generatedModels() / "MoveNetSinglePoseThunder.onnx",
                             folder / "MoveNetSinglePoseThunder.onnx");
  int alerts = 0;
  ExerciseClassifierStore store(folder, [&](const std::string&) { ++alerts; });
  const auto classifier = store.classifier();
  ASSERT_NE(classifier, nullptr);
  EXPECT_NE(dynamic_cast<ExerciseRules*>(classifier.get()), nullptr);
  EXPECT_GE(classifier->windowSize(), IExerciseClassifier::kWindowStride);
  EXPECT_EQ(alerts, 0);
  // An unreadable classifier beside the keypoint model is told, not replaced by the rules.
  ExerciseClassifierStore corrupt(ModelFolders({generatedModels() / "corrupt", generatedModels()}),
                                  [&](const std::string&) { ++alerts; });
  EXPECT_EQ(corrupt.classifier(), nullptr);
  EXPECT_EQ(alerts, 1);
}

// Matching is exact and case-sensitive, so "jumping jacks" and the non-exercise labels give no
// workout exercise.
TEST(WorkoutExerciseTest, OnlyExactExerciseNamesCount) {
  EXPECT_EQ(workoutExerciseFromRawValue("Jumping Jacks"), WorkoutExercise::jumpingJacks);
  EXPECT_EQ(workoutExerciseFromRawValue("Lunges"), WorkoutExercise::lunges);
  for (const auto* other : {"jumping jacks", "Other Action", "No Person", "Low Confidence", ""})
    EXPECT_EQ(workoutExerciseFromRawValue(other), std::nullopt) << other;
}

}  // namespace
}  // namespace norv::vision
