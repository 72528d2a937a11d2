#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tests/support/VisionFixtures.h"
#include "vision/ExerciseRules.h"
#include "vision/KeypointModel.h"
#include "vision/Pose.h"

namespace norv::vision {
namespace {

using Track = std::vector<Keypoints>;
constexpr double kPi = std::numbers::pi;

// The window the chain would give the classifier for these frames.
cv::Mat windowOf(const Track& track) {
  cv::Mat window(std::vector<int>{static_cast<int>(track.size()), 3, kKeypointArrayJoints}, CV_32F, cv::Scalar(0));
  for (std::size_t t = 0; t < track.size(); ++t) {
    const auto pose = Pose::fromObservation(bodyFromKeypoints(track[t]));
    if (!pose) continue;  // no body: zeros, as the chain's empty keypoints
    std::memcpy(window.ptr<float>() + t * 3 * kKeypointArrayJoints, pose->multiArray->data(),
                3 * kKeypointArrayJoints * sizeof(float));
  }
  return window;
}

// One body, drawn from a few measures, in fractions of the frame (y down).
struct Body {
  double x = 0.5;  // middle of the hips
  double hipY = 0.6;
  double torso = 0.2;  // neck to hips
  double lean = 0;     // torso from upright, radians, towards larger x
  double arms = 0;     // arms from hanging (0) to straight up (pi), out to the sides
  double feet = 0;     // each ankle out from under its hip, in torso lengths
  double lunge = 0;    // 0 standing, 1 deep lunge: hips down, front foot ahead, back knee down
};

cv::Point2d twoLink(cv::Point2d hip, cv::Point2d ankle, double segment, double side) {
  const cv::Point2d d = ankle - hip;
  const double length = std::min(std::hypot(d.x, d.y), 2 * segment);
  const double along = length / 2, out = std::sqrt(std::max(0.0, segment * segment - along * along));
  const cv::Point2d unit = d / std::max(1e-9, std::hypot(d.x, d.y));
  return hip + unit * along + cv::Point2d(-unit.y, unit.x) * out * side;
}

Keypoints draw(const Body& b) {
  Keypoints k = test::uniformKeypoints(0, 0, 0);
  const auto set = [&k](int index, cv::Point2d p) { k[index] = Keypoint{float(p.x), float(p.y), 0.9f}; };
  const double T = b.torso;
  const double hipY = b.hipY + 0.4 * T * b.lunge;
  const cv::Point2d hip(b.x, hipY), up(std::sin(b.lean), -std::cos(b.lean));
  const cv::Point2d neck = hip + up * T;
  const cv::Point2d across(0.2 * T * std::cos(b.lean), 0.2 * T * std::sin(b.lean));
  set(kNose, neck + up * (0.35 * T));
  set(kLeftEye, neck + up * (0.4 * T) + across * 0.2);
  set(kRightEye, neck + up * (0.4 * T) - across * 0.2);
  set(kLeftEar, neck + up * (0.35 * T) + across * 0.4);
  set(kRightEar, neck + up * (0.35 * T) - across * 0.4);
  for (int side : {-1, 1}) {
    const cv::Point2d shoulder = neck + across * side;
    const cv::Point2d arm(std::sin(b.arms) * side, std::cos(b.arms));
    set(side < 0 ? kLeftShoulder : kRightShoulder, shoulder);
    set(side < 0 ? kLeftElbow : kRightElbow, shoulder + arm * (0.45 * T));
    set(side < 0 ? kLeftWrist : kRightWrist, shoulder + arm * (0.9 * T));
    const cv::Point2d sideHip = hip + across * (0.5 * side);
    set(side < 0 ? kLeftHip : kRightHip, sideHip);
    const double floor = b.hipY + 1.1 * T;
    // Front (right) foot steps ahead in a lunge, the back one behind.
    const cv::Point2d ankle(sideHip.x + side * b.feet * T + side * 0.45 * T * b.lunge, floor);
    set(side < 0 ? kLeftKnee : kRightKnee, twoLink(sideHip, ankle, 0.55 * T, side < 0 ? 1 : -1));
    set(side < 0 ? kLeftAnkle : kRightAnkle, ankle);
  }
  return k;
}

// `frames` frames of a movement repeating every `period` frames; p goes 0 -> 1 -> 0.
Track repeat(int frames, int period, const std::function<Body(double p, int t)>& body) {
  Track track;
  for (int t = 0; t < frames; ++t) track.push_back(draw(body((1 - std::cos(2 * kPi * t / period)) / 2, t)));
  return track;
}

Body jumpingJack(double p) {
  Body b;
  b.arms = 0.95 * kPi * p;
  b.feet = 0.5 * p;
  b.hipY = 0.6 - 0.02 * std::sin(kPi * p);
  return b;
}

Body burpee(double p) {
  Body b;
  b.lean = kPi / 2 * p;
  b.hipY = 0.5 + 0.2 * p;
  b.arms = 0.2;
  return b;
}

std::string label(const Track& track) { return ExerciseRules().classifyWindow(windowOf(track)).label; }

TEST(ExerciseRulesTest, EachExerciseIsNamedFromItsCycles) {
  struct Case {
    const char* name;
    Track track;
    const char* want;
  } cases[] = {
      {"jumping jacks, a second each at 15 frames a second",
       repeat(60, 15, [](double p, int) { return jumpingJack(p); }), "Jumping Jacks"},
      {"jumping jacks, slow", repeat(60, 28, [](double p, int) { return jumpingJack(p); }), "Jumping Jacks"},
      {"burpees, seen from the side", repeat(60, 30, [](double p, int) { return burpee(p); }), "Burpees"},
      // Lunges, where one knee goes down and the other stays up: PoseTracksTest.
      {"standing still", repeat(60, 30, [](double, int) { return Body{}; }), "Other Action"},
      {"waving both arms, feet still",
       repeat(60, 15,
              [](double p, int) {
                Body b;
                b.arms = 0.95 * kPi * p;
                return b;
              }),
       "Other Action"},
      {"bobbing up and down on the spot",
       repeat(60, 30,
              [](double p, int) {
                Body b;
                b.hipY = 0.6 + 0.05 * p;
                return b;
              }),
       "Other Action"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto prediction = ExerciseRules().classifyWindow(windowOf(c.track));
    EXPECT_EQ(prediction.label, c.want);
    ASSERT_TRUE(prediction.confidence);
    EXPECT_GE(*prediction.confidence, IExerciseClassifier::kMinimumConfidence);
  }
}

TEST(ExerciseRulesTest, OnePersonMustStayInPlace) {
  // Jumping jacks while drifting across the frame: someone passing, not exercising.
  EXPECT_EQ(label(repeat(60, 15,
                         [](double p, int t) {
                           auto b = jumpingJack(p);
                           b.x = 0.2 + 0.01 * t;
                           return b;
                         })),
            "Other Action");
  // Halfway through, a larger body nearer the camera is taken for the first.
  EXPECT_EQ(label(repeat(60, 15,
                         [](double p, int t) {
                           auto b = jumpingJack(p);
                           if (t >= 30) b.torso = 0.4;
                           return b;
                         })),
            "Other Action");
}

TEST(ExerciseRulesTest, UnsureJointsAndMissingFramesAreFilledFromTheFramesAround) {
  const Track clean = repeat(60, 15, [](double p, int) { return jumpingJack(p); });
  Track unsure = clean;
  for (std::size_t t = 0; t < unsure.size(); t += 3) {
    // Wrists and ankles the model was not sure of, somewhere wrong.
    for (int k : {kLeftWrist, kRightWrist, kLeftAnkle, kRightAnkle}) unsure[t][k] = Keypoint{0.9f, 0.05f, 0.1f};
    if (t % 9 == 0) unsure[t + 1] = test::uniformKeypoints(0, 0, 0);  // no body at all
  }
  const auto cleanFeatures = ExerciseRules::measure(windowOf(clean));
  const auto filled = ExerciseRules::measure(windowOf(unsure));
  EXPECT_NEAR(filled.handsRange, cleanFeatures.handsRange, 0.15);
  EXPECT_NEAR(filled.ankleRange, cleanFeatures.ankleRange, 0.1);
  EXPECT_GT(filled.handsFeetCorrelation, 0.9);
  EXPECT_EQ(label(unsure), "Jumping Jacks");
}

TEST(ExerciseRulesTest, AWindowOfAnotherFormIsAPredictionError) {
  cv::Mat flat(60, 54, CV_32F, cv::Scalar(0));
  EXPECT_THROW(ExerciseRules().classifyWindow(flat), PredictionError);
}

// Real people walking in vtest.avi, through the converted keypoint model: never an exercise,
// also when the rule for travelling hips is left out.
TEST(ExerciseRulesTest, PedestriansInVtestAreOtherAction) {
  NORV_TAKE_BUILT_MODEL(model);
  KeypointModel net(*model);
  struct Walk {
    const char* name;
    cv::Point2f start;
    int firstFrame;
  } walks[] = {{"red jacket, walking away", {585, 285}, 40},
               {"walking left, then the crop moves to someone standing", {665, 275}, 0}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.name);
    const auto track = test::trackPerson(net, walk.start, walk.firstFrame, ExerciseRules::kWindow);
    ASSERT_EQ(static_cast<int>(track.size()), ExerciseRules::kWindow);
    const auto window = windowOf(track);
    EXPECT_EQ(ExerciseRules().classifyWindow(window).label, "Other Action");
    auto features = ExerciseRules::measure(window);
    std::printf("%s: hips travel %.2f torso lengths, torso jump %.2f, hands range %.2f, ankles range %.2f\n", walk.name,
                features.hipTravel, features.torsoJump, features.handsRange, features.ankleRange);
    features.hipTravel = 0;
    features.torsoJump = 1;
    EXPECT_EQ(ExerciseRules::decide(features).label, "Other Action");
  }
}

}  // namespace
}  // namespace norv::vision
