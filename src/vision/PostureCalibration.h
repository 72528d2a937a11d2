#pragma once

#include <optional>
#include <string>

namespace norv::vision {

// The user's own upright pose, as the posture rules measure it: each view on its own, taken
// from a steady stretch of frames of that view. Plain values, so the app can keep it without
// the vision libraries.
struct PostureCalibration {
  // Facing the camera, in shoulder widths: how high the eyes are above the shoulder line, and
  // how far apart they are. In frame heights (0 where an older file did not keep them): the eyes
  // apart, their height in the frame and above the shoulder line; with these a frame is told
  // from a picture of something else, and the face alone is scored when the shoulders leave the
  // picture. Where the shoulders' middle was, in frame heights from the top left corner (none in
  // older files): a camera moved since is told by it.
  struct Frontal {
    double rise = 0;
    double face = 0;
    double eyeSpan = 0;
    double eyeY = 0;
    double neck = 0;
    std::optional<double> shoulderX, shoulderY;
    friend bool operator==(const Frontal&, const Frontal&) = default;
  };
  // Side-on: the ear ahead of its shoulder over its height above it; that height in frame
  // heights (0 where unknown); where the shoulder was (none where unknown).
  struct Side {
    double slope = 0;
    double neck = 0;
    std::optional<double> shoulderX, shoulderY;
    friend bool operator==(const Side&, const Side&) = default;
  };
  std::optional<Frontal> frontal;
  std::optional<Side> side;
  // Taken unasked from how the user sat: a more upright pose held later replaces it. One the user
  // took (or kept) is never replaced so.
  bool automatic = false;
  friend bool operator==(const PostureCalibration&, const PostureCalibration&) = default;

  // JSON: {"frontal": {"rise": .., "face": .., "eyeSpan": .., "eyeY": .., "neck": ..,
  // "shoulderX": .., "shoulderY": ..}, "side": {"slope": .., "neck": .., "shoulderX": ..,
  // "shoulderY": ..}, "automatic": true}; a view left out or of another form is not calibrated; the
  // frame-height fields and "automatic" (false) may be left out.
  std::string toJson() const;
  static PostureCalibration fromJson(const std::string& text);
};

// What keeps a calibration the user asked for from going on, or from being made.
enum class PostureCalibrationHold {
  none,
  notSeen,             // no person in the picture
  notStill,            // the face or shoulders moved between frames
  shouldersOutOfView,  // the face alone is seen
  lookingAway,         // the head turned aside
};

// Why a calibration that was made may not be the user's upright pose.
enum class PostureCalibrationDoubt {
  none,
  headForward,  // the face large against the shoulders' width, or the ear far ahead of the shoulder
  headLow,      // the eyes close above the shoulders for the face's size
};

// How far a calibration the user asked for has come: the share of the steady stretch held so
// far, and what holds it back right now.
struct PostureCalibrationProgress {
  double fraction = 0;
  PostureCalibrationHold hold = PostureCalibrationHold::none;
  friend bool operator==(const PostureCalibrationProgress&, const PostureCalibrationProgress&) = default;
};

// The end of a calibration the user asked for: a calibration of the view they showed (perhaps
// in doubt), or why none could be made (`failure` other than none).
struct PostureCalibrationOutcome {
  PostureCalibration calibration;
  PostureCalibrationDoubt doubt = PostureCalibrationDoubt::none;
  PostureCalibrationHold failure = PostureCalibrationHold::none;
  friend bool operator==(const PostureCalibrationOutcome&, const PostureCalibrationOutcome&) = default;
};

}  // namespace norv::vision
