/*
 * Turns the keypoint model's 17 points into a 19-joint body observation, then into poses. Each
 * pose keeps three things: its confident non-root joints as landmarks, the area of their bounding
 * box, and an array of all 18 non-root joints for the exercise classifier. bodyFromKeypoints runs
 * first, then fromObservation or posesFromObservations, and find and boundingArea work on the
 * landmarks those build.
 */
#include "vision/Pose.h"

#include <algorithm>

namespace norv::vision {

// The names follow the enum's order, so the joint's value indexes them directly.
std::string_view jointName(BodyJoint joint) {
  static constexpr std::array<std::string_view, kBodyJointCount> names{
      "nose", "leftEye",   "rightEye",   "leftEar",   "rightEar",   "leftShoulder", "rightShoulder",
      "neck", "leftElbow", "rightElbow", "leftWrist", "rightWrist", "leftHip",      "rightHip",
      "root", "leftKnee",  "rightKnee",  "leftAnkle", "rightAnkle"};
  return names[static_cast<std::size_t>(joint)];
}

BodyObservation bodyFromKeypoints(const Keypoints& keypoints) {
  const auto point = [&](BodyJoint joint, int k) {
    return RecognizedPoint{joint, keypoints[k].x, keypoints[k].y, keypoints[k].score};
  };
  // A joint between two keypoints: shoulders at x 0.4 and 0.6 scored 0.9 and 0.3 give a neck at x
  // 0.5 with confidence 0.3.
  const auto middle = [&](BodyJoint joint, int a, int b) {
    return RecognizedPoint{joint, (keypoints[a].x + keypoints[b].x) / 2, (keypoints[a].y + keypoints[b].y) / 2,
                           std::min(keypoints[a].score, keypoints[b].score)};
  };
  BodyObservation body;
  // Listed in BodyJoint's order, so points[i] is the joint whose value is i.
  body.points = {point(BodyJoint::nose, kNose),
                 point(BodyJoint::leftEye, kLeftEye),
                 point(BodyJoint::rightEye, kRightEye),
                 point(BodyJoint::leftEar, kLeftEar),
                 point(BodyJoint::rightEar, kRightEar),
                 point(BodyJoint::leftShoulder, kLeftShoulder),
                 point(BodyJoint::rightShoulder, kRightShoulder),
                 middle(BodyJoint::neck, kLeftShoulder, kRightShoulder),
                 point(BodyJoint::leftElbow, kLeftElbow),
                 point(BodyJoint::rightElbow, kRightElbow),
                 point(BodyJoint::leftWrist, kLeftWrist),
                 point(BodyJoint::rightWrist, kRightWrist),
                 point(BodyJoint::leftHip, kLeftHip),
                 point(BodyJoint::rightHip, kRightHip),
                 middle(BodyJoint::root, kLeftHip, kRightHip),
                 point(BodyJoint::leftKnee, kLeftKnee),
                 point(BodyJoint::rightKnee, kRightKnee),
                 point(BodyJoint::leftAnkle, kLeftAnkle),
                 point(BodyJoint::rightAnkle, kRightAnkle)};
  return body;
}

std::optional<Pose::Landmark> Pose::landmark(const RecognizedPoint& point) {
  // Written as a negated >= so that a NaN confidence also fails the threshold.
  if (!(point.confidence >= kMinimumConfidence)) return std::nullopt;
  return Landmark{point.joint, Point2{point.x, point.y}};
}

std::optional<Pose> Pose::fromObservation(const BodyObservation& observation) {
  Pose pose;
  for (const auto& point : observation.points) {
    // The root is a midpoint of the hips, so it is never kept as a landmark or as a keypoint
    // column.
    if (point.joint == BodyJoint::root) continue;
    if (auto made = landmark(point)) pose.landmarks.push_back(*made);
  }
  if (pose.landmarks.empty()) return std::nullopt;
  pose.area = boundingArea(pose.landmarks);
  KeypointArray keypoints{};
  std::size_t column = 0;
  // Every non-root joint fills its column, confident or not; leftKnee is column 14, so its y sits
  // at index 18 + 14 = 32.
  for (const auto& point : observation.points) {
    if (point.joint == BodyJoint::root) continue;
    keypoints[column] = point.x;
    keypoints[kKeypointArrayJoints + column] = point.y;
    keypoints[2 * kKeypointArrayJoints + column] = point.confidence;
    ++column;
  }
  pose.multiArray = keypoints;
  return pose;
}

double Pose::boundingArea(const std::vector<Landmark>& landmarks) {
  // Fewer than two landmarks span no box. Landmarks at (0.2, 0.1) and (0.6, 0.5) give 0.4 × 0.4 =
  // 0.16.
  if (landmarks.size() < 2) return 0;
  float minX = landmarks[0].location.x, maxX = minX, minY = landmarks[0].location.y, maxY = minY;
  for (const auto& landmark : landmarks) {
    minX = std::min(minX, landmark.location.x);
    maxX = std::max(maxX, landmark.location.x);
    minY = std::min(minY, landmark.location.y);
    maxY = std::max(maxY, landmark.location.y);
  }
  return static_cast<double>(maxX - minX) * static_cast<double>(maxY - minY);
}

std::vector<Pose> Pose::posesFromObservations(const std::vector<BodyObservation>& observations) {
  std::vector<Pose> poses;
  // Observations with no confident joint are dropped, so there may be fewer poses than
  // observations.
  for (const auto& observation : observations)
    if (auto pose = fromObservation(observation)) poses.push_back(std::move(*pose));
  return poses;
}

const KeypointArray& Pose::emptyKeypoints() {
  static const KeypointArray empty{};
  return empty;
}

const Pose::Landmark* Pose::find(BodyJoint joint) const {
  // Null when the joint fell below kMinimumConfidence or is the root.
  const auto it = std::find_if(landmarks.begin(), landmarks.end(), [&](const Landmark& l) { return l.name == joint; });
  return it == landmarks.end() ? nullptr : &*it;
}

}  // namespace norv::vision
