#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vision/ExerciseClassifier.h"

namespace norv::vision {

// The exercise classifier where no trained one is present: names a window of poses from cycle
// features measured in upright torso lengths (neck to the middle of the hips). The x of each
// joint must be in the frame's own proportions (the chain undoes the stretch to a square).
// - Jumping Jacks: the hands go from below to above the neck at least twice, the torso upright,
//   the hips level and the feet going apart with the hands (side-on: along the line of sight);
// - Burpees: the torso leans from upright to lying (or, facing the camera, shrinks as it points
//   at it) and the nose and the hips drop and rise;
// - Lunges: the torso stays upright while the hips sink and one knee drops well below the other;
// anything else is "Other Action". One person must stay in place: the hips may not travel and
// the body may not change size at once (another body taken for the first). Joints under 0.2
// confidence are interpolated from the frames around them.
class ExerciseRules final : public IExerciseClassifier {
 public:
  static constexpr int kWindow = 60;
  static constexpr float kMinimumConfidence = 0.2f;

  int windowSize() const override { return kWindow; }
  ActionPrediction classifyWindow(const cv::Mat& window) override;

  // The measures the labels are decided on, apart for tests and the note they print.
  struct Features {
    bool usable = false;              // shoulders and hips seen somewhere in the window
    double hipTravel = 0;             // torso lengths between the first and the last frames' hips
    double torsoJump = 1;             // largest change of the body's size from one frame to the next (ratio)
    double handsRange = 0;            // hands' height over the neck: spread between low and high frames
    double handsHigh = 0;             // ... in the high frames (above the neck: positive)
    double ankleRange = 0;            // ankles' distance apart: spread
    double feetRange = 0;             // ankles' distance apart in the picture, any direction: spread
    double handsFeetCorrelation = 0;  // of the hands' height and the feet's distance apart
    int handCycles = 0;
    double leanRange = 0;  // torso's lean from upright, degrees: spread
    double leanHigh = 0;   // ... in the most leaning frames
    double noseRange = 0;  // nose height: spread
    double hipRange = 0;   // hip height: spread
    int noseCycles = 0;
    int hipCycles = 0;
    double kneeLow = 180;  // knee angle, degrees, in the most bent frames
    double kneeRange = 0;
    double kneeSplit = 0;      // one knee below the other, torso lengths, in the most split frames
    double torsoShrink = 0;    // the torso's shortest against its upright length (0: never shorter)
    double shoulderWidth = 1;  // torso lengths, the window's median: small side-on
  };
  static Features measure(const cv::Mat& window);
  static ActionPrediction decide(const Features& features);
};

}  // namespace norv::vision
