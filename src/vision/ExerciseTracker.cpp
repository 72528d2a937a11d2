#include "vision/ExerciseTracker.h"

#include <algorithm>
#include <cmath>

#include <opencv2/core/mat.hpp>

namespace norv::vision {

namespace {

constexpr float kSure = 0.2f;
// The joints' columns in a keypoint array.
enum : int {
  kNeckColumn = 7,
  kLeftWristColumn = 10,
  kRightWristColumn = 11,
  kLeftHipColumn = 12,
  kRightHipColumn = 13,
  kLeftAnkleColumn = 16,
  kRightAnkleColumn = 17,
};

struct Joint {
  double x, y;
  bool seen;
};
Joint joint(const KeypointArray& pose, int column) {
  return {pose[column], pose[kKeypointArrayJoints + column], pose[2 * kKeypointArrayJoints + column] >= kSure};
}

std::size_t index(WorkoutExercise exercise) { return static_cast<std::size_t>(exercise); }

}  // namespace

ExerciseTracker::ExerciseTracker(std::shared_ptr<IExerciseClassifier> classifier) : classifier_(std::move(classifier)) {
  // In shares of the body's upright measure: hands over the neck and the hips below their highest
  // (torso lengths); the neck's height over the ankles (a share of the standing height).
  counters_[index(WorkoutExercise::jumpingJacks)] = Counter{-0.2, 0.5, false};
  counters_[index(WorkoutExercise::burpees)] = Counter{0.45, 0.8, true};
  counters_[index(WorkoutExercise::lunges)] = Counter{0.1, 0.25, false};
}

ExerciseTracker::Update ExerciseTracker::addFrame(double seconds, const std::optional<KeypointArray>& pose,
                                                  double frameAspect) {
  Update update;
  std::optional<KeypointArray> corrected = pose;
  if (corrected)
    for (int j = 0; j < kKeypointArrayJoints; ++j) (*corrected)[j] *= static_cast<float>(frameAspect);
  if (!started_) {
    started_ = true;
    nextPrediction_ = seconds + kWindowSeconds;
  }
  samples_.push_back({seconds, corrected});
  while (samples_.size() > 1 && samples_.front().seconds < seconds - kWindowSeconds) samples_.pop_front();

  completed_.clear();
  if (corrected) countCycles(seconds, *corrected);
  if (seconds >= nextPrediction_) {
    nextPrediction_ = seconds + kStrideSeconds;
    update.prediction = classify(seconds);
    activity_ = update.prediction->label;
    activityAt_ = seconds;
    // Cycles done while the window filled count once it names them.
    const auto named = workoutExerciseFromRawValue(activity_);
    for (const auto& [exercise, at] : pending_)
      if (named == exercise && at >= seconds - kWindowSeconds - kStrideSeconds) credit(exercise, at, update);
    pending_.clear();
  }
  const auto named = workoutExerciseFromRawValue(activity_);
  for (const auto& [exercise, at] : completed_) {
    if (named == exercise && seconds - activityAt_ <= 2 * kStrideSeconds)
      credit(exercise, at, update);
    else
      pending_.emplace_back(exercise, at);
  }
  while (!pending_.empty() && pending_.front().second < seconds - kWindowSeconds - kStrideSeconds) pending_.pop_front();
  return update;
}

void ExerciseTracker::credit(WorkoutExercise exercise, double, Update& update) {
  ++counts_[index(exercise)];
  update.repetitions.push_back(exercise);
}

void ExerciseTracker::countCycles(double now, const KeypointArray& pose) {
  const Joint neck = joint(pose, kNeckColumn), leftHip = joint(pose, kLeftHipColumn),
              rightHip = joint(pose, kRightHipColumn);
  if (!neck.seen || !leftHip.seen || !rightHip.seen) return;
  const double hipY = (leftHip.y + rightHip.y) / 2;
  const double torso = std::hypot(neck.x - (leftHip.x + rightHip.x) / 2, neck.y - hipY);
  const Joint leftWrist = joint(pose, kLeftWristColumn), rightWrist = joint(pose, kRightWristColumn);
  const Joint leftAnkle = joint(pose, kLeftAnkleColumn), rightAnkle = joint(pose, kRightAnkleColumn);
  const bool feet = leftAnkle.seen || rightAnkle.seen;
  const double floor = std::max(leftAnkle.seen ? leftAnkle.y : -1e9, rightAnkle.seen ? rightAnkle.y : -1e9);

  // Each signal against the largest it was over the last window, the upright body: as a share of
  // it, or (given `per`, the upright torso) as the distance below it.
  const auto step = [&](WorkoutExercise exercise, double raw, double per) {
    Counter& c = counters_[index(exercise)];
    c.recent.emplace_back(now, raw);
    while (c.recent.front().first < now - kWindowSeconds) c.recent.pop_front();
    double top = c.recent.front().second;
    for (const auto& [at, v] : c.recent) top = std::max(top, v);
    if (per <= 0 && top <= 0) return;
    const double value = per > 0 ? (top - raw) / per : raw / top;
    const bool atRest = c.restIsHigh ? value > c.high : value < c.low;
    const bool atFar = c.restIsHigh ? value < c.low : value > c.high;
    if (atFar) c.away = true;
    if (atRest && c.away) {
      c.away = false;
      completed_.emplace_back(exercise, now);
    }
  };
  // The torso's upright length, for the hands.
  auto& jacks = counters_[index(WorkoutExercise::jumpingJacks)];
  jacks.recent.emplace_back(now, torso);
  while (jacks.recent.front().first < now - kWindowSeconds) jacks.recent.pop_front();
  double unit = 0;
  for (const auto& [at, v] : jacks.recent) unit = std::max(unit, v);
  if (unit > 0 && (leftWrist.seen || rightWrist.seen)) {
    const double hands = std::min(leftWrist.seen ? leftWrist.y : 1e9, rightWrist.seen ? rightWrist.y : 1e9);
    const double above = (neck.y - hands) / unit;
    Counter& c = jacks;
    if (above > c.high) c.away = true;
    if (above < c.low && c.away) {
      c.away = false;
      completed_.emplace_back(WorkoutExercise::jumpingJacks, now);
    }
  }
  if (feet) step(WorkoutExercise::burpees, floor - neck.y, 0);
  // The hips below the highest they were, against the upright torso: not against the feet, as a
  // foot stepping ahead towards the camera goes lower in the picture and hides a shallow lunge.
  if (unit > 0) step(WorkoutExercise::lunges, -hipY, unit);
}

ActionPrediction ExerciseTracker::classify(double now) {
  // The last window resampled to the classifier's frames: the same seconds at any frame rate.
  const int size = classifier_->windowSize();
  int present = 0;
  for (const auto& s : samples_) present += s.pose.has_value();
  if (samples_.empty() || present < static_cast<int>(samples_.size()) * 60 / 100) return ActionPrediction::noPerson();
  cv::Mat window(std::vector<int>{size, 3, kKeypointArrayJoints}, CV_32F);
  const std::size_t frameValues = 3 * kKeypointArrayJoints;
  std::size_t next = 0;
  for (int i = 0; i < size; ++i) {
    const double at = now - kWindowSeconds + kWindowSeconds * (i + 1) / size;
    while (next + 1 < samples_.size() && samples_[next + 1].seconds <= at) ++next;
    // The nearest frame with a body at or before this instant, else the first after it.
    const KeypointArray* pose = nullptr;
    for (std::size_t k = next + 1; k-- > 0 && !pose;)
      if (samples_[k].pose) pose = &*samples_[k].pose;
    for (std::size_t k = next; k < samples_.size() && !pose; ++k)
      if (samples_[k].pose) pose = &*samples_[k].pose;
    const KeypointArray& source = pose ? *pose : Pose::emptyKeypoints();
    std::copy(source.begin(), source.end(), window.ptr<float>() + i * frameValues);
  }
  ActionPrediction prediction = classifier_->classifyWindow(window);
  if (!prediction.confidence || *prediction.confidence < IExerciseClassifier::kMinimumConfidence)
    return ActionPrediction::lowConfidence();
  return prediction;
}

}  // namespace norv::vision
