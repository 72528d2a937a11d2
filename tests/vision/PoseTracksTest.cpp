#include <gtest/gtest.h>

#include <cmath>

#include "tests/fixtures/vision/PoseTracks.h"
#include "vision/PostureRules.h"
#include "vision/PostureScoring.h"

// The posture rules on keypoint tracks of a 3-D body seen by a pinhole camera
// (tests/fixtures/vision/PoseTracks): where the camera stands, how it leans and how wide its
// picture is must not change what the rules say about the person in front of it.
namespace norv::vision {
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

// While a view is calibrated the chain takes four frames a second, then one every 5 s again.
constexpr double kCalibrationFps = 4;

// Half a minute upright that calibrates the view (its first ten seconds at the calibration's
// rate), then `rest`.
std::vector<Segment> calibratedThen(const Camera& camera, std::vector<Segment> rest) {
  std::vector<Segment> segments{{kUpright, 10, camera, Scene::user, kCalibrationFps}, {kUpright, 20, camera}};
  segments.insert(segments.end(), rest.begin(), rest.end());
  return segments;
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
// app takes them: after the three smoothed scores have moved on, every score says the same. The
// camera never moved, so it is never taken for moved.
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
                    scorePostures(sittingTrack(calibratedThen(camera, {{c.pose, 40, camera}}), view, 0.2, seed), rules);
                ASSERT_FALSE(scored.empty());
                EXPECT_FALSE(rules.cameraMoved());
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
              scorePostures(sittingTrack(calibratedThen(low, {{c.pose, 40, low}}), View::front, 0.2, seed), rules);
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
            scorePostures(sittingTrack(calibratedThen(start, {{moved, 40, move.camera}}), view, 0.2, 3), rules);
        EXPECT_FALSE(rules.cameraMoved()) << "a small move is no new framing";
        EXPECT_FALSE(scoredFrom(scored, 45).empty());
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

// Where users put their cameras: laptops low and high, 4:3 and 16:9, a camera on a monitor, and a
// laptop low on the desk looking up.
std::vector<std::pair<std::string, Camera>> placements() {
  Camera lowDesk{0.98 - kSeatedHipHeight, 0.55, 0, 0, 0, 16.0 / 9.0};
  lowDesk.upward = 17;
  return {{"laptop low, 4:3", {0.35, 0.6, 0, 0, 0, 4.0 / 3.0}},
          {"laptop, 16:9", {0.45, 0.65, 0, 0, 0, 16.0 / 9.0}},
          {"laptop high, 4:3", {0.55, 0.7, 0, 3, 0, 4.0 / 3.0}},
          {"laptop tilted forward, 16:9", {0.45, 0.65, 0, -6, 0, 16.0 / 9.0}},
          {"monitor camera", {0.7, 0.55, 0, 6, 0, 16.0 / 9.0}},
          {"low laptop looking up", lowDesk}};
}

// Calibrated upright, then the user asks for a calibration while slouched or with the head
// forward: on every placement it is questioned, the calibration in use stays, and a slouch still
// reads as one. Kept anyway, the pose is the user's measure.
TEST(PoseTracksTest, ACalibrationAskedForWhileSlouchedIsQuestioned) {
  for (const auto& [where, camera] : placements())
    for (const auto& [name, pose] : {std::pair{"slouched", kSlouched}, std::pair{"head forward", kHeadForward}})
      for (unsigned seed : {5u, 6u}) {
        SCOPED_TRACE(where + ": " + name + ", seed " + std::to_string(seed));
        PostureRules rules;
        scorePostures(sittingTrack(calibratedThen(camera, {}), View::front, 0.2, seed), rules);
        ASSERT_TRUE(rules.calibration().frontal) << "upright, never calibrated";
        const auto upright = rules.calibration();
        rules.startCalibration();
        EXPECT_TRUE(rules.wantsFrames());
        scorePostures(sittingTrack({{pose, 25, camera, Scene::user, kCalibrationFps}}, View::front, 0.2, seed + 10),
                      rules);
        const auto outcome = rules.takeCalibrationOutcome();
        ASSERT_TRUE(outcome);
        // Questioned, or (a slouch out of the picture) not made.
        EXPECT_TRUE(outcome->doubt != PostureCalibrationDoubt::none || outcome->failure != PostureCalibrationHold::none)
            << "taken without a question";
        EXPECT_EQ(rules.calibration(), upright) << "the user decides";
        EXPECT_FALSE(rules.takeCalibrationOutcome()) << "told once";
        const auto still = scorePostures(sittingTrack({{pose, 30, camera}}, View::front, 0.2, seed + 20), rules);
        ASSERT_FALSE(still.empty());
        EXPECT_LE(still.back().posture.postureScore, 0.5f) << "the upright calibration still holds";
        if (outcome->failure != PostureCalibrationHold::none) continue;
        // Kept anyway: the slouch is the measure, as the user chose.
        rules.setCalibration(outcome->calibration);
        const auto kept = scorePostures(sittingTrack({{pose, 30, camera}}, View::front, 0.2, seed + 30), rules);
        ASSERT_FALSE(kept.empty());
        EXPECT_GT(kept.back().posture.postureScore, 0.5f);
      }
}

// A user who sits slouched from the start is calibrated unasked on that pose (nothing tells it
// from an upright one yet); once they sit up for half a minute the calibration follows them, so a
// slouch later reads as one. Then the pose they slouch in is no longer their measure.
TEST(PoseTracksTest, AnUnaskedCalibrationTakenSlouchedFollowsTheUserUpright) {
  for (const auto& [where, camera] : placements())
    for (const auto& [name, pose] : {std::pair{"slouched", kSlouched}, std::pair{"head forward", kHeadForward}})
      for (unsigned seed : {5u, 6u}) {
        SCOPED_TRACE(where + ": " + name + " from the start, seed " + std::to_string(seed));
        PostureRules rules;
        scorePostures(sittingTrack({{pose, 10, camera, Scene::user, kCalibrationFps}, {pose, 20, camera}}, View::front,
                                   0.2, seed),
                      rules);
        if (!rules.calibration().frontal) {
          // Slouched out of the picture: the shoulders were never seen, and the frames say so.
          EXPECT_EQ(rules.lastFrame(), PostureRules::Frame::shouldersOutOfView);
          continue;
        }
        EXPECT_TRUE(rules.calibration().automatic);
        EXPECT_TRUE(rules.takeCalibrated());
        const auto scored = scorePostures(
            sittingTrack({{kUpright, 45, camera}, {pose, 40, camera}}, View::front, 0.2, seed + 10), rules);
        EXPECT_TRUE(rules.takeCalibrated()) << "the upright pose was not taken";
        const auto late = scoredFrom(scored, 60);
        ASSERT_FALSE(late.empty());
        for (const auto& s : late) EXPECT_LE(s.posture.postureScore, 0.5f) << "at " << s.time << " s";
      }
}

// The old rule's verdict was the nose's height in the frame: framed lower, an upright user was
// "poor" every time. Now the framing does not matter.
TEST(PoseTracksTest, AnUprightUserFramedLowIsGood) {
  // A wide-angle camera, the lid tilted back: the user sits low in the picture.
  Camera low{0.45, 0.7, 0, 16, 0, 4.0 / 3.0};
  low.verticalFieldOfView = 70;
  const auto track = sittingTrack(calibratedThen(low, {{kUpright, 30, low}}), View::front, 0.2, 7);
  ASSERT_GT(track.back().keypoints[kNose].y, 0.6f) << "the nose must sit low in the frame for this case";
  PostureRules rules;
  const auto scored = scorePostures(track, rules);
  ASSERT_FALSE(scored.empty());
  for (const auto& s : scored) EXPECT_GT(s.posture.postureScore, 0.5f);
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
        const auto track = sittingTrack(calibratedThen(laptop, {{kUpright, 60, laptop, s.scene}}), view, 0.2, seed);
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
              sittingTrack(calibratedThen(camera, {{c.pose, 40, camera}}), View::front, 0.2, seed), rules);
          EXPECT_TRUE(rules.calibration().frontal);
          EXPECT_FALSE(rules.calibration().side) << "a user facing the camera taken for side-on";
          const auto late = scoredFrom(scored, 50);  // fewer frames scored: the smoothed scores move on later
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
            scorePostures(sittingTrack(calibratedThen(camera, {{turned, 40, camera}}), View::front, 0.2, seed), rules);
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
            sittingTrack(calibratedThen(monitor, {{c.pose, 40, monitor}}), View::front, 0.2, seed), rules);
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
  const auto fixed = sittingTrack(calibratedThen(Camera{0.6, 0.45, 0, 0, 0, 16.0 / 9.0}, {}), View::front, 0.2, 2);
  for (const auto& f : fixed) scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height);
  EXPECT_NE(rules.lastFrame(), PostureRules::Frame::shouldersOutOfView);
  EXPECT_TRUE(rules.calibration().frontal);
}

}  // namespace
}  // namespace norv::vision
namespace norv::vision {
namespace {

using namespace test::tracks;

// The measures of a frame as the rules take them.
PostureRules::Measures measured(const Frame& f) {
  return PostureRules::measure(f.keypoints, static_cast<double>(f.width) / f.height);
}

// The model's jitter on a few frames moved the old three-frame calibration by up to a sixth; a
// steady stretch's median stays within a few percent of the pose the user holds (the median of
// two minutes of frames).
TEST(PoseTracksTest, ASteadyStretchCalibratesWithinAFewPercentWhereThreeFramesDoNot) {
  const Camera camera{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  std::vector<double> rises, faces;
  for (const auto& f : sittingTrack({{kUpright, 120, camera}}, View::front, kCalibrationFps, 99)) {
    const auto m = measured(f);
    if (m.view != PostureRules::View::frontal) continue;
    rises.push_back(m.a);
    faces.push_back(m.b);
  }
  std::nth_element(rises.begin(), rises.begin() + rises.size() / 2, rises.end());
  std::nth_element(faces.begin(), faces.begin() + faces.size() / 2, faces.end());
  const double rise = rises[rises.size() / 2], face = faces[faces.size() / 2];
  double worstStretch = 0, worstThree = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PostureRules rules;
    rules.startCalibration();
    scorePostures(sittingTrack({{kUpright, 8, camera, Scene::user, kCalibrationFps}}, View::front, 0.2, seed), rules);
    const auto outcome = rules.takeCalibrationOutcome();
    ASSERT_TRUE(outcome && outcome->calibration.frontal);
    EXPECT_EQ(outcome->doubt, PostureCalibrationDoubt::none);
    worstStretch = std::max({worstStretch, std::fabs(outcome->calibration.frontal->rise / rise - 1),
                             std::fabs(outcome->calibration.frontal->face / face - 1)});
    // Three frames 5 s apart, averaged, as before.
    double threeRise = 0, threeFace = 0;
    const auto three = sittingTrack({{kUpright, 15, camera}}, View::front, 0.2, seed);
    for (const auto& f : three) threeRise += measured(f).a / 3, threeFace += measured(f).b / 3;
    worstThree = std::max({worstThree, std::fabs(threeRise / rise - 1), std::fabs(threeFace / face - 1)});
  }
  EXPECT_LT(worstStretch, 0.04);
  EXPECT_GT(worstThree, 0.06);
}

// A calibration asked for is set by its owner after the frame that made it; a frame scored before
// then, still uncalibrated, asks for no fast frames of its own: the camera would open again.
TEST(PoseTracksTest, FramesBeforeAMadeCalibrationIsSetAskForNoMore) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  PostureRules rules;
  rules.startCalibration();
  const auto track = sittingTrack({{kUpright, 15, laptop, Scene::user, kCalibrationFps}}, View::front, 0.2, 7);
  std::size_t i = 0;
  for (; i < track.size() && rules.isCalibrating(); ++i)
    scorePosture(track[i].keypoints, rules, static_cast<double>(track[i].width) / track[i].height);
  const auto outcome = rules.takeCalibrationOutcome();
  ASSERT_TRUE(outcome && outcome->calibration.frontal);
  ASSERT_EQ(outcome->failure, PostureCalibrationHold::none);
  ASSERT_EQ(outcome->doubt, PostureCalibrationDoubt::none);
  EXPECT_FALSE(rules.wantsFrames());
  for (const std::size_t end = i + 3; i < end && i < track.size(); ++i) {
    scorePosture(track[i].keypoints, rules, static_cast<double>(track[i].width) / track[i].height);
    EXPECT_FALSE(rules.wantsFrames()) << "frame " << i;
  }
  rules.setCalibration(outcome->calibration);
  scorePosture(track[i].keypoints, rules, static_cast<double>(track[i].width) / track[i].height);
  EXPECT_EQ(rules.lastFrame(), PostureRules::Frame::scored);
  EXPECT_FALSE(rules.wantsFrames());
}

// Nobody in front of the camera, moving about or looking aside: the calibration asked for says
// why it could not be made, and the progress says what holds it back meanwhile.
TEST(PoseTracksTest, ACalibrationThatCannotBeMadeSaysWhy) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  Sitting aside = kUpright;
  aside.headYaw = 50;
  const Camera tooHigh{0.6, 0.45, 0, 10, 0, 16.0 / 9.0};
  const struct {
    const char* name;
    Segment segment;
    PostureCalibrationHold why;
  } cases[] = {
      {"nobody there", {kUpright, 25, laptop, Scene::building, kCalibrationFps}, PostureCalibrationHold::notSeen},
      {"looking aside", {aside, 25, laptop, Scene::user, kCalibrationFps}, PostureCalibrationHold::lookingAway},
      {"shoulders out of view",
       {kUpright, 25, tooHigh, Scene::user, kCalibrationFps},
       PostureCalibrationHold::shouldersOutOfView},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PostureRules rules;
    rules.startCalibration();
    const auto track = sittingTrack({c.segment}, View::front, 0.2, 3);
    for (std::size_t i = 0; i < track.size() && rules.isCalibrating(); ++i) {
      scorePosture(track[i].keypoints, rules, static_cast<double>(track[i].width) / track[i].height);
      if (i == 4) {
        EXPECT_EQ(rules.calibrationProgress(), (PostureCalibrationProgress{0, c.why}));
      }
    }
    const auto outcome = rules.takeCalibrationOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failure, c.why);
    EXPECT_FALSE(outcome->calibration.frontal || outcome->calibration.side);
  }
  // Moving between every frame: the stretch never holds.
  PostureRules rules;
  rules.startCalibration();
  for (int i = 0; i < PostureCalibrator::kMostFrames && rules.isCalibrating(); ++i) {
    Sitting moving = kUpright;
    moving.sideways = i % 2 ? 0.12 : -0.12;
    const auto f = sittingTrack({{moving, 0.25, laptop}}, View::front, kCalibrationFps, i).front();
    scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height);
    if (i == 3) {
      EXPECT_EQ(rules.calibrationProgress().hold, PostureCalibrationHold::notStill);
    }
  }
  const auto outcome = rules.takeCalibrationOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->failure, PostureCalibrationHold::notStill);
}

// The camera put elsewhere after the calibration: the user is framed at another size or place for
// a sustained stretch. Those frames are not scored against the old framing, the rules ask for a
// new calibration, and once it is made the frames are scored again.
TEST(PoseTracksTest, AMovedCameraAsksForANewCalibration) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 4.0 / 3.0};
  const struct {
    const char* name;
    Camera camera;
  } moves[] = {
      {"further away", {0.45, 1.05, 0, 0, 0, 4.0 / 3.0}},
      {"tilted far forward", {0.45, 0.65, 0, -18, 0, 4.0 / 3.0}},
  };
  for (View view : {View::front, View::side})
    for (const auto& move : moves) {
      // Side-on the lens is already further away: further still, the user is too small to tell.
      if (view == View::side && move.camera.distance > 1) continue;
      SCOPED_TRACE(std::string(view == View::front ? "facing, " : "side-on, ") + move.name);
      PostureRules rules;
      const auto scored =
          scorePostures(sittingTrack(calibratedThen(laptop, {{kUpright, 60, move.camera}}), view, 0.2, 8), rules);
      EXPECT_TRUE(rules.cameraMoved());
      EXPECT_LT(scoredFrom(scored, 30).size(), 6u) << "scored against the old framing";
      rules.startCalibration();
      scorePostures(sittingTrack({{kUpright, 6, move.camera, Scene::user, kCalibrationFps}}, view, 0.2, 9), rules);
      const auto outcome = rules.takeCalibrationOutcome();
      ASSERT_TRUE(outcome);
      ASSERT_EQ(outcome->failure, PostureCalibrationHold::none);
      rules.setCalibration(outcome->calibration);
      EXPECT_FALSE(rules.cameraMoved());
      const auto again = scorePostures(sittingTrack({{kSlouched, 30, move.camera}}, view, 0.2, 10), rules);
      ASSERT_FALSE(again.empty());
      EXPECT_LE(again.back().posture.postureScore, 0.5f);
    }
}

}  // namespace
}  // namespace norv::vision

namespace norv::vision {
namespace {

using namespace test::tracks;

// Calibrated upright, then the lid pushed back: the user sits as before, lower in the picture, the
// shoulders out of it at 8 degrees and more. The face alone that fell without growing is the
// picture's move: never an alert, and a new calibration is asked for.
TEST(PoseTracksTest, ALidPushedBackAsksForANewCalibrationInsteadOfAlerting) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  for (double back : {8.0, 12.0, 16.0})
    for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
      for (unsigned seed : {1u, 2u}) {
        Camera pushed = laptop;
        pushed.aspect = aspect;
        pushed.pitch = back;
        Camera start = pushed;
        start.pitch = 0;
        SCOPED_TRACE(describe(pushed, View::front) + ", seed " + std::to_string(seed));
        PostureRules rules;
        const auto scored =
            scorePostures(sittingTrack(calibratedThen(start, {{kUpright, 60, pushed}}), View::front, 0.2, seed), rules);
        for (const auto& s : scoredFrom(scored, 30))
          EXPECT_GT(s.posture.postureScore, 0.5f) << "upright, alerted at " << s.time << " s";
        // Scored (the shoulders still in the picture), or a new calibration asked for: never silent.
        EXPECT_TRUE(rules.cameraMoved() || !scoredFrom(scored, 45).empty()) << "no new calibration asked for";
      }
}

struct Marginal {
  const char* name;
  Camera camera;
  Sitting pose;
  bool poor;
  double share = 1;  // of the late scored frames with that verdict, at least
};

// Where the rules are at their limits: a low laptop looking up at a slouch, a camera far away
// watching the head go forward, the user moved 20 or 30 cm along the desk. Every frame after the
// smoothed scores have moved on says the same; a move along the desk is no moved camera.
TEST(PoseTracksTest, MarginalPlacementsKeepTheirVerdict) {
  Camera lowDesk{0.98 - kSeatedHipHeight, 0.55, 0, 0, 0, 16.0 / 9.0};
  lowDesk.upward = 17;
  const Camera far{0.45, 0.85, 0, 0, 0, 16.0 / 9.0};
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  Sitting along20 = kUpright, along30 = kUpright;
  along20.sideways = 0.2, along30.sideways = 0.3;
  const Marginal cases[] = {
      {"low laptop looking up, slouched", lowDesk, kSlouched, true},
      {"low laptop looking up, upright", lowDesk, kUpright, false},
      // The head 7 cm forward grows the face by 8 % at 0.85 m: seen in half the frames at least.
      {"far camera, head forward", far, kHeadForward, true, 0.5},
      {"far camera, upright", far, kUpright, false},
      {"20 cm along the desk, upright", laptop, along20, false},
      {"30 cm along the desk, upright", laptop, along30, false},
  };
  for (const auto& c : cases)
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      PostureRules rules;
      const auto track = sittingTrack(calibratedThen(c.camera, {{c.pose, 40, c.camera}}), View::front, 0.2, seed);
      int told = 0;
      std::vector<Scored> late;
      for (const auto& f : track) {
        const auto p = scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height);
        if (f.time < 45) continue;
        if (p) late.push_back({f.time, *p});
        // Not scored: the frame says why, never "nobody" with the user there.
        if (!p) told += rules.lastFrame() == PostureRules::Frame::offToOneSide;
      }
      EXPECT_FALSE(rules.cameraMoved()) << "a move along the desk taken for a moved camera";
      if (late.empty()) {
        EXPECT_GT(told, 0) << "neither scored nor told";
        continue;
      }
      const auto agreeing = std::count_if(late.begin(), late.end(),
                                          [&](const Scored& s) { return (s.posture.postureScore <= 0.5f) == c.poor; });
      EXPECT_GE(static_cast<double>(agreeing), c.share * static_cast<double>(late.size()))
          << agreeing << " of " << late.size() << " late frames";
    }
}

}  // namespace
}  // namespace norv::vision

namespace norv::vision {
namespace {

using namespace test::tracks;

// Whatever keeps the frames from being scored, the rules say which it is; the chain tells it after
// two frames. Calibration frames come fast for the calibrator's whole stretch (20 s) at most.
TEST(PoseTracksTest, WhatKeepsTheFramesFromBeingScoredIsSaid) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  Sitting aside = kUpright;
  aside.sideways = 0.45;
  // The camera 50 degrees to the side of the screen the user faces: seen from the camera, the head
  // is turned over shoulders that face it more.
  Sitting facingTheScreen = kUpright;
  facingTheScreen.headYaw = 50;
  const struct {
    const char* name;
    Segment segment;
    PostureRules::Frame said;
  } cases[] = {
      {"sitting at the side of the picture", {aside, 30, laptop}, PostureRules::Frame::offToOneSide},
      {"a camera 50 degrees to the side", {facingTheScreen, 30, laptop}, PostureRules::Frame::turnedAside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PostureRules rules;
    int said = 0, frames = 0;
    for (const auto& f : sittingTrack({c.segment}, View::front, 0.2, 4)) {
      EXPECT_FALSE(scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height));
      said += rules.lastFrame() == c.said;
      ++frames;
    }
    EXPECT_GE(said, frames - 1);
  }
  // Never still: the view's calibration is tried at four frames a second for 20 s, then at the
  // usual rate, saying why.
  PostureRules rules;
  int fast = 0;
  for (int i = 0; i < 2 * PostureCalibrator::kMostFrames; ++i) {
    Sitting moving = kUpright;
    moving.sideways = i % 2 ? 0.12 : -0.12;
    const auto f = sittingTrack({{moving, 0.25, laptop}}, View::front, kCalibrationFps, i).front();
    scorePosture(f.keypoints, rules, static_cast<double>(f.width) / f.height);
    fast += rules.wantsFrames();
  }
  EXPECT_LE(fast, PostureCalibrator::kMostFrames);
  EXPECT_EQ(rules.lastFrame(), PostureRules::Frame::notCalibrated);
  EXPECT_FALSE(rules.wantsFrames());
}

}  // namespace
}  // namespace norv::vision
