#pragma once

#include <optional>
#include <string>

namespace norv::breaks {

// The user's own upright pose, as the posture rules measure it: each view on its own, taken
// from the first steady frames of that view. Plain values, so the app can keep it without the
// vision libraries.
struct PostureCalibration {
  // Facing the camera, in shoulder widths: how high the eyes are above the shoulder line, and
  // how far apart they are.
  struct Frontal {
    double rise = 0;
    double face = 0;
    friend bool operator==(const Frontal&, const Frontal&) = default;
  };
  // Side-on: the ear ahead of its shoulder over its height above it.
  struct Side {
    double slope = 0;
    friend bool operator==(const Side&, const Side&) = default;
  };
  std::optional<Frontal> frontal;
  std::optional<Side> side;
  friend bool operator==(const PostureCalibration&, const PostureCalibration&) = default;

  // JSON: {"frontal": {"rise": .., "face": ..}, "side": {"slope": ..}}; a view left
  // out or of another form is not calibrated.
  std::string toJson() const;
  static PostureCalibration fromJson(const std::string& text);
};

}  // namespace norv::breaks
