#include "vision/ExerciseRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "vision/KeypointModel.h"
#include "vision/Pose.h"

namespace norv::vision {

namespace {

enum Joint : int {
  kNoseJoint = 0,
  kLeftShoulderJoint = 5,
  kRightShoulderJoint = 6,
  kNeck = 7,
  kLeftWristJoint = 10,
  kRightWristJoint = 11,
  kLeftHipJoint = 12,
  kRightHipJoint = 13,
  kLeftKneeJoint = 14,
  kRightKneeJoint = 15,
  kLeftAnkleJoint = 16,
  kRightAnkleJoint = 17,
};

struct Point {
  double x = 0, y = 0;
};

// One joint over the window, gaps filled; empty when the joint is never seen.
using Track = std::vector<Point>;

Track track(const cv::Mat& window, int joint) {
  const int frames = window.size[0];
  const float* values = window.ptr<float>();
  const auto at = [&](int t, int row) { return values[(t * 3 + row) * kKeypointArrayJoints + joint]; };
  std::vector<int> seen;
  for (int t = 0; t < frames; ++t)
    if (at(t, 2) >= ExerciseRules::kMinimumConfidence) seen.push_back(t);
  if (seen.empty()) return {};
  Track result(static_cast<std::size_t>(frames));
  std::size_t next = 0;
  for (int t = 0; t < frames; ++t) {
    while (next < seen.size() && seen[next] < t) ++next;
    const int after = next < seen.size() ? seen[next] : seen.back();
    const int before = next > 0 ? seen[next - 1] : seen.front();
    const int a = t <= seen.front() ? after : before;
    const int b = t >= seen.back() ? before : after;
    const double f = a == b ? 0.0 : static_cast<double>(t - a) / (b - a);
    result[static_cast<std::size_t>(t)] = {at(a, 0) + f * (at(b, 0) - at(a, 0)), at(a, 1) + f * (at(b, 1) - at(a, 1))};
  }
  return result;
}

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  const auto index = static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

// Robust spread: from the 10th to the 90th percentile.
double spread(const std::vector<double>& values) { return quantile(values, 0.9) - quantile(values, 0.1); }

// Full swings: from below 30 % of the spread to above 70 % of it.
int cycles(const std::vector<double>& values) {
  const double low = quantile(values, 0.1), range = spread(values);
  if (range <= 0) return 0;
  int count = 0;
  bool down = false;
  for (double v : values) {
    if (v < low + 0.3 * range) down = true;
    if (down && v > low + 0.7 * range) {
      ++count;
      down = false;
    }
  }
  return count;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const auto n = static_cast<double>(a.size());
  double ma = 0, mb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

Point middle(const Point& a, const Point& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The angle at b between a and c.
double angle(const Point& a, const Point& b, const Point& c) {
  const double v = std::atan2(a.y - b.y, a.x - b.x) - std::atan2(c.y - b.y, c.x - b.x);
  double d = std::fabs(degrees(v));
  return d > 180 ? 360 - d : d;
}

}  // namespace

ExerciseRules::Features ExerciseRules::measure(const cv::Mat& window) {
  Features f;
  const Track neck = track(window, kNeck), leftHip = track(window, kLeftHipJoint),
              rightHip = track(window, kRightHipJoint);
  if (neck.empty() || leftHip.empty() || rightHip.empty()) return f;
  const std::size_t frames = neck.size();
  const Track leftShoulder = track(window, kLeftShoulderJoint), rightShoulder = track(window, kRightShoulderJoint);
  std::vector<Point> hips(frames);
  std::vector<double> torso(frames), size(frames);
  for (std::size_t t = 0; t < frames; ++t) {
    hips[t] = middle(leftHip[t], rightHip[t]);
    torso[t] = distance(neck[t], hips[t]);
    // The body's size: the torso, or the shoulders' width where the torso points at the camera
    // (a plank facing it).
    size[t] = std::max(torso[t], leftShoulder.empty() || rightShoulder.empty()
                                     ? 0.0
                                     : 1.2 * distance(leftShoulder[t], rightShoulder[t]));
  }
  // The upright torso: most of a window stands.
  const double unit = quantile(torso, 0.75);
  if (unit < 0.02) return f;  // too far away, or no body
  f.usable = true;
  for (std::size_t t = 1; t < frames; ++t)
    if (size[t] > 0 && size[t - 1] > 0)
      f.torsoJump = std::max(f.torsoJump, std::max(size[t] / size[t - 1], size[t - 1] / size[t]));
  f.torsoShrink = 1 - quantile(torso, 0.05) / unit;
  if (!leftShoulder.empty() && !rightShoulder.empty()) {
    std::vector<double> width(frames);
    for (std::size_t t = 0; t < frames; ++t) width[t] = distance(leftShoulder[t], rightShoulder[t]) / unit;
    f.shoulderWidth = quantile(width, 0.5);
  }
  const std::size_t edge = std::max<std::size_t>(1, frames / 6);
  double first = 0, last = 0;
  for (std::size_t t = 0; t < edge; ++t) first += hips[t].x / edge, last += hips[frames - 1 - t].x / edge;
  f.hipTravel = std::fabs(last - first) / unit;

  std::vector<double> lean(frames), hipHeight(frames);
  for (std::size_t t = 0; t < frames; ++t) {
    lean[t] = degrees(std::atan2(std::fabs(neck[t].x - hips[t].x), hips[t].y - neck[t].y));
    hipHeight[t] = -hips[t].y / unit;
  }
  f.leanRange = spread(lean);
  f.leanHigh = quantile(lean, 0.9);
  f.hipRange = spread(hipHeight);
  f.hipCycles = cycles(hipHeight);

  if (const Track nose = track(window, kNoseJoint); !nose.empty()) {
    std::vector<double> height(frames);
    for (std::size_t t = 0; t < frames; ++t) height[t] = -nose[t].y / unit;
    f.noseRange = spread(height);
    f.noseCycles = cycles(height);
  }
  const Track leftWrist = track(window, kLeftWristJoint), rightWrist = track(window, kRightWristJoint);
  const Track leftAnkle = track(window, kLeftAnkleJoint), rightAnkle = track(window, kRightAnkleJoint);
  if (!leftWrist.empty() && !rightWrist.empty() && !leftAnkle.empty() && !rightAnkle.empty()) {
    std::vector<double> hands(frames), ankles(frames), feet(frames);
    for (std::size_t t = 0; t < frames; ++t) {
      hands[t] = (neck[t].y - std::min(leftWrist[t].y, rightWrist[t].y)) / unit;
      ankles[t] = std::fabs(leftAnkle[t].x - rightAnkle[t].x) / unit;
      feet[t] = distance(leftAnkle[t], rightAnkle[t]) / unit;
    }
    f.handsRange = spread(hands);
    f.handsHigh = quantile(hands, 0.9);
    f.ankleRange = spread(ankles);
    f.feetRange = spread(feet);
    f.handsFeetCorrelation = correlation(hands, feet);
    f.handCycles = cycles(hands);
  }
  const Track leftKnee = track(window, kLeftKneeJoint), rightKnee = track(window, kRightKneeJoint);
  if (!leftKnee.empty() && !rightKnee.empty() && !leftAnkle.empty() && !rightAnkle.empty()) {
    std::vector<double> knee(frames), split(frames);
    for (std::size_t t = 0; t < frames; ++t) {
      knee[t] = std::min(angle(leftHip[t], leftKnee[t], leftAnkle[t]), angle(rightHip[t], rightKnee[t], rightAnkle[t]));
      split[t] = std::fabs(leftKnee[t].y - rightKnee[t].y) / unit;
    }
    f.kneeLow = quantile(knee, 0.1);
    f.kneeRange = spread(knee);
    f.kneeSplit = quantile(split, 0.9);
  }
  return f;
}

ActionPrediction ExerciseRules::decide(const Features& f) {
  ActionPrediction other{std::string(ExerciseClassifier::rawValue(ExerciseClassifier::Label::otherAction)), 0.8};
  // Someone walking through, or a second body taken for the first.
  if (!f.usable || f.hipTravel > 0.8 || f.torsoJump > 1.8) return other;
  // Each rule: the least of its measures over their thresholds (over 1: all met).
  const auto atLeast = [](double value, double threshold) { return value / threshold; };
  const auto atMost = [](double value, double threshold) { return value <= 0 ? 10.0 : threshold / value; };
  struct Rule {
    ExerciseClassifier::Label label;
    std::vector<double> margins;
  } rules[] = {
      // The feet spread as the hands rise: hands alone are someone talking or stretching. Seen
      // side-on (the shoulders narrow) the feet spread along the line of sight, and only their
      // distance in the picture shows it (the nearer foot lower in a camera above the floor).
      {ExerciseClassifier::Label::jumpingJacks,
       {atLeast(f.handsRange, 0.8), atLeast(f.handsHigh, 0.3), atLeast(f.handCycles, 2), atMost(f.leanHigh, 30),
        atMost(std::max(f.hipRange, 0.01), 0.3),
        std::max(atLeast(f.ankleRange, 0.2),
                 std::min(atMost(std::max(f.shoulderWidth, 0.01), 0.35), atLeast(f.feetRange, 0.12))),
        atLeast(f.handsFeetCorrelation, 0.5)}},
      // Facing the camera the torso points at it in the plank: it shrinks instead of leaning.
      {ExerciseClassifier::Label::burpees,
       {std::max(atLeast(f.leanRange, 45), atLeast(f.torsoShrink, 0.45)), atLeast(f.noseRange, 1.0),
        atLeast(f.hipRange, 0.4), atLeast(f.noseCycles, 1)}},
      // One knee goes down to the floor, the other stays up: a squat bends both alike.
      {ExerciseClassifier::Label::lunges,
       {atMost(f.leanHigh, 25), atLeast(f.hipRange, 0.25), atLeast(f.kneeSplit, 0.3), atLeast(f.hipCycles, 1),
        atMost(std::max(f.handsHigh, 0.01), 0.3)}},
  };
  const Rule* best = nullptr;
  double bestMargin = 1.0;
  for (const auto& rule : rules) {
    const double margin = *std::min_element(rule.margins.begin(), rule.margins.end());
    if (margin >= bestMargin) best = &rule, bestMargin = margin;
  }
  if (!best) return other;
  // Just met: 0.6; met with half again to spare: 0.95.
  const double confidence = 0.6 + 0.35 * std::min(1.0, (bestMargin - 1.0) * 2.0);
  return ActionPrediction{std::string(ExerciseClassifier::rawValue(best->label)), confidence};
}

ActionPrediction ExerciseRules::classifyWindow(const cv::Mat& window) {
  if (window.dims != 3 || window.size[1] != 3 || window.size[2] != kKeypointArrayJoints || window.type() != CV_32F ||
      !window.isContinuous())
    throw PredictionError("Exercise Classifier prediction error: the window is not W x 3 x 18 floats.");
  return decide(measure(window));
}

}  // namespace norv::vision
