#pragma once

#include <optional>
#include <string>

namespace norv::breaks {

// The user's own upright pose, as the posture rules measure it: each view on its own, taken
// from the first steady frames of that view. Plain values, so the app can keep it without the
// vision libraries.
struct PostureCalibration {
  // Facing the camera, in shoulder widths: how high the eyes are above the shoulder line, and
  // how far apart they are. In frame heights (0 where an older file did not keep them): the eyes
  // apart, their height in the frame and above the shoulder line; with these a frame is told
  // from a picture of something else, and the face alone is scored when the shoulders leave the
  // picture.
  struct Frontal {
    double rise = 0;
    double face = 0;
    double eyeSpan = 0;
    double eyeY = 0;
    double neck = 0;
    friend bool operator==(const Frontal&, const Frontal&) = default;
  };
  // Side-on: the ear ahead of its shoulder over its height above it; that height in frame
  // heights (0 where unknown).
  struct Side {
    double slope = 0;
    double neck = 0;
    friend bool operator==(const Side&, const Side&) = default;
  };
  std::optional<Frontal> frontal;
  std::optional<Side> side;
  friend bool operator==(const PostureCalibration&, const PostureCalibration&) = default;

  // JSON: {"frontal": {"rise": .., "face": .., "eyeSpan": .., "eyeY": .., "neck": ..},
  // "side": {"slope": .., "neck": ..}}; a view left out or of another form is not calibrated;
  // the frame-height fields may be left out.
  std::string toJson() const;
  static PostureCalibration fromJson(const std::string& text);
};

}  // namespace norv::breaks
