#include "vision/PostureRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace norv::breaks {

namespace {

// Where the scores start to rise and where they reach 1. Facing the camera, the departure from
// the calibration is the face's growth against the shoulders plus the change of the eyes' height
// above them: leaning in to type moves both little; the head pushed forward or sunk with the
// shoulders rounded moves the face towards the camera and away from its place over the
// shoulders. A face grown much more, or eyes sunk towards the shoulder line, is slouching.
constexpr double kDepartureFrom = 0.18, kDepartureFull = 0.32;
constexpr double kCollapseFrom = 0.3, kCollapseFull = 0.42;     // the face's growth
constexpr double kSinkFrom = 0.12, kSinkFull = 0.3;             // the eyes' height lost, share
constexpr double kAheadFrom = 0.2, kAheadFull = 0.4;            // side: slope gained
constexpr double kSideSlouchFrom = 0.3, kSideSlouchFull = 0.5;  // side without a hip: slope gained
constexpr double kLeanFrom = 0.15, kLeanFull = 0.45;            // side with a hip: about 9 to 24 degrees
// Calibration frames agree within these (share of their mean).
constexpr double kSteadyRise = 0.1, kSteadyFace = 0.2, kSteadySlope = 0.2;
// Facing the camera: shoulders at least this many times wider than the eyes are above them.
constexpr double kFrontalWidth = 0.9;
constexpr double kEdge = 0.02;  // of the frame: a joint there may be the model's guess

double ramp(double value, double from, double full) { return std::clamp((value - from) / (full - from), 0.0, 1.0); }

struct P {
  double x, y;
  P operator-(P o) const { return {x - o.x, y - o.y}; }
  P operator+(P o) const { return {x + o.x, y + o.y}; }
  P operator*(double s) const { return {x * s, y * s}; }
  double length() const { return std::hypot(x, y); }
};

bool confident(const Keypoint& k, float threshold = PostureRules::kMinimumConfidence) { return k.score >= threshold; }

bool onEdge(const Keypoint& k) { return k.x < kEdge || k.x > 1 - kEdge || k.y < kEdge || k.y > 1 - kEdge; }

}  // namespace

PostureRules::PostureRules(std::unique_ptr<IPostureClassifier> sideClassifier)
    : sideClassifier_(std::move(sideClassifier)) {}

PostureRules::~PostureRules() = default;

PostureRules::Measures PostureRules::measure(const Keypoints& keypoints, double frameAspect) {
  Measures m;
  // Back to the frame's proportions, in units of its height.
  const auto at = [frameAspect](const Keypoint& k) { return P{k.x * frameAspect, k.y}; };
  const Keypoint &ls = keypoints[kLeftShoulder], &rs = keypoints[kRightShoulder];
  const Keypoint &le = keypoints[kLeftEye], &re = keypoints[kRightEye], &nose = keypoints[kNose];
  if (le.score > 0.3f && re.score > 0.3f && confident(nose)) {
    const P eyes = (at(le) + at(re)) * 0.5, eyeLine = at(re) - at(le);
    const double eyeSpan = eyeLine.length();
    const P n = at(nose) - eyes;
    // Seen from the front the nose lies between the eyes and they are further apart than an eye
    // from its ear; in profile the nose lies beyond them and the ear far behind.
    const bool leftEar = keypoints[kLeftEar].score >= keypoints[kRightEar].score;
    const Keypoint& ear = keypoints[leftEar ? kLeftEar : kRightEar];
    const double earToEye = confident(ear) ? (at(ear) - at(leftEar ? le : re)).length() : 0;
    if (eyeSpan > 0 && std::fabs(n.x * eyeLine.x + n.y * eyeLine.y) / eyeSpan < 0.5 * eyeSpan &&
        n.length() < 1.5 * eyeSpan && eyeSpan >= 0.55 * earToEye) {
      m.facing = true;
      // Both shoulders must be seen, not guessed on the frame's edge.
      if (!confident(ls) || !confident(rs) || onEdge(ls) || onEdge(rs)) return m;
      const P s1 = at(ls), s2 = at(rs);
      const double width = (s2 - s1).length();
      if (width <= 0) return m;
      // Across the shoulder line: a turned picture turns it too.
      const P along = (s2 - s1) * (1 / width);
      P up{along.y, -along.x};
      if (up.y > 0) up = up * -1;
      const P d = eyes - (s1 + s2) * 0.5;
      const double rise = (d.x * up.x + d.y * up.y) / width;
      // Shoulders narrower than the eyes are high above them: turned away, not facing.
      if (rise <= 0 || rise * kFrontalWidth > 1) return m;
      m.view = View::frontal;
      m.a = rise;
      m.b = eyeSpan / width;
      return m;
    }
  }
  // Side-on: the more confident ear, with the shoulder and hip of its side.
  const bool left = keypoints[kLeftEar].score >= keypoints[kRightEar].score;
  const Keypoint& ear = keypoints[left ? kLeftEar : kRightEar];
  const Keypoint& shoulder = keypoints[left ? kLeftShoulder : kRightShoulder];
  const Keypoint& hip = keypoints[left ? kLeftHip : kRightHip];
  if (!confident(ear) || !confident(shoulder)) return m;
  const P e = at(ear), s = at(shoulder);
  const double neckHeight = s.y - e.y;
  if (neckHeight <= 0) return m;  // an ear at or below its shoulder is no sitting user
  // Forward is the way the face looks: the nose lies ahead of the ear.
  const double facing = confident(nose) && nose.x != ear.x ? (nose.x > ear.x ? 1.0 : -1.0) : 0.0;
  const auto ahead = [facing](double dx) { return facing == 0 ? std::fabs(dx) : dx * facing; };
  m.view = View::side;
  m.a = ahead(e.x - s.x) / neckHeight;
  if (confident(hip, kHipConfidence) && !onEdge(hip) && at(hip).y > s.y) {
    const P h = at(hip);
    m.hipUsable = true;
    m.lean = ahead(s.x - h.x) / (h.y - s.y);
  }
  return m;
}

Posture PostureRules::score(const Measures& m, const PostureCalibration& calibration) {
  double slouching = 0, headForward = 0;
  if (m.view == View::frontal && calibration.frontal) {
    const double growth = m.b / calibration.frontal->face - 1;
    const double riseChange = m.a / calibration.frontal->rise - 1;
    headForward = ramp(growth + std::fabs(riseChange), kDepartureFrom, kDepartureFull);
    slouching = std::max(ramp(growth, kCollapseFrom, kCollapseFull), ramp(-riseChange, kSinkFrom, kSinkFull));
  } else if (m.view == View::side) {
    const double gained = m.a - (calibration.side ? calibration.side->slope : 0);
    headForward = ramp(gained, kAheadFrom, kAheadFull);
    if (m.hipUsable)
      slouching = ramp(m.lean, kLeanFrom, kLeanFull);
    else if (calibration.side)
      slouching = ramp(gained, kSideSlouchFrom, kSideSlouchFull);
  }
  return Posture{static_cast<float>(slouching), static_cast<float>(headForward),
                 static_cast<float>(1.0 - std::max(slouching, headForward))};
}

void PostureRules::setCalibration(const PostureCalibration& calibration) {
  calibration_ = calibration;
  frontalSamples_.clear();
  sideSamples_.clear();
  recent_.clear();
}

void PostureRules::recalibrate() { setCalibration({}); }

bool PostureRules::takeCalibrated() { return std::exchange(calibrated_, false); }

void PostureRules::calibrateWith(const Measures& m) {
  auto& samples = m.view == View::frontal ? frontalSamples_ : sideSamples_;
  samples.push_back(m);
  if (static_cast<int>(samples.size()) > kCalibrationFrames) samples.pop_front();
  if (static_cast<int>(samples.size()) < kCalibrationFrames) return;
  double a = 0, b = 0, aLow = samples[0].a, aHigh = aLow, bLow = samples[0].b, bHigh = bLow;
  for (const auto& s : samples) {
    a += s.a / kCalibrationFrames, b += s.b / kCalibrationFrames;
    aLow = std::min(aLow, s.a), aHigh = std::max(aHigh, s.a), bLow = std::min(bLow, s.b), bHigh = std::max(bHigh, s.b);
  }
  if (m.view == View::frontal) {
    // Steady: the user sat still for these frames.
    if (aHigh - aLow > kSteadyRise * a || bHigh - bLow > kSteadyFace * b) return;
    calibration_.frontal = PostureCalibration::Frontal{a, b};
  } else {
    if (aHigh - aLow > kSteadySlope) return;
    calibration_.side = PostureCalibration::Side{a};
  }
  samples.clear();
  calibrated_ = true;
}

std::optional<Posture> PostureRules::rawScore(const Measures& m) {
  if (m.view == View::none) return std::nullopt;
  const bool calibrated = m.view == View::frontal ? calibration_.frontal.has_value() : calibration_.side.has_value();
  if (!calibrated) {
    // Until its calibration the view says nothing: the pose the user holds is the measure.
    calibrateWith(m);
    return std::nullopt;
  }
  return score(m, calibration_);
}

std::optional<Posture> PostureRules::predict(const Keypoints& keypoints, double frameAspect) {
  const Measures m = measure(keypoints, frameAspect);
  // A trained classifier's scores are its own: not smoothed here.
  if (!m.facing && sideClassifier_) return sideClassifier_->predict(keypoints, frameAspect);
  const auto raw = rawScore(m);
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
