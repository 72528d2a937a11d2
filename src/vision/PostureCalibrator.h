#pragma once

#include <array>
#include <optional>
#include <vector>

#include "vision/PostureCalibration.h"
#include "vision/PostureMeasures.h"

namespace norv::vision {

// Takes the user's upright pose from a steady stretch of frames: frames are kept while the face
// and the shoulders move little from one to the next, and the calibration is the median of each
// measure over the stretch, so one noisy frame moves nothing. A frame that moves breaks the
// stretch; after too many frames without a whole stretch it gives up and says what held it
// back most. The result is questioned when it does not look upright. Not thread-safe.
class PostureCalibrator {
 public:
  // About 4.5 s at the chain's calibration rate (four frames a second).
  static constexpr int kSteadyFrames = 18;
  // About 20 s: long enough to sit still after a start, short enough not to keep the user.
  static constexpr int kMostFrames = 80;

  // One frame: its measures, and whether the rules take it for the user.
  void add(const PostureMeasures& measures, bool isTheUser);
  // A frame that shows no user at all, or one that must not join the stretch.
  void interrupt(PostureCalibrationHold why);
  // Starts the stretch over without counting a frame.
  void breakStretch() { stretch_.clear(); }

  PostureCalibrationProgress progress() const;
  // Set once the stretch is whole or the calibrator gave up.
  const std::optional<PostureCalibrationOutcome>& outcome() const { return outcome_; }
  void reset() { *this = PostureCalibrator(); }

  // Whether measures taken as upright look it: the face large against the shoulders, the eyes
  // close above them, the ear far ahead of the shoulder.
  static PostureCalibrationDoubt doubt(const PostureCalibration& calibration);

 private:
  bool steadyAfter(const PostureMeasures& last, const PostureMeasures& next) const;
  void finish();
  void giveUpIfLong();

  std::vector<PostureMeasures> stretch_;
  int frames_ = 0;
  std::array<int, 5> holds_{};  // frames held back, by PostureCalibrationHold
  PostureCalibrationHold hold_ = PostureCalibrationHold::none;
  std::optional<PostureCalibrationOutcome> outcome_;
};

}  // namespace norv::vision
