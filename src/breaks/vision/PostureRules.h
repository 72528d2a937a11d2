#pragma once

#include <deque>
#include <optional>

#include "breaks/vision/IPostureClassifier.h"

namespace norv::breaks {

// The posture classifier where no trained one is present, for a user seen side-on.
// Head forward: the slope of the more confident ear ahead of its shoulder. Slouching: the
// shoulder leaning ahead of its hip, or, with the hip out of view, the shoulder sunk or moved
// ahead of where it was in the first scored frames, in units of the neck's length then.
// Posture falls as either rises; all three are averaged over the last three scores.
class PostureRules final : public IPostureClassifier {
 public:
  static constexpr float kMinimumConfidence = 0.2f;
  static constexpr int kCalibrationFrames = 3;
  static constexpr int kSmoothing = 3;

  std::optional<Posture> predict(const Keypoints& keypoints, double frameAspect) override;

  // One frame's scores before smoothing; `calibration` as the rule keeps it. Apart for tests.
  struct Calibration {
    double shoulderX = 0;
    double shoulderY = 0;
    double neck = 0;  // ear to shoulder
    int frames = 0;
  };
  static std::optional<Posture> rawScores(const Keypoints& keypoints, double frameAspect, Calibration& calibration);

 private:
  Calibration calibration_;
  std::deque<Posture> recent_;
};

}  // namespace norv::breaks
