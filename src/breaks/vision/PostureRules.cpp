#include "breaks/vision/PostureRules.h"

#include <algorithm>
#include <cmath>

namespace norv::breaks {

namespace {

// Where the scores start to rise and where they reach 1 (slopes: horizontal over vertical).
constexpr double kHeadForwardFrom = 0.25, kHeadForwardFull = 0.6;  // about 14 to 31 degrees
constexpr double kLeanFrom = 0.15, kLeanFull = 0.45;               // about 9 to 24 degrees
constexpr double kSinkFrom = 0.15, kSinkFull = 0.5;                // in neck lengths

double ramp(double value, double from, double full) { return std::clamp((value - from) / (full - from), 0.0, 1.0); }

struct Point {
  double x, y;
};

}  // namespace

std::optional<Posture> PostureRules::rawScores(const Keypoints& keypoints, double frameAspect,
                                               Calibration& calibration) {
  const bool left = keypoints[kLeftEar].score >= keypoints[kRightEar].score;
  const Keypoint& ear = keypoints[left ? kLeftEar : kRightEar];
  const Keypoint& shoulder = keypoints[left ? kLeftShoulder : kRightShoulder];
  const Keypoint& hip = keypoints[left ? kLeftHip : kRightHip];
  if (ear.score < kMinimumConfidence || shoulder.score < kMinimumConfidence) return std::nullopt;
  // Back to the frame's proportions, in units of its height.
  const auto place = [frameAspect](const Keypoint& k) { return Point{k.x * frameAspect, k.y}; };
  const Point e = place(ear), s = place(shoulder);
  // Forward is the way the face looks: the nose lies ahead of the ear.
  const Keypoint& nose = keypoints[kNose];
  const double facing = nose.score >= kMinimumConfidence && nose.x != ear.x ? (nose.x > ear.x ? 1.0 : -1.0) : 0.0;
  const auto ahead = [facing](double dx) { return facing == 0 ? std::fabs(dx) : dx * facing; };

  const double neckHeight = s.y - e.y;
  if (neckHeight <= 0) return std::nullopt;  // an ear at or below its shoulder is no sitting user
  const double headForward = ramp(ahead(e.x - s.x) / neckHeight, kHeadForwardFrom, kHeadForwardFull);

  double slouching = 0;
  if (hip.score >= kMinimumConfidence && place(hip).y > s.y) {
    const Point h = place(hip);
    slouching = ramp(ahead(s.x - h.x) / (h.y - s.y), kLeanFrom, kLeanFull);
  } else if (calibration.frames < kCalibrationFrames) {
    // The first frames set where the shoulder belongs; they count as upright.
    const double n = calibration.frames;
    calibration.shoulderX = (calibration.shoulderX * n + s.x) / (n + 1);
    calibration.shoulderY = (calibration.shoulderY * n + s.y) / (n + 1);
    calibration.neck = (calibration.neck * n + std::hypot(e.x - s.x, neckHeight)) / (n + 1);
    ++calibration.frames;
  } else {
    const double sunk = std::max(0.0, s.y - calibration.shoulderY) + std::max(0.0, ahead(s.x - calibration.shoulderX));
    slouching = ramp(sunk / calibration.neck, kSinkFrom, kSinkFull);
  }
  const double posture = 1.0 - std::max(headForward, slouching);
  return Posture{static_cast<float>(slouching), static_cast<float>(headForward), static_cast<float>(posture)};
}

std::optional<Posture> PostureRules::predict(const Keypoints& keypoints, double frameAspect) {
  const auto raw = rawScores(keypoints, frameAspect, calibration_);
  if (!raw) return std::nullopt;
  recent_.push_back(*raw);
  if (static_cast<int>(recent_.size()) > kSmoothing) recent_.pop_front();
  Posture mean;
  for (const auto& p : recent_) {
    mean.slouchingScore += p.slouchingScore;
    mean.headForwardScore += p.headForwardScore;
    mean.postureScore += p.postureScore;
  }
  const auto n = static_cast<float>(recent_.size());
  return Posture{mean.slouchingScore / n, mean.headForwardScore / n, mean.postureScore / n};
}

}  // namespace norv::breaks
