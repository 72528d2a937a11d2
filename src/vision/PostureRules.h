#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "vision/IPostureClassifier.h"
#include "vision/PostureCalibration.h"
#include "vision/PostureCalibrator.h"
#include "vision/PostureMeasures.h"

namespace norv::vision {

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
// Each view without a calibration takes the first steady stretch of its frames that looks
// upright (until then its frames score nothing); a calibration the user asks for takes the next
// steady stretch whatever it shows, and leaves it to the user when it does not look upright. A
// calibrated view seen for a sustained stretch at another size or place in the picture (the
// camera moved) is not scored against it. Posture falls as either score rises; all three are
// averaged over the last three scores. Not thread-safe.
class PostureRules final : public IPostureClassifier {
 public:
  static constexpr float kMinimumConfidence = 0.2f;
  // A hip is used only above this (at a desk the model puts unseen hips on the frame's edge
  // with up to about 0.43).
  static constexpr float kHipConfidence = 0.5f;
  static constexpr int kSmoothing = 3;
  // Frames of the user in a row at another size or place than calibrated before the camera is
  // taken for moved (half a minute at a frame every 5 s).
  static constexpr int kMovedFrames = 6;

  explicit PostureRules(std::unique_ptr<IPostureClassifier> sideClassifier = nullptr);
  ~PostureRules() override;

  std::optional<Posture> predict(const Keypoints& keypoints, double frameAspect) override;

  // What became of the last frame given to predict.
  // `reframed`: the user at another size or place than calibrated.
  // `notCalibrated`: a view without a calibration whose frames gave none for kMostFrames (they come
  // at the usual rate then); `offToOneSide`: the face seen, a shoulder past the picture's side.
  enum class Frame {
    nobody,
    calibrating,
    notCalibrated,
    turnedAside,
    shouldersOutOfView,
    offToOneSide,
    reframed,
    scored
  };
  Frame lastFrame() const { return lastFrame_; }

  const PostureCalibration& calibration() const { return calibration_; }
  void setCalibration(const PostureCalibration& calibration);
  // Forgets the calibration: the next steady frames set it again.
  void recalibrate();
  // True once after a frame completed a view's calibration on its own.
  bool takeCalibrated();
  // The user asks for a calibration: the next frames score nothing and go to it; its outcome is
  // the user's to take (the calibration in use stays until then).
  void startCalibration();
  void cancelCalibration();
  bool isCalibrating() const { return session_.has_value(); }
  // While frames are taken for a calibration (asked for, or of a view without one): the chain
  // takes frames faster then.
  // Not for one of its own made while the owner of a calibration just made is yet to take it.
  bool wantsFrames() const {
    return session_.has_value() || (lastFrame_ == Frame::calibrating && !sessionEnded_ && !awaitingTake_);
  }
  PostureCalibrationProgress calibrationProgress() const;
  // Once, after the calibration asked for has ended.
  std::optional<PostureCalibrationOutcome> takeCalibrationOutcome();
  // The user has been seen at another size or place than calibrated for a sustained stretch.
  bool cameraMoved() const { return reframed_ >= kMovedFrames; }

  // What one frame measures, apart for tests and the bench.
  using View = PostureView;
  using Measures = PostureMeasures;
  static Measures measure(const Keypoints& keypoints, double frameAspect);
  // One frame's scores against a calibration, before smoothing.
  static Posture score(const Measures& measures, const PostureCalibration& calibration);

 private:
  std::optional<Posture> rawScore(const Keypoints& keypoints, const Measures& measures, double frameAspect);
  void calibrateWith(const Keypoints& keypoints, const Measures& measures, double frameAspect);
  // Feeds a calibration asked for; true when the frame went to one.
  bool feedSession(const Keypoints& keypoints, const Measures& measures, double frameAspect);
  // Follows a user who sits more upright than an unasked calibration.
  void followUpright(const Measures& measures);
  // Why a calibration just taken may not be upright, against the one in use.
  PostureCalibrationDoubt doubtAgainstCalibration(const PostureCalibration& taken) const;
  // The user at another size or place than the frame's view was calibrated at.
  bool reframed(const Measures& measures) const;
  static bool isTheUser(const Keypoints& keypoints, const Measures& measures, const PostureCalibration& calibration);

  std::unique_ptr<IPostureClassifier> sideClassifier_;
  PostureCalibration calibration_;
  PostureCalibrator frontalCalibrator_, sideCalibrator_;
  bool calibrated_ = false;
  std::optional<PostureCalibrator> session_;
  std::optional<PostureCalibrationOutcome> outcome_;
  int reframed_ = 0;
  int uncalibratedFrames_ = 0;
  bool sessionEnded_ = false;  // the last frame ended a calibration asked for
  bool awaitingTake_ = false;  // a calibration asked for was made, and is not set yet
  std::vector<Measures> taller_;
  bool calibrationStalled_ = false;
  std::deque<Posture> recent_;
  Frame lastFrame_ = Frame::nobody;
};

}  // namespace norv::vision
