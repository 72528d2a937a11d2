#include "vision/PostureCalibrator.h"

#include <algorithm>
#include <cmath>

namespace norv::vision {

namespace {

// Between two frames a quarter of a second apart, in frame heights: the eyes and the shoulders'
// middle move less than these while the user sits still (the model's jitter is about a
// hundredth), and the user's size changes by less than this share.
constexpr double kHeadMoves = 0.04, kBodyMoves = 0.05, kSizeChanges = 0.12;
// Upright, facing the camera: the eyes apart at most this share of the shoulders' width, and
// at least this many eye spans above the shoulder line (real people upright, through the real
// model: 0.23 to 0.43 and 1.7 to 2.8; a head held low between the shoulders 0.8). Side-on: the ear
// at most this far ahead of its shoulder, over its height above it.
constexpr double kMostFace = 0.5, kLeastRiseInEyeSpans = 1.2, kMostSlope = 0.3;

double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

void PostureCalibrator::add(const PostureMeasures& m, bool isTheUser) {
  if (outcome_) return;
  if (!isTheUser || m.view == PostureView::none) return interrupt(PostureCalibrationHold::notSeen);
  if (m.turned) return interrupt(PostureCalibrationHold::lookingAway);
  if (m.faceOnly) return interrupt(PostureCalibrationHold::shouldersOutOfView);
  ++frames_;
  if (!stretch_.empty() && !steadyAfter(stretch_.back(), m)) {
    ++holds_[static_cast<std::size_t>(PostureCalibrationHold::notStill)];
    hold_ = PostureCalibrationHold::notStill;
    stretch_.clear();
  } else {
    hold_ = PostureCalibrationHold::none;
  }
  stretch_.push_back(m);
  if (static_cast<int>(stretch_.size()) >= kSteadyFrames)
    finish();
  else
    giveUpIfLong();
}

void PostureCalibrator::interrupt(PostureCalibrationHold why) {
  if (outcome_) return;
  ++frames_;
  ++holds_[static_cast<std::size_t>(why)];
  hold_ = why;
  stretch_.clear();
  giveUpIfLong();
}

bool PostureCalibrator::steadyAfter(const PostureMeasures& last, const PostureMeasures& next) const {
  if (last.view != next.view) return false;
  const auto moved = [](double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); };
  return moved(last.headX, last.headY, next.headX, next.headY) <= kHeadMoves &&
         moved(last.bodyX, last.bodyY, next.bodyX, next.bodyY) <= kBodyMoves && last.size > 0 &&
         std::fabs(next.size / last.size - 1) <= kSizeChanges;
}

PostureCalibrationProgress PostureCalibrator::progress() const {
  if (outcome_) return {1, PostureCalibrationHold::none};
  return {static_cast<double>(stretch_.size()) / kSteadyFrames, hold_};
}

void PostureCalibrator::finish() {
  const auto of = [&](double PostureMeasures::*field) {
    std::vector<double> values;
    values.reserve(stretch_.size());
    for (const auto& m : stretch_) values.push_back(m.*field);
    return median(std::move(values));
  };
  PostureCalibrationOutcome outcome;
  if (stretch_.front().view == PostureView::frontal)
    outcome.calibration.frontal = PostureCalibration::Frontal{
        of(&PostureMeasures::a),    of(&PostureMeasures::b),    of(&PostureMeasures::eyeSpan),
        of(&PostureMeasures::eyeY), of(&PostureMeasures::neck), of(&PostureMeasures::bodyX),
        of(&PostureMeasures::bodyY)};
  else
    outcome.calibration.side = PostureCalibration::Side{of(&PostureMeasures::a), of(&PostureMeasures::neck),
                                                        of(&PostureMeasures::bodyX), of(&PostureMeasures::bodyY)};
  outcome.doubt = doubt(outcome.calibration);
  outcome_ = outcome;
  stretch_.clear();
}

void PostureCalibrator::giveUpIfLong() {
  if (frames_ < kMostFrames) return;
  // What held the stretch back most often; moving about when nothing else did.
  const auto most = std::max_element(holds_.begin(), holds_.end());
  PostureCalibrationOutcome outcome;
  outcome.failure =
      *most > 0 ? static_cast<PostureCalibrationHold>(most - holds_.begin()) : PostureCalibrationHold::notStill;
  outcome_ = outcome;
}

PostureCalibrationDoubt PostureCalibrator::doubt(const PostureCalibration& calibration) {
  if (const auto& f = calibration.frontal) {
    if (f->face > kMostFace) return PostureCalibrationDoubt::headForward;
    if (f->face > 0 && f->rise / f->face < kLeastRiseInEyeSpans) return PostureCalibrationDoubt::headLow;
  }
  if (const auto& s = calibration.side)
    if (s->slope > kMostSlope) return PostureCalibrationDoubt::headForward;
  return PostureCalibrationDoubt::none;
}

}  // namespace norv::vision
