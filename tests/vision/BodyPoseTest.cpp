/*
 * Checks how a body observation becomes a pose and how faces are judged present.
 * `bodyFromKeypoints` adds a neck between the shoulders and a root between the hips, each as sure
 * as the less sure point of its pair. `Pose::fromObservation` then keeps only observations at a
 * confidence of at least 0.2, and its landmarks are laid out in an x, y, confidence keypoint
 * array. `FaceDetector` is run on a real photo and on blank frames, and `isFacePresent` reads only
 * the first result's confidence.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <opencv2/imgcodecs.hpp>

#include "tests/support/VisionFixtures.h"
#include "vision/FaceDetector.h"
#include "vision/OnnxModel.h"
#include "vision/Pose.h"

namespace norv::vision {
namespace {

// Builds a body whose keypoints all sit at (0.5, 0.5) with one shared confidence, so a test can
// set the confidence alone.
BodyObservation bodyWithConfidence(float confidence) {
  BodyObservation body = bodyFromKeypoints(test::uniformKeypoints(0.5f, 0.5f, confidence));
  return body;
}

// The neck is the middle of (0.2, 0.3) and (0.6, 0.5), which is (0.4, 0.4), at min(0.8, 0.4) =
// 0.4. The root is the middle of the hips, (0.4, 0.8), at min(0.1, 0.7) = 0.1.
TEST(BodyPoseTest, NeckAndRootAreMiddlesAsSureAsTheLessSurePoint) {
  auto keypoints = test::uniformKeypoints(0.5f, 0.5f, 0.9f);
  keypoints[kLeftShoulder] = {0.2f, 0.3f, 0.8f};
  keypoints[kRightShoulder] = {0.6f, 0.5f, 0.4f};
  keypoints[kLeftHip] = {0.3f, 0.7f, 0.1f};
  keypoints[kRightHip] = {0.5f, 0.9f, 0.7f};
  const auto body = bodyFromKeypoints(keypoints);
  const auto& neck = body.points[static_cast<int>(BodyJoint::neck)];
  EXPECT_EQ(neck.joint, BodyJoint::neck);
  EXPECT_FLOAT_EQ(neck.x, 0.4f);
  EXPECT_FLOAT_EQ(neck.y, 0.4f);
  EXPECT_FLOAT_EQ(neck.confidence, 0.4f);
  const auto& root = body.points[static_cast<int>(BodyJoint::root)];
  EXPECT_FLOAT_EQ(root.x, 0.4f);
  EXPECT_FLOAT_EQ(root.y, 0.8f);
  EXPECT_FLOAT_EQ(root.confidence, 0.1f);
  // Each point's joint matches its index, so `points[j]` can be read by casting a `BodyJoint`.
  for (int j = 0; j < kBodyJointCount; ++j) EXPECT_EQ(static_cast<int>(body.points[j].joint), j);
  EXPECT_EQ(jointName(body.points[16].joint), "rightKnee");
}

// The bound is inclusive: 0.2 makes a pose and 0.19 does not.
TEST(BodyPoseTest, LandmarksNeedAConfidenceOfATleastTwoTenths) {
  struct Case {
    float confidence;
    bool made;
  } cases[] = {{0.2f, true}, {0.19f, false}, {0.0f, false}, {1.0f, true}};
  for (const auto& c : cases) {
    const auto pose = Pose::fromObservation(bodyWithConfidence(c.confidence));
    ASSERT_EQ(pose.has_value(), c.made) << c.confidence;
    if (pose) {
      EXPECT_EQ(pose->landmarks.size(), 18u);  // every joint but the root
    }
  }
}

// A sure root with every other point at zero still makes no pose. `posesFromObservations` drops
// such bodies, so three observations give one pose.
TEST(BodyPoseTest, ARootAloneIsNoPose) {
  BodyObservation body = bodyWithConfidence(0.0f);
  body.points[static_cast<int>(BodyJoint::root)].confidence = 1.0f;
  EXPECT_FALSE(Pose::fromObservation(body));
  EXPECT_TRUE(Pose::posesFromObservations({body, bodyWithConfidence(0.5f), body}).size() == 1);
}

// The area is width times height of the landmarks' extent. Empty or single-point sets give 0. With
// three points, x runs 0.2 to 0.6 and y runs 0.1 to 0.9, so 0.4 × 0.8 = 0.32.
TEST(BodyPoseTest, AreaOfTheLandmarksBoundingBox) {
  using L = Pose::Landmark;
  EXPECT_EQ(Pose::boundingArea({}), 0.0);
  EXPECT_EQ(Pose::boundingArea({L{BodyJoint::nose, {0.3f, 0.4f}}}), 0.0);
  EXPECT_NEAR(Pose::boundingArea({L{BodyJoint::nose, {0.2f, 0.1f}}, L{BodyJoint::neck, {0.6f, 0.3f}},
                                  L{BodyJoint::leftAnkle, {0.4f, 0.9f}}}),
              0.32, 1e-6);
}

// The array holds three rows of 18 columns: x, then y, then confidence. The left hip's column is
// its joint index because it comes before the root in the enum.
TEST(BodyPoseTest, KeypointArrayHoldsXYConfidenceRowsOfEighteenJoints) {
  auto body = bodyWithConfidence(0.5f);
  body.points[static_cast<int>(BodyJoint::leftHip)] = {BodyJoint::leftHip, 0.25f, 0.75f, 0.6f};
  const auto pose = Pose::fromObservation(body);
  ASSERT_TRUE(pose && pose->multiArray);
  const KeypointArray& array = *pose->multiArray;
  ASSERT_EQ(array.size(), 3u * 18u);
  const std::size_t leftHip = static_cast<std::size_t>(BodyJoint::leftHip);  // before the root: same column
  EXPECT_FLOAT_EQ(array[leftHip], 0.25f);
  EXPECT_FLOAT_EQ(array[18 + leftHip], 0.75f);
  EXPECT_FLOAT_EQ(array[2 * 18 + leftHip], 0.6f);

  // `emptyKeypoints` hands back the same object on every call, and every value in it is zero.
  const KeypointArray& empty = Pose::emptyKeypoints();
  EXPECT_EQ(&empty, &Pose::emptyKeypoints());
  EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](float value) { return value == 0; }));
}

// Only the first result counts, and it must be strictly above 0.5. A first result at 0.5 fails
// even when a second one is at 0.9.
TEST(FaceDetectorTest, FirstResultMustBeMoreThanHalfSure) {
  EXPECT_FALSE(isFacePresent({}));
  EXPECT_FALSE(isFacePresent({{cv::Rect(), 0.5f}, {cv::Rect(), 0.9f}}));
  EXPECT_TRUE(isFacePresent({{cv::Rect(), 0.51f}}));
}

// Uses a photo shipped with opencv-doc and skips when that package is absent. A uniform grey frame
// and an empty Mat both give no faces.
TEST(FaceDetectorTest, FindsTheFaceInAPhotoAndNoneInABlankFrame) {
  const std::filesystem::path photo = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";
  if (!std::filesystem::exists(photo)) GTEST_SKIP() << photo << " is missing: install opencv-doc";
  FaceDetector detector;
  const cv::Mat image = cv::imread(photo.string());
  ASSERT_FALSE(image.empty());
  const auto faces = detector.detect(image);
  ASSERT_FALSE(faces.empty());
  EXPECT_TRUE(isFacePresent(faces));
  // The player's face is in the upper middle of the picture.
  const auto centre = (faces[0].box.tl() + faces[0].box.br()) / 2;
  EXPECT_GT(centre.x, image.cols / 4);
  EXPECT_LT(centre.x, image.cols * 3 / 4);
  EXPECT_LT(centre.y, image.rows / 2);

  EXPECT_TRUE(detector.detect(cv::Mat(480, 640, CV_8UC3, cv::Scalar(200, 200, 200))).empty());
  EXPECT_TRUE(detector.detect(cv::Mat()).empty());
}

// A cascade path that does not exist makes the constructor throw `ModelLoadError`.
TEST(FaceDetectorTest, AMissingCascadeIsAModelLoadError) {
  EXPECT_THROW(FaceDetector(test::generatedModels() / "absent.xml"), ModelLoadError);
}

}  // namespace
}  // namespace norv::vision
