#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "tests/fixtures/vision/PeoplePhotos.h"
#include "tests/support/VisionFixtures.h"
#include "vision/PostureRules.h"

// The calibration on real people: the keypoints the real model gives for photographs of people
// (and of no one) from Debian's packages, framed as a laptop's camera frames a user
// (tests/fixtures/vision/people-keypoints.txt says where each photo came from).
namespace norv::vision {
namespace {

using test::people::Expect;
using test::people::Shot;
using test::people::Variant;

double aspectOf(const Shot& shot) { return static_cast<double>(shot.width) / shot.height; }

// A steady stretch of the shot: the same keypoints, moved by the model's jitter of about a pixel.
std::optional<Posture> show(PostureRules& rules, const Shot& shot, int frames) {
  std::optional<Posture> last;
  for (int i = 0; i < frames; ++i) {
    Keypoints k = shot.keypoints;
    for (auto& point : k) point.x += (i % 3 - 1) * 0.0008f, point.y += (i % 2) * 0.0008f;
    last = rules.predict(k, aspectOf(shot));
  }
  return last;
}

// What the rules measure of each person, for the record (the limits of an upright calibration
// come from these).
TEST(PeoplePhotosTest, WhatTheRulesMeasureOfRealPeople) {
  for (const auto& shot : test::people::fixtureShots()) {
    const auto m = PostureRules::measure(shot.keypoints, aspectOf(shot));
    if (shot.expect == Expect::nobody && m.view == PostureView::none) continue;
    std::printf("%-34s %-10s view %d  face %.3f  rise %.3f  rise/eye spans %.2f  eyes %.3f neck %.3f\n",
                shot.name.c_str(), test::people::expectName(shot.expect), static_cast<int>(m.view), m.b, m.a,
                m.b > 0 ? m.a / m.b : 0.0, m.eyeSpan, m.neck);
  }
}

struct Calibrated {
  bool unasked;  // taken by a view without a calibration, unasked
  std::optional<PostureCalibrationOutcome> asked;
};

// The shot held steady for 20 s of calibration frames: unasked by rules that have none, then asked
// for (after `before`, the calibration in use, when given).
Calibrated calibrate(const Shot& shot, const std::optional<PostureCalibration>& before = std::nullopt) {
  Calibrated result{};
  PostureRules unasked;
  show(unasked, shot, PostureCalibrator::kMostFrames);
  result.unasked = unasked.calibration().frontal || unasked.calibration().side;
  PostureRules asked;
  if (before) asked.setCalibration(*before);
  asked.startCalibration();
  show(asked, shot, PostureCalibrator::kMostFrames);
  result.asked = asked.takeCalibrationOutcome();
  return result;
}

// Upright people are calibrated, asked or not, in their own framing and a laptop's; a head held
// low, turned aside or leaning is never taken unasked and, asked, is questioned or told.
TEST(PeoplePhotosTest, UprightPeopleCalibrateAndOthersAreQuestioned) {
  int upright = 0, other = 0;
  for (const auto& shot : test::people::fixtureShots()) {
    if (shot.expect == Expect::nobody) continue;
    if (shot.variant == Variant::headSunk || shot.variant == Variant::headForward) continue;  // below
    SCOPED_TRACE(shot.name + ", " + shot.source);
    const auto result = calibrate(shot);
    ASSERT_TRUE(result.asked) << "a calibration asked for never ended";
    if (shot.expect == Expect::upright) {
      ++upright;
      EXPECT_TRUE(result.unasked) << "an upright person is never calibrated";
      EXPECT_EQ(result.asked->failure, PostureCalibrationHold::none);
      EXPECT_EQ(result.asked->doubt, PostureCalibrationDoubt::none) << "an upright person is questioned";
    } else {
      ++other;
      EXPECT_FALSE(result.unasked) << "taken unasked";
      EXPECT_TRUE(result.asked->failure != PostureCalibrationHold::none ||
                  result.asked->doubt != PostureCalibrationDoubt::none)
          << "taken without a question";
    }
  }
  EXPECT_GE(upright, 6);
  EXPECT_GE(other, 4);
}

// Each upright person calibrated, then the same photo with the head sunk into the shoulders or grown
// as a head pushed forward: a calibration asked for then is questioned, and the frames score poor.
TEST(PeoplePhotosTest, AgainstTheirUprightCalibrationASlouchReadsAsOne) {
  const auto shots = test::people::fixtureShots();
  int checked = 0;
  for (const auto& shot : shots) {
    if (shot.variant != Variant::headSunk && shot.variant != Variant::headForward) continue;
    const auto upright = std::find_if(shots.begin(), shots.end(), [&](const Shot& s) {
      return s.photo == shot.photo && s.variant == Variant::laptop && s.expect == Expect::upright;
    });
    SCOPED_TRACE(shot.name + ", " + shot.source);
    if (upright == shots.end()) {
      // Not upright to begin with: never taken unasked, questioned or told when asked.
      const auto result = calibrate(shot);
      EXPECT_FALSE(result.unasked);
      ASSERT_TRUE(result.asked);
      EXPECT_TRUE(result.asked->failure != PostureCalibrationHold::none ||
                  result.asked->doubt != PostureCalibrationDoubt::none);
      continue;
    }
    PostureRules rules;
    show(rules, *upright, PostureCalibrator::kSteadyFrames + 2);
    ASSERT_TRUE(rules.calibration().frontal);
    const auto calibration = rules.calibration();
    const auto slouched = show(rules, shot, 3);
    ASSERT_TRUE(slouched) << "not scored";
    EXPECT_LE(slouched->postureScore, 0.5f) << "a slouch read as good posture";
    const auto result = calibrate(shot, calibration);
    ASSERT_TRUE(result.asked);
    EXPECT_EQ(result.asked->failure, PostureCalibrationHold::none);
    EXPECT_NE(result.asked->doubt, PostureCalibrationDoubt::none) << "taken without a question";
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

// Nothing in the photographs of opencv-doc without a person (a building, a dialog, fruit, text)
// becomes a calibration, asked or not.
TEST(PeoplePhotosTest, NoPictureWithoutAPersonBecomesTheCalibration) {
  int pictures = 0;
  for (const auto& shot : test::people::fixtureShots()) {
    if (shot.expect != Expect::nobody) continue;
    SCOPED_TRACE(shot.name);
    ++pictures;
    const auto result = calibrate(shot);
    EXPECT_FALSE(result.unasked) << "taken unasked";
    ASSERT_TRUE(result.asked);
    EXPECT_NE(result.asked->failure, PostureCalibrationHold::none) << "made a calibration";
  }
  EXPECT_GT(pictures, 80);
}

// The fixture is what the real model gives for the photos, framed as it says (the photos from
// scripts/fetch_people_photos.py and opencv-doc; skipped without them or the model).
TEST(PeoplePhotosTest, TheFixtureIsWhatTheModelGivesForThePhotos) {
  const auto model = test::builtKeypointModel();
  if (!model) GTEST_SKIP() << "the build did not make the keypoint model";
  KeypointModel net(*model);
  int compared = 0;
  const auto folder = test::people::photoFolder();
  // Another release of a package may ship another photo by the same name: its keypoints are not
  // these. Each photo's digest is taken once, for all its shots.
  std::map<std::string, std::string> digests;
  std::set<std::string> others;
  for (const auto& shot : test::people::fixtureShots()) {
    if (shot.expect == Expect::nobody && compared > 30) continue;  // a sample of the pictures
    auto [digest, first] = digests.try_emplace(shot.photo);
    if (first) digest->second = test::people::fileDigest(test::people::photoFile(folder, shot.photo));
    if (digest->second.empty()) continue;  // missing
    if (digest->second != shot.digest) {
      others.insert(shot.photo);
      continue;
    }
    const cv::Mat frame = test::people::shotFrame(net, folder, shot.photo, shot.variant);
    if (frame.empty()) continue;
    SCOPED_TRACE(shot.name);
    const auto keypoints = net.predict(frame);
    for (int k = 0; k < kKeypointCount; ++k) {
      // Where the model is unsure, the place moves a few pixels between OpenCV's releases (Debian
      // 13's against 12's); where it is sure, hardly at all.
      const double near = shot.keypoints[k].score >= 0.3f ? 2e-3 : 1e-2;
      EXPECT_NEAR(keypoints[k].x, shot.keypoints[k].x, near) << "keypoint " << k;
      EXPECT_NEAR(keypoints[k].y, shot.keypoints[k].y, near) << "keypoint " << k;
      EXPECT_NEAR(keypoints[k].score, shot.keypoints[k].score, 2e-3) << "keypoint " << k;
    }
    ++compared;
  }
  for (const auto& photo : others) std::printf("%s: another photo than the fixture's, not compared\n", photo.c_str());
  if (compared == 0) GTEST_SKIP() << "no photo: run scripts/fetch_people_photos.py";
}

}  // namespace
}  // namespace norv::vision
