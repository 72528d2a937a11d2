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
// the side views instead. The view is chosen from the picture's geometry (the nose between the
// eyes, the shoulders' width), never from how sure the model is of an eye.
//
// A frame is scored only when a person is there: a face and shoulders found with confidence, of
// the calibrated user's size in the frame. A head turned aside over square shoulders (a second
// monitor) is not scored; shoulders below the picture leave the face, against the user's own
// upright face.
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

  // What became of the last frame given to predict.
  enum class Frame { nobody, calibrating, turnedAside, shouldersOutOfView, scored };
  Frame lastFrame() const { return lastFrame_; }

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
    // Frontal only: the head turned aside over square shoulders (not scored), or the shoulders
    // below the picture (then only the frame-height measures are).
    bool turned = false;
    bool faceOnly = false;
    // In frame heights: the eyes apart and their height (frontal); the eyes (frontal) or the
    // ear (side-on) above the shoulder line (0 where the shoulders are not seen).
    double eyeSpan = 0, eyeY = 0, neck = 0;
  };
  static Measures measure(const Keypoints& keypoints, double frameAspect);
  // One frame's scores against a calibration, before smoothing.
  static Posture score(const Measures& measures, const PostureCalibration& calibration);

 private:
  std::optional<Posture> rawScore(const Measures& measures);
  void calibrateWith(const Measures& measures);
  bool isTheUser(const Keypoints& keypoints, const Measures& measures) const;

  std::unique_ptr<IPostureClassifier> sideClassifier_;
  PostureCalibration calibration_;
  std::deque<Measures> frontalSamples_, sideSamples_;
  bool calibrated_ = false;
  std::deque<Posture> recent_;
  Frame lastFrame_ = Frame::nobody;
};

}  // namespace norv::breaks
