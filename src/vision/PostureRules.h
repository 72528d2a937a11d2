#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "vision/IPostureClassifier.h"
#include "vision/PostureCalibration.h"

namespace norv::breaks {

// The posture rules, measured against the user's own upright pose so that where the camera
// sits, how it leans and where the user sits in its picture change nothing.
//
// Facing the camera (the shoulders wider than the head is high above them): slouching is the
// head sinking towards the shoulder line, head forward the face growing against the shoulders'
// width, each against the calibration; lengths are in shoulder widths along and across the
// shoulder line, so distance and a turned picture cancel out.
// Side-on: head forward is the ear moving ahead of its shoulder; slouching the shoulder leaning
// ahead of a hip the model is sure of and that is not on the frame's edge, else the head sunk
// towards the shoulder against the calibration. A trained side classifier, when given, scores
// the side views instead.
//
// Each view is calibrated from its first steady frames (until then its frames count as
// upright) and again after recalibrate(). Posture falls as either score rises; all three are
// averaged over the last three scores. Not thread-safe.
class PostureRules final : public IPostureClassifier {
 public:
  static constexpr float kMinimumConfidence = 0.2f;
  // A hip is used only above this (at a desk the model puts unseen hips on the frame's edge
  // with up to about 0.43).
  static constexpr float kHipConfidence = 0.5f;
  static constexpr int kCalibrationFrames = 3;
  static constexpr int kSmoothing = 3;

  explicit PostureRules(std::unique_ptr<IPostureClassifier> sideClassifier = nullptr);
  ~PostureRules() override;

  std::optional<Posture> predict(const Keypoints& keypoints, double frameAspect) override;

  const PostureCalibration& calibration() const { return calibration_; }
  void setCalibration(const PostureCalibration& calibration);
  // Forgets the calibration: the next steady frames set it again.
  void recalibrate();
  // True once after a frame completed a view's calibration.
  bool takeCalibrated();

  // What one frame measures, apart for tests and the bench.
  enum class View { none, frontal, side };
  struct Measures {
    View view = View::none;
    bool facing = false;  // the face looks at the camera (then only the frontal rule may score)
    double a = 0, b = 0;  // frontal: rise, face; side: slope
    bool hipUsable = false;
    double lean = 0;  // side with a hip: the shoulder ahead of the hip over its height above it
  };
  static Measures measure(const Keypoints& keypoints, double frameAspect);
  // One frame's scores against a calibration, before smoothing.
  static Posture score(const Measures& measures, const PostureCalibration& calibration);

 private:
  std::optional<Posture> rawScore(const Measures& measures);
  void calibrateWith(const Measures& measures);

  std::unique_ptr<IPostureClassifier> sideClassifier_;
  PostureCalibration calibration_;
  std::deque<Measures> frontalSamples_, sideSamples_;
  bool calibrated_ = false;
  std::deque<Posture> recent_;
};

}  // namespace norv::breaks
