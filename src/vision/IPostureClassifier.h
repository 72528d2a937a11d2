#pragma once

#include <optional>

#include "vision/KeypointModel.h"

namespace norv::vision {

// The three scores of one frame. Slouching and head-forward: 1 when present, 0 when not;
// posture: 1 good, 0 poor.
struct Posture {
  float slouchingScore = 0;
  float headForwardScore = 0;
  float postureScore = 0;
  friend bool operator==(const Posture&, const Posture&) = default;
};

// Scores a user seen side-on. `frameAspect` is the camera frame's width / height: the
// keypoints are fractions of the square the frame was stretched to. None: the frame shows
// too little to say. Not thread-safe.
class IPostureClassifier {
 public:
  virtual ~IPostureClassifier() = default;
  // Throws PredictionError.
  virtual std::optional<Posture> predict(const Keypoints& keypoints, double frameAspect) = 0;
};

}  // namespace norv::vision
