/*
 * Tests the posture rules, the keypoint and posture classifier models, and ONNX model loading, all
 * against small generated models from the test fixtures. The `face` helper builds a neutral set of
 * keypoints and changes only the eye scores, the shoulder spread and the nose height. Tests then
 * use it to reach each side of the eye-visibility gate and the classifier. Keypoint tests paint
 * known keypoints into frames and check that prediction recovers them. Loading tests check that
 * each bad file's error names both the reason and the path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/VisionFixtures.h"
#include "vision/KeypointModel.h"
#include "vision/OnnxModel.h"
#include "vision/PostureScoring.h"

namespace norv::vision {
namespace {

using test::generatedModels;
using test::paintKeypointFrame;
using test::uniformKeypoints;

// Eyes at 0.5 with a score, shoulders apart by `shoulderGap`, nose at `noseY`.
Keypoints face(float leftEye, float rightEye, float shoulderGap, float noseY) {
  auto keypoints = uniformKeypoints(0.5f, 0.5f, 0.9f);
  keypoints[kLeftEye].score = leftEye;
  keypoints[kRightEye].score = rightEye;
  // One shoulder at 0 keeps the gap exact in single precision.
  keypoints[kLeftShoulder].x = shoulderGap < 0 ? -shoulderGap : 0.0f;
  keypoints[kRightShoulder].x = shoulderGap < 0 ? 0.0f : shoulderGap;
  keypoints[kNose].y = noseY;
  return keypoints;
}

// Side-on the far eye is hidden: one eye is enough to look further (facing the camera the rules
// want both).
TEST(PostureRules, AnEyeMustScoreAboveThreshold) {
  struct Case {
    float left, right;
    bool visible;
  } cases[] = {{0.3f, 0.9f, true}, {0.9f, 0.3f, true}, {0.31f, 0.31f, true}, {0.3f, 0.3f, false}, {0.0f, 0.0f, false}};
  // 0.3 fails and 0.31 passes, so an eye must score strictly above 0.3, and either eye alone is
  // enough.
  for (const auto& c : cases)
    EXPECT_EQ(eyesVisible(face(c.left, c.right, 0.3f, 0.5f)), c.visible) << c.left << " " << c.right;
}

TEST(PostureRules, ClassifierInputIsXYScoreOfEachKeypointInOrder) {
  Keypoints keypoints{};
  // Keypoint k gets x=k+0.1, y=k+0.2 and score=k+0.3, so every slot of the flat array is distinct.
  for (int k = 0; k < kKeypointCount; ++k) keypoints[k] = Keypoint{k + 0.1f, k + 0.2f, k + 0.3f};
  const auto flat = flattenKeypoints(keypoints);
  // 17 keypoints times three values each gives 51.
  ASSERT_EQ(flat.size(), 51u);
  EXPECT_FLOAT_EQ(flat[0], 0.1f);
  EXPECT_FLOAT_EQ(flat[1], 0.2f);
  EXPECT_FLOAT_EQ(flat[2], 0.3f);
  // Index 50 is 16*3+2, the score of the last keypoint.
  EXPECT_FLOAT_EQ(flat[50], 16.3f);
}

// The generated keypoint model reads painted cells: the whole road through dnn.
TEST(KeypointModelTest, PaintedFrameGivesItsKeypointsAtAnyAspectRatio) {
  KeypointModel model(modelFile(generatedModels(), kKeypointModelName));
  Keypoints painted{};
  // Values are spread across the range so that neighbouring keypoints differ. The tolerance below
  // is one 8-bit step.
  for (int k = 0; k < kKeypointCount; ++k) painted[k] = Keypoint{k / 20.0f, 1.0f - k / 20.0f, 0.2f + k / 40.0f};
  for (const auto& size : {cv::Size(640, 480), cv::Size(1280, 720), cv::Size(256, 256)}) {
    const auto keypoints = model.predict(paintKeypointFrame(painted, size.width, size.height));
    for (int k = 0; k < kKeypointCount; ++k) {
      EXPECT_NEAR(keypoints[k].x, painted[k].x, 1.0 / 255) << k << " at " << size;
      EXPECT_NEAR(keypoints[k].y, painted[k].y, 1.0 / 255) << k << " at " << size;
      EXPECT_NEAR(keypoints[k].score, painted[k].score, 1.0 / 255) << k << " at " << size;
    }
  }
}

TEST(KeypointModelTest, InputIsRgbBytesStretchedToTheSquare) {
  KeypointModel model(modelFile(generatedModels(), kKeypointModelName));
  cv::Mat frame(90, 160, CV_8UC3, cv::Scalar(10, 20, 30));  // BGR
  // Only the right half, columns 80 to 159, gets the second colour.
  frame(cv::Rect(80, 0, 80, 90)).setTo(cv::Scalar(200, 100, 50));
  const auto& tensor = model.prepareInput(frame);
  ASSERT_EQ(tensor.dims, 4);
  EXPECT_EQ(tensor.size[1], 256);
  EXPECT_EQ(tensor.size[2], 256);
  EXPECT_EQ(tensor.size[3], 3);
  const float* left = tensor.ptr<float>();
  // The source is BGR (10,20,30), so red is 30.
  EXPECT_EQ(left[0], 30.0f);  // red first
  EXPECT_EQ(left[2], 10.0f);
  // The tensor is row, column, channel. Stretching 160 to 256 maps column 200 back to about 125,
  // which lies in the right half.
  const float* right = left + (100 * 256 + 200) * 3;  // a pixel of the right half, row 100
  EXPECT_EQ(right[0], 50.0f);
  EXPECT_EQ(right[1], 100.0f);
  EXPECT_EQ(right[2], 200.0f);
}

TEST(PostureClassifierModelTest, ScoresComeFromTheModel) {
  PostureClassifierModel classifier(modelFile(generatedModels(), kPostureClassifierName));
  auto keypoints = face(0.9f, 0.9f, 0.05f, 0.7f);
  keypoints[kNose].x = 0.25f;
  const auto posture = classifier.predict(keypoints);
  EXPECT_NEAR(posture.slouchingScore, 0.7f, 1e-6);
  EXPECT_NEAR(posture.headForwardScore, 0.25f, 1e-6);
  EXPECT_NEAR(posture.postureScore, 0.3f, 1e-6);
  // Through the gate: shoulders close together go to the classifier.
  EXPECT_NEAR(scorePosture(keypoints, classifier)->postureScore, 0.3f, 1e-6);
  // Eye scores of 0.2 fail the visibility gate, so no score is produced.
  EXPECT_EQ(scorePosture(face(0.2f, 0.2f, 0.05f, 0.7f), classifier), std::nullopt);
}

TEST(PostureClassifierModelTest, FewerThanThreeScoresIsAPredictionError) {
  // This variant of the classifier outputs fewer than three values.
  PostureClassifierModel classifier(modelFile(generatedModels() / "short-output", kPostureClassifierName));
  EXPECT_THROW(classifier.predict(face(0.9f, 0.9f, 0.0f, 0.5f)), PredictionError);
}

TEST(ModelLoading, UnusableFilesThrowModelLoadErrorNamingTheFile) {
  const auto& models = generatedModels();
  struct Case {
    std::filesystem::path file;
    const char* says;
  } cases[] = {
      {models / "absent" / "MoveNetSinglePoseThunder.onnx", "missing"},
      {models / "corrupt" / "MoveNetSinglePoseThunder.onnx", "not a readable ONNX model"},
      {modelFile(models, kPostureClassifierName), "must have the input \"input\""},  // another model's file
  };
  for (const auto& c : cases) {
    try {
      KeypointModel model(c.file);
      // This line is reached only if loading did not throw.
      ADD_FAILURE() << "loaded " << c.file;
    } catch (const ModelLoadError& error) {
      // The message must give the reason and the path, so a user can tell which file is at fault.
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << error.what();
    }
  }
}

TEST(ModelLoading, DeclaredShapesAndMetadataAreRead) {
  const auto info = readOnnxModelInfo(modelFile(generatedModels(), kExerciseClassifierName));
  ASSERT_EQ(info.inputs.size(), 1u);  // weights are not inputs
  EXPECT_EQ(info.inputs[0].name, "poses");
  EXPECT_EQ(info.inputs[0].shape, (std::vector<std::int64_t>{60, 3, 18}));
  // The labels are stored as a JSON text string in the model metadata.
  EXPECT_EQ(info.metadata.at("labels"), R"(["Lunges", "Burpees", "Jumping Jacks", "Other Action"])");
}

}  // namespace
}  // namespace norv::vision
