#include <gtest/gtest.h>

#include <cmath>

#include "tests/fixtures/vision/PoseTracks.h"
#include "vision/PostureRules.h"
#include "vision/PostureScoring.h"

// The posture rules on keypoint tracks of a 3-D body seen by a pinhole camera
// (tests/fixtures/vision/PoseTracks): where the camera stands, how it leans and how wide its
// picture is must not change what the rules say about the person in front of it.
namespace norv::breaks {
namespace {

using namespace test::tracks;

struct Scored {
  double time;
  Posture posture;
};

// The posture path the app runs on each scored frame.
std::vector<Scored> scorePostures(const Track& track, PostureRules& rules) {
  std::vector<Scored> scored;
  for (const auto& f : track)
    if (auto p = scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height))
      scored.push_back({f.time, *p});
  return scored;
}

// Scored frames from `from` seconds on.
std::vector<Scored> scoredFrom(const std::vector<Scored>& scored, double from) {
  std::vector<Scored> after;
  for (const auto& s : scored)
    if (s.time >= from) after.push_back(s);
  return after;
}

struct SittingCase {
  const char* name;
  Sitting pose;
  bool poor;
};
const SittingCase kSittings[] = {
    {"upright", kUpright, false},
    {"typing", kTyping, false},
    {"slouched", kSlouched, true},
    {"head forward", kHeadForward, true},
};

std::string describe(const Camera& c, View view) {
  char text[160];
  std::snprintf(text, sizeof text, "%s, camera %.2f m up, %.2f m away, tilted %+.0f deg, turned %.0f deg, %s",
                view == View::front ? "facing" : "side-on", c.height, c.distance, c.pitch, c.roll,
                c.aspect > 1.5 ? "16:9" : "4:3");
  return text;
}

// Half a minute upright (calibration), then the pose for 40 s, one frame every 5 s as the
// app takes them: after the three smoothed scores have moved on, every score says the same.
TEST(PoseTracksTest, PostureIsJudgedAgainstTheUsersOwnUprightPoseWhereverTheCameraIs) {
  int checked = 0;
  for (View view : {View::front, View::side})
    for (double height : {0.35, 0.45, 0.55})
      for (double distance : {0.6, 0.7, 0.8})
        for (double pitch : {-6.0, 0.0, 3.0})
          for (double aspect : {4.0 / 3.0, 16.0 / 9.0}) {
            // The far camera level with the eyes sees the least of a head pushed forward.
            if (height > 0.5 && distance > 0.75) continue;
            Camera camera{height, distance, 0, pitch, aspect > 1.5 ? 5.0 : 0.0, aspect};
            for (const auto& c : kSittings)
              for (unsigned seed : {1u, 2u}) {
                SCOPED_TRACE(describe(camera, view) + ": " + c.name + ", seed " + std::to_string(seed));
                PostureRules rules;
                const auto scored =
                    scorePostures(sittingTrack({{kUpright, 30, camera}, {c.pose, 40, camera}}, view, 0.2, seed), rules);
                ASSERT_FALSE(scored.empty());
                for (const auto& s : scored) {
                  if (s.time < 30) {
                    EXPECT_GT(s.posture.postureScore, 0.5f) << "while upright, at " << s.time << " s";
                  } else if (s.time >= 45) {
                    EXPECT_EQ(s.posture.postureScore <= 0.5f, c.poor) << "at " << s.time << " s";
                  }
                }
                ++checked;
              }
          }
  EXPECT_GT(checked, 500);
}

// A laptop low on the desk: the lens 0.98 m above the floor, 0.55 m from the eyes, looking 17
// degrees up at the user's face.
TEST(PoseTracksTest, ALowLaptopCameraLookingUpSeesTheSlouch) {
  for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
    for (double upward : {12.0, 17.0}) {
      Camera low{0.98 - kSeatedHipHeight, 0.55, 0, 0, 0, aspect};
      low.upward = upward;
      for (const auto& c : kSittings)
        for (unsigned seed : {1u, 2u, 3u}) {
          SCOPED_TRACE(describe(low, View::front) + ", looking " + std::to_string(static_cast<int>(upward)) +
                       " deg up: " + c.name + ", seed " + std::to_string(seed));
          PostureRules rules;
          const auto scored =
              scorePostures(sittingTrack({{kUpright, 30, low}, {c.pose, 40, low}}, View::front, 0.2, seed), rules);
          EXPECT_TRUE(rules.calibration().frontal);
          const auto late = scoredFrom(scored, 45);
          ASSERT_FALSE(late.empty()) << "never scored";
          for (const auto& s : late)
            EXPECT_EQ(s.posture.postureScore <= 0.5f, c.poor) << "at " << s.time << " s: " << s.posture.postureScore;
        }
    }
}

// Calibrated, then the camera is moved: the lid tilted back or forward, the picture turned (facing
// the camera), the user moving along the desk or closer to it. Upright stays good; slouching is still seen.
TEST(PoseTracksTest, MovingTheCameraOrTheChairAfterCalibrationChangesNoVerdict) {
  const Camera start{0.45, 0.65, 0, 0, 0, 4.0 / 3.0};
  struct Move {
    const char* name;
    Camera camera;
    double sideways;
  } moves[] = {
      {"lid tilted back", {0.45, 0.65, 0, 3, 0, 4.0 / 3.0}, 0},
      {"lid tilted forward", {0.45, 0.65, 0, -6, 0, 4.0 / 3.0}, 0},
      {"picture turned", {0.45, 0.65, 0, 0, 6, 4.0 / 3.0}, 0},
      {"moved sideways", {0.45, 0.65, 0, 0, 0, 4.0 / 3.0}, 0.15},
      {"moved closer", {0.45, 0.55, 0, 0, 0, 4.0 / 3.0}, 0},
      {"moved further", {0.45, 0.8, 0, 0, 0, 4.0 / 3.0}, 0},
  };
  for (View view : {View::front, View::side})
    for (const auto& move : moves)
      for (const auto& [pose, poor] : {std::pair{kUpright, false}, std::pair{kSlouched, true}}) {
        // Side-on nothing in the picture shows which way is up but the picture itself.
        if (view == View::side && move.camera.roll != 0) continue;
        SCOPED_TRACE(std::string(view == View::front ? "facing, " : "side-on, ") + move.name +
                     (poor ? ", slouched" : ", upright"));
        Sitting moved = pose;
        moved.sideways = move.sideways;
        PostureRules rules;
        const auto scored =
            scorePostures(sittingTrack({{kUpright, 30, start}, {moved, 40, move.camera}}, view, 0.2, 3), rules);
        for (const auto& s : scored) {
          if (s.time >= 45) {
            EXPECT_EQ(s.posture.postureScore <= 0.5f, poor) << "at " << s.time << " s";
          }
        }
      }
}

// Side-on at a desk the hips are below the picture, and the model puts them on its edge with a
// fair score: they must not be taken for hips.
TEST(PoseTracksTest, HipsOnTheFramesEdgeAreNotUsed) {
  const Camera camera{0.45, 0.65, 0, 0, 0, 4.0 / 3.0};
  const auto track = sittingTrack({{kUpright, 10, camera}}, View::side, 1, 4);
  int onEdge = 0;
  for (const auto& f : track) {
    const auto m = PostureRules::measure(f.keypoints, static_cast<double>(f.width) / f.height);
    const bool edge = f.keypoints[kRightHip].y > 0.98f && f.keypoints[kRightHip].score >= 0.2f;
    onEdge += edge;
    EXPECT_EQ(m.view, PostureRules::View::side);
    EXPECT_FALSE(m.hipUsable);
  }
  EXPECT_GT(onEdge, 0) << "the fixture should show the model's edge hips";
}

// A user calibrated while slouching is told after choosing Recalibrate while upright.
TEST(PoseTracksTest, RecalibrateTakesTheNextSteadyFrames) {
  const Camera camera{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  PostureRules rules;
  const auto slouchedFirst = scorePostures(sittingTrack({{kSlouched, 60, camera}}, View::front, 0.2, 5), rules);
  ASSERT_FALSE(slouchedFirst.empty());
  EXPECT_GT(slouchedFirst.back().posture.postureScore, 0.5f) << "a slouched calibration is the measure";
  rules.recalibrate();
  EXPECT_FALSE(rules.calibration().frontal);
  const auto after =
      scorePostures(sittingTrack({{kUpright, 30, camera}, {kSlouched, 40, camera}}, View::front, 0.2, 6), rules);
  ASSERT_FALSE(after.empty());
  EXPECT_LE(after.back().posture.postureScore, 0.5f);
  EXPECT_TRUE(rules.takeCalibrated());
  EXPECT_FALSE(rules.takeCalibrated()) << "told once";
}

// The old rule's verdict was the nose's height in the frame: framed lower, an upright user was
// "poor" every time. Now the framing does not matter.
TEST(PoseTracksTest, AnUprightUserFramedLowIsGood) {
  // A wide-angle camera, the lid tilted back: the user sits low in the picture.
  Camera low{0.45, 0.7, 0, 16, 0, 4.0 / 3.0};
  low.verticalFieldOfView = 70;
  const auto track = sittingTrack({{kUpright, 60, low}}, View::front, 0.2, 7);
  ASSERT_GT(track.back().keypoints[kNose].y, 0.6f) << "the nose must sit low in the frame for this case";
  PostureRules rules;
  for (const auto& s : scorePostures(track, rules)) {
    EXPECT_GT(s.posture.postureScore, 0.5f);
  }
}

// Calibrated, then the user leaves: a building, a marker sheet or a dialog in the picture gives
// the keypoint model a few joints, the same every frame. Nothing is scored (no alert, no strict
// window), and no view takes the picture for the user's upright pose.
TEST(PoseTracksTest, NobodyThereIsNeverScored) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  const struct {
    const char* name;
    Scene scene;
  } scenes[] = {{"a building", Scene::building},
                {"a marker sheet", Scene::markerSheet},
                {"an editor dialog", Scene::editorDialog}};
  for (View view : {View::front, View::side})
    for (const auto& s : scenes)
      for (unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(std::string(view == View::front ? "calibrated facing, then " : "calibrated side-on, then ") +
                     s.name + ", seed " + std::to_string(seed));
        PostureRules rules;
        const auto track = sittingTrack({{kUpright, 30, laptop}, {kUpright, 60, laptop, s.scene}}, view, 0.2, seed);
        const auto scored = scorePostures(track, rules);
        ASSERT_TRUE(view == View::front ? rules.calibration().frontal.has_value()
                                        : rules.calibration().side.has_value());
        EXPECT_EQ(scoredFrom(scored, 30).size(), 0u);
        EXPECT_EQ(rules.calibration().frontal.has_value(), view == View::front) << "a view calibrated on the picture";
        EXPECT_EQ(rules.calibration().side.has_value(), view == View::side) << "a view calibrated on the picture";
        // The user comes back: scored again, against the same calibration.
        const auto back =
            scorePostures(sittingTrack({{kUpright, 20, laptop}, {kSlouched, 30, laptop}}, view, 0.2, seed + 10), rules);
        ASSERT_FALSE(back.empty());
        EXPECT_LE(back.back().posture.postureScore, 0.5f);
      }
}

// A user facing the camera stays with the rule that sees a slouch towards it when the model is
// less sure of the face: light on the glasses takes one eye below 0.3, a dim room puts every score
// near 0.3. Calibrated in that light, then the pose.
TEST(PoseTracksTest, LowConfidenceFacingTheCameraKeepsTheFrontalRule) {
  struct Light {
    const char* name;
    double light;
    bool glare;
  } lights[] = {{"glare on one eye", 1, true}, {"a dim room", 0.4, false}};
  for (const auto& l : lights)
    for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
      for (const auto& c : kSittings)
        for (unsigned seed : {1u, 2u}) {
          Camera camera{0.45, 0.65, 0, 0, 0, aspect};
          camera.light = l.light;
          camera.glare = l.glare;
          SCOPED_TRACE(std::string(l.name) + ", " + describe(camera, View::front) + ": " + c.name + ", seed " +
                       std::to_string(seed));
          PostureRules rules;
          const auto scored = scorePostures(
              sittingTrack({{kUpright, 30, camera}, {c.pose, 40, camera}}, View::front, 0.2, seed), rules);
          EXPECT_TRUE(rules.calibration().frontal);
          EXPECT_FALSE(rules.calibration().side) << "a user facing the camera taken for side-on";
          const auto late = scoredFrom(scored, 45);
          ASSERT_FALSE(late.empty());
          for (const auto& s : late) EXPECT_EQ(s.posture.postureScore <= 0.5f, c.poor) << "at " << s.time << " s";
        }
}

// Looking at a second monitor beside the laptop: the head turned 40 to 60 degrees, the shoulders
// as calibrated. Nothing of it is poor posture; back at the screen, a slouch is seen as before.
TEST(PoseTracksTest, AHeadTurnedToASecondMonitorIsNotASlouch) {
  for (double yaw : {-60.0, -50.0, -40.0, 40.0, 50.0, 60.0})
    for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
      for (unsigned seed : {1u, 2u, 3u}) {
        const Camera camera{0.45, 0.65, 0, 0, 0, aspect};
        SCOPED_TRACE(describe(camera, View::front) + ", head turned " + std::to_string(static_cast<int>(yaw)) +
                     " deg, seed " + std::to_string(seed));
        Sitting turned = kUpright;
        turned.headYaw = yaw;
        PostureRules rules;
        const auto scored =
            scorePostures(sittingTrack({{kUpright, 30, camera}, {turned, 40, camera}}, View::front, 0.2, seed), rules);
        EXPECT_FALSE(rules.calibration().side) << "a turned head taken for side-on";
        for (const auto& s : scoredFrom(scored, 30))
          EXPECT_GT(s.posture.postureScore, 0.5f) << "upright, looking aside, at " << s.time << " s";
        const auto back = scorePostures(sittingTrack({{kSlouched, 30, camera}}, View::front, 0.2, seed + 20), rules);
        ASSERT_FALSE(back.empty());
        EXPECT_LE(back.back().posture.postureScore, 0.5f) << "slouched, back at the screen";
      }
}

// A camera on top of a monitor with its screen tilted back and the user close: upright, the
// shoulders are at the bottom of the picture; slouching takes them out of it. The face alone,
// against the user's own upright face, still tells.
TEST(PoseTracksTest, ASlouchThatTakesTheShouldersOutOfThePictureIsScored) {
  const SittingCase poses[] = {
      {"upright", kUpright, false}, {"slouched", kSlouched, true}, {"head forward", kHeadForward, true}};
  for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
    for (const auto& c : poses)
      for (unsigned seed : {1u, 2u}) {
        const Camera monitor{0.7, 0.55, 0, 6, 0, aspect};
        SCOPED_TRACE(describe(monitor, View::front) + ": " + c.name + ", seed " + std::to_string(seed));
        PostureRules rules;
        const auto scored = scorePostures(
            sittingTrack({{kUpright, 30, monitor}, {c.pose, 40, monitor}}, View::front, 0.2, seed), rules);
        EXPECT_FALSE(rules.calibration().side) << "a user facing the camera taken for side-on";
        const auto late = scoredFrom(scored, 45);
        ASSERT_FALSE(late.empty()) << "never scored";
        for (const auto& s : late) EXPECT_EQ(s.posture.postureScore <= 0.5f, c.poor) << "at " << s.time << " s";
      }
}

// The shoulders never in the picture, even upright: nothing can be scored, and the frames say why.
TEST(PoseTracksTest, ShouldersNeverInViewAreReportedAsFraming) {
  const Camera tooHigh{0.6, 0.45, 0, 10, 0, 16.0 / 9.0};
  PostureRules rules;
  const auto track = sittingTrack({{kUpright, 60, tooHigh}}, View::front, 0.2, 1);
  int unframed = 0;
  for (const auto& f : track) {
    EXPECT_EQ(scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height), std::nullopt);
    unframed += rules.lastFrame() == PostureRules::Frame::shouldersOutOfView;
  }
  EXPECT_GE(unframed, static_cast<int>(track.size()) - 1);
  // With the shoulders in view, the frames are the user's again.
  const auto fixed = sittingTrack({{kUpright, 30, Camera{0.6, 0.45, 0, 0, 0, 16.0 / 9.0}}}, View::front, 0.2, 2);
  for (const auto& f : fixed) scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height);
  EXPECT_NE(rules.lastFrame(), PostureRules::Frame::shouldersOutOfView);
  EXPECT_TRUE(rules.calibration().frontal);
}

}  // namespace
}  // namespace norv::breaks