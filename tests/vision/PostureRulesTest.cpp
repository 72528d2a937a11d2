#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/VisionFixtures.h"
#include "vision/PostureRules.h"
#include "vision/PostureScoring.h"

namespace norv::vision {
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

PostureCalibration sideCalibration(double slope = 0) {
  return PostureCalibration{std::nullopt, PostureCalibration::Side{slope}};
}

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
       sideOn({0.62f, 0.35f}, {0.62f, 0.55f}, {0.5f, 0.9f}, fourThirds),
       {0.5f, 0.8f},
       {0, 0.01f},
       {0.2f, 0.5f}},
      // Ahead by 0.06 of the frame's height over 0.2: in the stretched square of a 16:9 frame
      // this looks like half of it.
      {"a wide frame is measured in its own proportions",
       wide,
       sideOn({0.56f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, wide),
       {0, 0},
       {0.45f, 0.55f},
       {0.45f, 0.55f}},
      {"no hip in view: the head gone forward is slouching too",
       fourThirds,
       sideOn({0.6f, 0.32f}, {0.5f, 0.5f}, noHip, fourThirds),
       {0.95f, 1},
       {1, 1},
       {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto m = PostureRules::measure(c.keypoints, c.aspect);
    ASSERT_EQ(m.view, PostureRules::View::side);
    const auto scores = PostureRules::score(m, sideCalibration());
    EXPECT_GE(scores.slouchingScore, c.slouching.low);
    EXPECT_LE(scores.slouchingScore, c.slouching.high);
    EXPECT_GE(scores.headForwardScore, c.headForward.low);
    EXPECT_LE(scores.headForwardScore, c.headForward.high);
    EXPECT_GE(scores.postureScore, c.posture.low);
    EXPECT_LE(scores.postureScore, c.posture.high);
  }
}

TEST(PostureRulesTest, AHipIsUsedOnlyWhenSureAndInsideTheFrame) {
  const double aspect = 4.0 / 3.0;
  // Shoulders well ahead of the hip: slouched, if the hip is real.
  const auto leaning = sideOn({0.62f, 0.35f}, {0.62f, 0.55f}, {0.5f, 0.9f}, aspect);
  struct Case {
    const char* name;
    float hipY, score;
    bool used;
  } cases[] = {
      {"sure, inside", 0.9f, 0.8f, true},
      {"on the bottom edge", 0.995f, 0.8f, false},
      {"a guess", 0.9f, 0.4f, false},
  };
  for (const auto& c : cases) {
    auto k = leaning;
    k[kLeftHip].y = c.hipY;
    k[kLeftHip].score = c.score;
    const auto m = PostureRules::measure(k, aspect);
    EXPECT_EQ(m.hipUsable, c.used) << c.name;
    // Without the hip the head over the shoulder decides: here it sits upright over it.
    EXPECT_EQ(PostureRules::score(m, sideCalibration(0.0)).slouchingScore > 0.5f, c.used) << c.name;
  }
}

// A user facing the camera: eyes `rise` shoulder widths above the shoulders' middle, `face`
// shoulder widths apart; then the whole picture moved, scaled and turned.
Keypoints facing(double rise, double face, double shiftX = 0, double shiftY = 0, double scale = 1, double turn = 0,
                 double aspect = 4.0 / 3.0) {
  auto k = test::uniformKeypoints(0, 0, 0.05f);
  const double width = 0.3 * scale, c = std::cos(turn), s = std::sin(turn);
  const double cx = 0.65 + shiftX, cy = 0.75 + shiftY;  // the shoulders' middle, in frame heights
  const auto set = [&](int index, double x, double y) {
    // x to the right, y up, in shoulder widths, about the shoulders' middle.
    const double rx = x * c - y * s, ry = x * s + y * c;
    k[index] = Keypoint{static_cast<float>((cx + rx * width) / aspect), static_cast<float>(cy - ry * width), 0.9f};
  };
  set(kLeftShoulder, -0.5, 0);
  set(kRightShoulder, 0.5, 0);
  set(kLeftEye, -face / 2, rise);
  set(kRightEye, face / 2, rise);
  set(kNose, 0, rise - 0.1);
  set(kLeftEar, -face * 1.1, rise - 0.05);
  set(kRightEar, face * 1.1, rise - 0.05);
  return k;
}

TEST(PostureRulesTest, FacingTheCameraTheHeadAndFaceAreMeasuredAgainstTheCalibration) {
  const PostureCalibration calibrated{PostureCalibration::Frontal{0.7, 0.18}, std::nullopt};
  struct Case {
    const char* name;
    Keypoints keypoints;
    Range slouching, headForward;
  } cases[] = {
      {"as calibrated", facing(0.7, 0.18), {0, 0}, {0, 0}},
      {"moved in the picture", facing(0.7, 0.18, -0.3, 0.1), {0, 0}, {0, 0}},
      {"closer to the camera", facing(0.7, 0.18, 0, 0, 1.4), {0, 0}, {0, 0}},
      {"the picture turned", facing(0.7, 0.18, 0, 0, 1, 0.15), {0, 0}, {0, 0}},
      {"the head sunk towards the shoulders", facing(0.5, 0.18), {0.9f, 1}, {0.7f, 0.8f}},
      {"the face grown: head forward", facing(0.7, 0.23), {0, 0}, {0.6f, 0.8f}},
      {"the face grown a lot: slouched towards the camera", facing(0.8, 0.26), {0.9f, 1}, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto m = PostureRules::measure(c.keypoints, 4.0 / 3.0);
    ASSERT_EQ(m.view, PostureRules::View::frontal);
    const auto scores = PostureRules::score(m, calibrated);
    EXPECT_GE(scores.slouchingScore, c.slouching.low);
    EXPECT_LE(scores.slouchingScore, c.slouching.high);
    EXPECT_GE(scores.headForwardScore, c.headForward.low);
    EXPECT_LE(scores.headForwardScore, c.headForward.high);
    EXPECT_FLOAT_EQ(scores.postureScore, 1 - std::max(scores.slouchingScore, scores.headForwardScore));
  }
}

// How sure the model is of an eye never picks the view: the picture's geometry does.
TEST(PostureRulesTest, TheViewFollowsTheGeometryNotTheEyeScores) {
  const double aspect = 4.0 / 3.0;
  const auto withScores = [](Keypoints k, float leftEye, float rightEye, float others) {
    for (auto& p : k)
      if (p.score > 0.5f) p.score = others;
    k[kLeftEye].score = leftEye;
    k[kRightEye].score = rightEye;
    return k;
  };
  const auto side = sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  struct Case {
    const char* name;
    Keypoints keypoints;
    PostureRules::View view;
  } cases[] = {
      {"facing", facing(0.7, 0.18), PostureRules::View::frontal},
      {"facing, one eye under glare", withScores(facing(0.7, 0.18), 0.9f, 0.15f, 0.9f), PostureRules::View::frontal},
      {"facing in a dim room", withScores(facing(0.7, 0.18), 0.32f, 0.28f, 0.3f), PostureRules::View::frontal},
      {"side-on", side, PostureRules::View::side},
      {"side-on, the far eye unsure", withScores(side, 0.8f, 0.2f, 0.8f), PostureRules::View::side},
  };
  for (const auto& c : cases) EXPECT_EQ(PostureRules::measure(c.keypoints, aspect).view, c.view) << c.name;
}

TEST(PostureRulesTest, AFaceWithoutBothShouldersSaysNothing) {
  auto k = facing(0.7, 0.18);
  k[kLeftShoulder].score = 0.1f;
  EXPECT_EQ(PostureRules::measure(k, 4.0 / 3.0).view, PostureRules::View::none);
  k = facing(0.7, 0.18);
  k[kRightShoulder].y = 0.999f;  // the model's guess on the edge
  EXPECT_EQ(PostureRules::measure(k, 4.0 / 3.0).view, PostureRules::View::none);
}

TEST(PostureRulesTest, TheFirstSteadyFramesCalibrateAndScoreNothing) {
  PostureRules rules;
  const double aspect = 4.0 / 3.0;
  // Unsteady: the user still settling, the head moving along the desk between frames.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rules.predict(facing(0.7, 0.18, i % 2 ? 0.12 : 0), aspect), std::nullopt);
  EXPECT_FALSE(rules.calibration().frontal);
  EXPECT_FALSE(rules.takeCalibrated());
  EXPECT_TRUE(rules.wantsFrames()) << "frames come faster while a view is calibrated";
  // A steady stretch with the model's jitter: the median of each measure.
  for (int i = 0; i < PostureCalibrator::kSteadyFrames; ++i) {
    EXPECT_FALSE(rules.calibration().frontal) << "after " << i << " steady frames";
    EXPECT_EQ(rules.predict(facing(0.7 + 0.02 * (i % 3 - 1), 0.18), aspect), std::nullopt);
  }
  ASSERT_TRUE(rules.calibration().frontal);
  EXPECT_NEAR(rules.calibration().frontal->rise, 0.7, 0.001);
  EXPECT_NEAR(*rules.calibration().frontal->shoulderX, 0.65, 0.001);
  EXPECT_NEAR(*rules.calibration().frontal->shoulderY, 0.75, 0.001);
  EXPECT_TRUE(rules.takeCalibrated());
  EXPECT_EQ(rules.predict(facing(0.7, 0.18), aspect), (Posture{0, 0, 1}));
  EXPECT_FALSE(rules.wantsFrames());
  // The side view calibrates on its own.
  EXPECT_FALSE(rules.calibration().side);
}

TEST(PostureRulesTest, ScoresAreAveragedOverTheLastThree) {
  const double aspect = 4.0 / 3.0;
  PostureRules rules;
  rules.setCalibration(sideCalibration());
  const auto upright = sideOn({0.5f, 0.3f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  const auto forward = sideOn({0.7f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.9f}, aspect);
  EXPECT_FLOAT_EQ(rules.predict(upright, aspect)->postureScore, 1.0f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->postureScore, 0.5f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->postureScore, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->postureScore, 0.0f);
  EXPECT_FLOAT_EQ(rules.predict(forward, aspect)->headForwardScore, 1.0f);
}

// A trained classifier scores the side views; a face looking at the camera stays with the rules.
TEST(PostureRulesTest, ATrainedClassifierScoresSideViewsOnly) {
  struct Fixed : IPostureClassifier {
    int calls = 0;
    std::optional<Posture> predict(const Keypoints&, double) override {
      ++calls;
      return Posture{0.25f, 0.25f, 0.75f};
    }
  };
  auto fixed = std::make_unique<Fixed>();
  auto* classifier = fixed.get();
  PostureRules rules(std::move(fixed));
  rules.setCalibration(PostureCalibration{PostureCalibration::Frontal{0.7, 0.18}, std::nullopt});
  const auto side = sideOn({0.7f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.9f}, 4.0 / 3.0);
  EXPECT_EQ(scorePosture(side, rules, 4.0 / 3.0), (Posture{0.25f, 0.25f, 0.75f}));
  EXPECT_EQ(classifier->calls, 1);
  rules.recalibrate();
  rules.setCalibration(PostureCalibration{PostureCalibration::Frontal{0.7, 0.18}, std::nullopt});
  EXPECT_LT(scorePosture(facing(0.5, 0.18), rules, 4.0 / 3.0)->postureScore, 0.2f);
  EXPECT_EQ(classifier->calls, 1);
}

TEST(PostureRulesTest, TheCalibrationIsKeptAsJson) {
  const PostureCalibration both{PostureCalibration::Frontal{0.71, 0.18, 0.1, 0.34, 0.42, 0.7, 0.8},
                                PostureCalibration::Side{0.08, 0.29, 0.5, 0.6}};
  EXPECT_EQ(PostureCalibration::fromJson(both.toJson()), both);
  // A file from before the frame-height measures: those are unknown.
  EXPECT_EQ(PostureCalibration::fromJson(R"({"frontal": {"rise": 0.7, "face": 0.18}, "side": {"slope": 0.1}})"),
            (PostureCalibration{PostureCalibration::Frontal{0.7, 0.18, 0, 0, 0, std::nullopt, std::nullopt},
                                PostureCalibration::Side{0.1, 0, std::nullopt, std::nullopt}}));
  EXPECT_EQ(PostureCalibration::fromJson("{\"frontal\": {\"rise\": 0.7}}"), PostureCalibration{});
  EXPECT_EQ(PostureCalibration::fromJson("{\"frontal\": {\"rise\": -1, \"face\": 0.2}}"), PostureCalibration{});
  EXPECT_EQ(PostureCalibration::fromJson("not json"), PostureCalibration{});
}

}  // namespace
}  // namespace norv::vision
