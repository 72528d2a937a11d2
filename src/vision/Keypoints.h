#pragma once

#include <array>

namespace norv::vision {

// One body keypoint: fractions of the model's square input (y grows downward from
// the top row) and the model's confidence.
struct Keypoint {
  float x = 0;
  float y = 0;
  float score = 0;
};

// The 17 keypoints of the single-person keypoint model, in its order: nose, left and
// right eye, left and right ear, shoulders, elbows, wrists, hips, knees, ankles.
inline constexpr int kKeypointCount = 17;
using Keypoints = std::array<Keypoint, kKeypointCount>;
enum KeypointIndex : int {
  kNose = 0,
  kLeftEye = 1,
  kRightEye = 2,
  kLeftEar = 3,
  kRightEar = 4,
  kLeftShoulder = 5,
  kRightShoulder = 6,
  kLeftElbow = 7,
  kRightElbow = 8,
  kLeftWrist = 9,
  kRightWrist = 10,
  kLeftHip = 11,
  kRightHip = 12,
  kLeftKnee = 13,
  kRightKnee = 14,
  kLeftAnkle = 15,
  kRightAnkle = 16,
};

}  // namespace norv::vision
