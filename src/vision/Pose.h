#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "vision/Keypoints.h"

namespace norv::vision {

// The 19 body joints a pose is described with; `root` (between the hips) is never a
// landmark, and the keypoint array holds the other 18 in this order.
enum class BodyJoint {
  nose,
  leftEye,
  rightEye,
  leftEar,
  rightEar,
  leftShoulder,
  rightShoulder,
  neck,
  leftElbow,
  rightElbow,
  leftWrist,
  rightWrist,
  leftHip,
  rightHip,
  root,
  leftKnee,
  rightKnee,
  leftAnkle,
  rightAnkle,
};
inline constexpr int kBodyJointCount = 19;
inline constexpr int kKeypointArrayJoints = 18;
std::string_view jointName(BodyJoint joint);

// One located joint: position as fractions of the frame (x from the left, y from the
// top) and the detector's confidence.
struct RecognizedPoint {
  BodyJoint joint = BodyJoint::nose;
  float x = 0;
  float y = 0;
  float confidence = 0;
};

// One body as the detector sees it: every joint, located or not.
struct BodyObservation {
  std::array<RecognizedPoint, kBodyJointCount> points;
};

// The keypoint model's 17 points as the 19 joints: the neck is the middle of the
// shoulders and the root the middle of the hips, each as confident as the less
// confident of its two points.
BodyObservation bodyFromKeypoints(const Keypoints& keypoints);

// A point in frame fractions.
struct Point2 {
  float x = 0;
  float y = 0;
};

// What the exercise classifier reads of one frame: rows x, y, confidence of the 18 joints.
using KeypointArray = std::array<float, 3 * kKeypointArrayJoints>;

struct Pose {
  struct Landmark {
    BodyJoint name;
    Point2 location;
  };
  static constexpr float kMinimumConfidence = 0.2f;

  std::vector<Landmark> landmarks;  // confident joints in joint order, never the root; never empty
  std::optional<KeypointArray> multiArray;
  double area = 0;  // of the landmarks' bounding box, in frame fractions

  // None when no joint but the root is confident enough.
  static std::optional<Pose> fromObservation(const BodyObservation& observation);
  static std::optional<Landmark> landmark(const RecognizedPoint& point);
  static double boundingArea(const std::vector<Landmark>& landmarks);
  static std::vector<Pose> posesFromObservations(const std::vector<BodyObservation>& observations);
  // The keypoint array of a frame without a body: zeros, shared.
  static const KeypointArray& emptyKeypoints();

  const Landmark* find(BodyJoint joint) const;
};

}  // namespace norv::vision
