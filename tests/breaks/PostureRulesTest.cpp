#include <gtest/gtest.h>

#include "breaks/vision/PostureRules.h"
#include "breaks/vision/PostureScoring.h"
#include "tests/support/VisionFixtures.h"

namespace norv::breaks {
namespace {

struct Place {
  float x, y;  // in frame heights from the top left: x as the eye sees it, not stretched
};

// A user seen side-on, facing right (towards larger x), as the keypoint model reports them:
// x stretched into the square, both eyes seen. `hip` with y 0 is out of view.
Keypoints sideOn(Place ear, Place shoulder, Place hip, double aspect, bool facingRight = true) {
  auto k = test::uniformKeypoints(0, 0, 0.05f);
  const auto set = [&](int index, Place p) {
    const float x = facingRight ? p.x : static_cast<float>(aspect) - p.x;
    k[index] = Keypoint{x / static_cast<float>(aspect), p.y, 0.8f};
  };
  set(kNose, Place{ear.x + 0.08f, ear.y + 0.02f});
  set(kLeftEye, Place{ear.x + 0.05f, ear.y - 0.01f});
  set(kRightEye, Place{ear.x + 0.05f, ear.y - 0.01f});
  set(kLeftEar, ear);
  set(kLeftShoulder, shoulder);
  set(kRightShoulder, Place{shoulder.x + 0.01f, shoulder.y});  // side-on: together
  if (hip.y > 0) set(kLeftHip, hip);
  return k;
}

struct Range {
  float low, high;
};

TEST(PostureRulesTest, SideViewsScoreHeadForwardAndSlouching) {
  const double fourThirds = 4.0 / 3.0, wide = 16.0 / 9.0;
  const Place noHip{0, 0};
  struct Case {
    const char* name;
    double aspect;
    Keypoints keypoints;
    Range slouching, headForward, posture;
  } cases[] = {
      {"upright", fourThirds, sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, fourThirds), {0, 0}, {0, 0}, {1, 1}},
      {"head forward",
       fourThirds,
       sideOn({0.65f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.9f}, fourThirds),
       {0, 0},
       {0.95f, 1},
       {0, 0.05f}},
      {"head forward, facing left",
       fourThirds,
       sideOn({0.65f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.9f}, fourThirds, false),
       {0, 0},
       {0.95f, 1},
       {0, 0.05f}},
      {"head held back is not forward",
       fourThirds,
       sideOn({0.42f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, fourThirds),
       {0, 0},
       {0, 0},
       {1, 1}},
      {"slouched: shoulders ahead of the hips",
       fourThirds,
       sideOn({0.65f, 0.35f}, {0.62f, 0.55f}, {0.5f, 0.9f}, fourThirds),
       {0.5f, 0.8f},
       {0, 0.01f},
       {0.2f, 0.5f}},
      {"slouched with the head forward",
       fourThirds,
       sideOn({0.8f, 0.4f}, {0.62f, 0.55f}, {0.5f, 0.9f}, fourThirds),
       {0.5f, 0.8f},
       {0.95f, 1},
       {0, 0.05f}},
      // Ahead by 0.1 of the frame's height over 0.2: in the stretched square of a 16:9 frame
      // this looks like half of it.
      {"a wide frame is measured in its own proportions",
       wide,
       sideOn({0.6f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, wide),
       {0, 0},
       {0.65f, 0.8f},
       {0.2f, 0.35f}},
      {"no hip in view, first frame: upright by calibration",
       fourThirds,
       sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, noHip, fourThirds),
       {0, 0},
       {0, 0},
       {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PostureRules::Calibration calibration;
    const auto scores = PostureRules::rawScores(c.keypoints, c.aspect, calibration);
    ASSERT_TRUE(scores);
    EXPECT_GE(scores->slouchingScore, c.slouching.low);
    EXPECT_LE(scores->slouchingScore, c.slouching.high);
    EXPECT_GE(scores->headForwardScore, c.headForward.low);
    EXPECT_LE(scores->headForwardScore, c.headForward.high);
    EXPECT_GE(scores->postureScore, c.posture.low);
    EXPECT_LE(scores->postureScore, c.posture.high);
  }
}

TEST(PostureRulesTest, WithoutTheHipTheFirstFramesSetWhereTheShoulderBelongs) {
  const double aspect = 4.0 / 3.0;
  const Place noHip{0, 0};
  PostureRules::Calibration calibration;
  for (int i = 0; i < PostureRules::kCalibrationFrames; ++i) {
    const auto upright =
        PostureRules::rawScores(sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, noHip, aspect), aspect, calibration);
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->slouchingScore, 0);
  }
  // The same upright pose after calibration: nothing sunk.
  EXPECT_EQ(
      PostureRules::rawScores(sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, noHip, aspect), aspect, calibration)->slouchingScore,
      0);
  // The shoulder 0.1 lower and 0.06 ahead (the neck was 0.2): slouched; the head came along.
  const auto sunk = PostureRules::rawScores(sideOn({0.56f, 0.4f}, {0.56f, 0.6f}, noHip, aspect), aspect, calibration);
  ASSERT_TRUE(sunk);
  EXPECT_GT(sunk->slouchingScore, 0.9f);
  EXPECT_EQ(sunk->headForwardScore, 0);
  EXPECT_LT(sunk->postureScore, 0.1f);
}

TEST(PostureRulesTest, AFrameWithoutAnEarOrItsShoulderSaysNothing) {
  const double aspect = 4.0 / 3.0;
  PostureRules::Calibration calibration;
  auto noEar = sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  noEar[kLeftEar].score = 0.1f;
  EXPECT_EQ(PostureRules::rawScores(noEar, aspect, calibration), std::nullopt);
  auto noShoulder = sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  noShoulder[kLeftShoulder].score = 0.1f;
  EXPECT_EQ(PostureRules::rawScores(noShoulder, aspect, calibration), std::nullopt);
  // The more confident ear decides, with the shoulder of its side.
  auto rightSide = noEar;
  rightSide[kRightEar] = Keypoint{0.55f / static_cast<float>(aspect), 0.32f, 0.9f};
  rightSide[kRightShoulder] = Keypoint{0.4f / static_cast<float>(aspect), 0.5f, 0.9f};
  EXPECT_GT(PostureRules::rawScores(rightSide, aspect, calibration)->headForwardScore, 0.95f);
}

TEST(PostureRulesTest, ScoresAreAveragedOverTheLastThree) {
  const double aspect = 4.0 / 3.0;
  PostureRules rules;
  const auto upright = sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  const auto forward = sideOn({0.7f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  EXPECT_FLOAT_EQ(rules.predict(upright, aspect)->postureScore, 1.0f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->postureScore, 0.5f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->postureScore, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->postureScore, 0.0f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->headForwardScore, 1.0f);
}

// The whole gate with the rules behind the classifier's interface: a user facing the camera is
// scored by the nose, side-on by the rules.
TEST(PostureRulesTest, FacingTheCameraTheNoseRuleDecidesSideOnTheRules) {
  PostureRules rules;
  auto front = test::uniformKeypoints(0.5f, 0.5f, 0.8f);
  front[kLeftShoulder].x = 0.7f;
  front[kRightShoulder].x = 0.3f;
  front[kNose].y = 0.4f;
  EXPECT_EQ(scorePosture(front, rules, 4.0 / 3.0), (Posture{0, 0, 1}));
  front[kNose].y = 0.7f;
  EXPECT_EQ(scorePosture(front, rules, 4.0 / 3.0), (Posture{1, 1, 0}));
  const auto forward = sideOn({0.7f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.9f}, 4.0 / 3.0);
  EXPECT_EQ(scorePosture(forward, rules, 4.0 / 3.0), (Posture{0, 1, 0}));
}

}  // namespace
}  // namespace norv::breaks
