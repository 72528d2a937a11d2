#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "vision/ExerciseClassifier.h"
#include "vision/Pose.h"

namespace norv::vision {

// Counts the repetitions of an exercise in a stream of poses, whatever the frame rate: the
// classifier names the activity over the last few seconds (resampled to its window), and a
// counter per exercise counts its cycles from one frame to the next:
// - a jumping jack: the hands up over the head and back down;
// - a burpee: the body down to the floor and back up;
// - a lunge: the hips down and back up.
// A cycle counts only for the activity the classifier names; cycles completed before it first
// named it (within one window) count once it does. The x of every joint is taken back to the
// frame's proportions first. Not thread-safe.
class ExerciseTracker {
 public:
  static constexpr double kWindowSeconds = 6;
  static constexpr double kStrideSeconds = 1;

  explicit ExerciseTracker(std::shared_ptr<IExerciseClassifier> classifier);

  struct Update {
    std::optional<ActionPrediction> prediction;  // when the classifier was asked at this frame
    std::vector<WorkoutExercise> repetitions;    // counted at this frame
  };
  // One frame at `seconds` (any steady clock): the pose's keypoints or none without a body.
  // Throws PredictionError from the classifier.
  Update addFrame(double seconds, const std::optional<KeypointArray>& pose, double frameAspect);

  int count(WorkoutExercise exercise) const { return counts_[static_cast<std::size_t>(exercise)]; }
  // The classifier's last label ("" before its first).
  const std::string& activity() const { return activity_; }

 private:
  struct Sample {
    double seconds;
    std::optional<KeypointArray> pose;
  };
  // Up and down through two levels: one cycle per return to the rest side.
  struct Counter {
    double low, high;
    bool restIsHigh;
    bool away = false;
    std::deque<std::pair<double, double>> recent;  // for the running reference
  };
  ActionPrediction classify(double now);
  void countCycles(double now, const KeypointArray& pose);
  void credit(WorkoutExercise exercise, double at, Update& update);

  std::shared_ptr<IExerciseClassifier> classifier_;
  std::deque<Sample> samples_;
  double nextPrediction_ = 0;
  bool started_ = false;
  std::string activity_;
  double activityAt_ = -1e9;
  std::array<int, 3> counts_{};
  std::array<Counter, 3> counters_;
  std::deque<std::pair<WorkoutExercise, double>> pending_;
  std::vector<std::pair<WorkoutExercise, double>> completed_;
};

}  // namespace norv::vision
