#include <algorithm>
#include <vector>

#include "vision/PostureRules.h"

// How the rules' calibration follows the user: a pose taken anew is held against the one in use,
// and an unasked calibration follows the user up when they sit more upright than it.
namespace norv::vision {

namespace {

// More upright than an unasked calibration: the face this share smaller against the shoulders (the
// head back over them) with the eyes as high above them in eye spans, or the eyes this share higher
// in eye spans with the face at most this share larger (the head lifted out of the shoulders).
constexpr double kFaceBack = 0.1, kRiseKept = 0.9, kRiseLifted = 0.15, kFaceKept = 0.08;

}  // namespace

void PostureRules::followUpright(const Measures& m) {
  // A calibration taken unasked may be of a user who sat slouched from the start: a steady half
  // minute more upright than it (the eyes higher above the shoulders, the face no larger) becomes
  // the calibration, so that a slouch later reads as one. One the user took stays theirs.
  if (!calibration_.automatic || m.view != View::frontal || m.faceOnly || m.turned || !calibration_.frontal) {
    taller_.clear();
    return;
  }
  const auto& upright = *calibration_.frontal;
  const double face = m.b / upright.face - 1, rise = (m.a / m.b) / (upright.rise / upright.face) - 1;
  const bool back = face <= -kFaceBack && rise >= kRiseKept - 1;
  const bool lifted = rise >= kRiseLifted && face <= kFaceKept;
  if (!back && !lifted) {
    taller_.clear();
    return;
  }
  taller_.push_back(m);
  if (static_cast<int>(taller_.size()) < kMovedFrames) return;
  const auto median = [&](double Measures::*field) {
    std::vector<double> values;
    for (const auto& t : taller_) values.push_back(t.*field);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
  };
  calibration_.frontal = PostureCalibration::Frontal{
      median(&Measures::a),    median(&Measures::b),     median(&Measures::eyeSpan), median(&Measures::eyeY),
      median(&Measures::neck), median(&Measures::bodyX), median(&Measures::bodyY)};
  taller_.clear();
  recent_.clear();
  calibrated_ = true;
}

PostureCalibrationDoubt PostureRules::doubtAgainstCalibration(const PostureCalibration& taken) const {
  // A pose taken anew that the calibration in use, from about the same place, calls poor: the user
  // who calibrated upright before now sits otherwise.
  if (!taken.frontal || !calibration_.frontal || taken.frontal->rise <= 0) return PostureCalibrationDoubt::none;
  const auto& f = *taken.frontal;
  Measures m;
  m.view = View::frontal;
  m.facing = true;
  m.a = f.rise, m.b = f.face, m.eyeSpan = f.eyeSpan, m.eyeY = f.eyeY, m.neck = f.neck;
  m.size = f.neck / f.rise;
  m.bodyX = f.shoulderX.value_or(0), m.bodyY = f.shoulderY.value_or(0);
  if (reframed(m)) return PostureCalibrationDoubt::none;  // the camera moved: nothing to compare
  const Posture against = score(m, calibration_);
  if (against.postureScore > 0.5f) return PostureCalibrationDoubt::none;
  return against.headForwardScore >= against.slouchingScore ? PostureCalibrationDoubt::headForward
                                                            : PostureCalibrationDoubt::headLow;
}

}  // namespace norv::vision
