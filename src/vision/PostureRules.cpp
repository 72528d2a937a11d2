#include "vision/PostureRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vision/PostureBody.h"
#include "vision/PostureScoring.h"

namespace norv::vision {

namespace {

// Where the scores start to rise and where they reach 1. Facing the camera, the departure from
// the calibration is the face's growth against the shoulders plus the change of the eyes' height
// above them: leaning in to type moves both little; the head pushed forward or sunk with the
// shoulders rounded moves the face towards the camera and away from its place over the
// shoulders. A face grown much more, or eyes sunk towards the shoulder line, is slouching.
constexpr double kDepartureFrom = 0.18, kDepartureFull = 0.32;
constexpr double kCollapseFrom = 0.3, kCollapseFull = 0.42;     // the face's growth
constexpr double kSinkFrom = 0.12, kSinkFull = 0.3;             // the eyes' height lost, share
constexpr double kAheadFrom = 0.2, kAheadFull = 0.4;            // side: slope gained
constexpr double kSideSlouchFrom = 0.3, kSideSlouchFull = 0.5;  // side without a hip: slope gained
constexpr double kLeanFrom = 0.15, kLeanFull = 0.45;            // side with a hip: about 9 to 24 degrees
// The camera moved since the calibration: the user's size in the picture off by this factor, or
// their shoulders this many frame heights higher or lower (sitting back, leaning in or along the
// desk stays within both: moving along the desk moves the user across the picture, not up or down).
// The face alone, grown less than this share yet fallen in the frame as a slouch would take it:
// the screen tilted back, not the head sunk (a slouch brings the face nearer too).
constexpr double kReframedSize = 1.45, kReframedPlace = 0.3, kFaceOnlyStill = 0.1;
// Facing the camera: shoulders at least this many times wider than the eyes are above them.
constexpr double kFrontalWidth = 0.9;
// Where the model placed a joint it is not sure of: an eye under glare or in a dim room.
constexpr float kLocated = 0.1f;
// The head turned aside: the nose this share of the shoulders' width off their middle, and of
// the ears' span off theirs.
constexpr double kTurned = 0.12, kTurnedFromEars = 0.35, kTurnedFromEyes = 0.5;
// Side-on with one shoulder hidden: the nose beyond the ear by this share of the neck.
constexpr double kProfileNose = 0.3;
// The user as calibrated: the eyes apart (from sitting back to slouched close to the camera) and
// the eyes or ear above the shoulders, against the calibration.
constexpr double kSpanLow = 0.45, kSpanHigh = 3.0;
constexpr double kNeckLow = 0.4, kNeckHigh = 2.0;
constexpr double kCrossLow = 0.6, kCrossHigh = 1.6;
constexpr double kEdge = 0.02;        // of the frame: a joint there may be the model's guess
constexpr double kSideMargin = 0.15;  // of the frame's width: a face this near its side
// A person calibrating, in frame heights: from about 1.5 m away to leaning into the lens; the eyes
// apart at most this share of the shoulders' width.
constexpr double kLeastEyeSpan = 0.04, kMostEyeSpan = 0.5, kLeastNeck = 0.1, kMostNeck = 1.0, kMostFace = 0.45;

double ramp(double value, double from, double full) { return std::clamp((value - from) / (full - from), 0.0, 1.0); }

struct P {
  double x, y;
  P operator-(P o) const { return {x - o.x, y - o.y}; }
  P operator+(P o) const { return {x + o.x, y + o.y}; }
  P operator*(double s) const { return {x * s, y * s}; }
  double length() const { return std::hypot(x, y); }
};

bool confident(const Keypoint& k, float threshold = PostureRules::kMinimumConfidence) { return k.score >= threshold; }

bool onEdge(const Keypoint& k) { return k.x < kEdge || k.x > 1 - kEdge || k.y < kEdge || k.y > 1 - kEdge; }

}  // namespace

PostureRules::PostureRules(std::unique_ptr<IPostureClassifier> sideClassifier)
    : sideClassifier_(std::move(sideClassifier)) {}

PostureRules::~PostureRules() = default;

PostureRules::Measures PostureRules::measure(const Keypoints& keypoints, double frameAspect) {
  Measures m;
  // Back to the frame's proportions, in units of its height.
  const auto at = [frameAspect](const Keypoint& k) { return P{k.x * frameAspect, k.y}; };
  const Keypoint &ls = keypoints[kLeftShoulder], &rs = keypoints[kRightShoulder];
  const Keypoint &le = keypoints[kLeftEye], &re = keypoints[kRightEye], &nose = keypoints[kNose];
  // Where the eyes are: both where the model placed both, else the one it is sure of. How sure
  // it is of an eye never picks the view: glare or a dim room lower it on a face looking ahead.
  const bool bothEyes = confident(le, kLocated) && confident(re, kLocated);
  const bool anEye = bothEyes || eyesVisible(keypoints);
  if (!anEye || !confident(nose)) return m;
  const P eyes = bothEyes ? (at(le) + at(re)) * 0.5 : at(le.score >= re.score ? le : re);
  // Both shoulders seen, not guessed on the frame's edge; or both below the picture.
  const bool shoulders = confident(ls) && confident(rs) && !onEdge(ls) && !onEdge(rs);
  const auto below = [](const Keypoint& k) { return !confident(k) || k.y > 1 - kEdge; };
  // A shoulder past the picture's left or right edge, or missing beside a face near one.
  const auto pastSide = [](const Keypoint& k) { return confident(k) && (k.x < kEdge || k.x > 1 - kEdge); };
  const double across = eyes.x / frameAspect;
  m.offToOneSide =
      !shoulders && (pastSide(ls) || pastSide(rs) ||
                     ((!confident(ls) || !confident(rs)) && (across < kSideMargin || across > 1 - kSideMargin)));
  P s1{}, s2{}, along{}, up{};
  double width = 0, rise = 0;
  if (shoulders) {
    s1 = at(ls), s2 = at(rs);
    width = (s2 - s1).length();
  }
  if (width > 0) {
    // Across the shoulder line: a turned picture turns it too.
    along = (s2 - s1) * (1 / width);
    up = P{along.y, -along.x};
    if (up.y > 0) up = up * -1;
    const P d = eyes - (s1 + s2) * 0.5;
    rise = (d.x * up.x + d.y * up.y) / width;
  }
  // Square to the camera: the shoulders wider than the eyes are high above them.
  const bool square = width > 0 && rise > 0 && rise * kFrontalWidth <= 1;
  if (bothEyes) {
    const P eyeLine = at(re) - at(le);
    const double eyeSpan = eyeLine.length();
    const P n = at(nose) - eyes;
    // Seen from the front the nose lies between the eyes and they are further apart than an eye
    // from its ear; in profile the nose lies beyond them and the ear far behind.
    const bool leftEar = keypoints[kLeftEar].score >= keypoints[kRightEar].score;
    const Keypoint& ear = keypoints[leftEar ? kLeftEar : kRightEar];
    const double earToEye = confident(ear) ? (at(ear) - at(leftEar ? le : re)).length() : 0;
    if (eyeSpan > 0 && std::fabs(n.x * eyeLine.x + n.y * eyeLine.y) / eyeSpan < 0.5 * eyeSpan &&
        n.length() < 1.5 * eyeSpan && eyeSpan >= 0.55 * earToEye) {
      m.facing = true;
      m.eyeSpan = eyeSpan;
      m.eyeY = eyes.y;
      m.headX = eyes.x, m.headY = eyes.y;
      if (!shoulders) {
        // Pushed out of the bottom of the picture (a slouch, a screen tilted back): the face alone.
        if (below(ls) && below(rs) && !onEdge(le) && !onEdge(re)) {
          m.view = View::frontal;
          m.faceOnly = true;
        }
        return m;
      }
      if (!square) return m;  // shoulders narrower than the eyes are high above them: turned away
    }
  }
  if (square) {
    // The nose far off the shoulders' middle over square shoulders, and off the ears' middle
    // where both are placed (sitting off to one side moves it off the shoulders' middle only):
    // the head turned aside, to a second monitor.
    const auto offBy = [&](P from, double span) {
      const P d = at(nose) - from;
      return std::fabs(d.x * along.x + d.y * along.y) / span;
    };
    const Keypoint &la = keypoints[kLeftEar], &ra = keypoints[kRightEar];
    const double earSpan = (at(la) - at(ra)).length();
    // Without both ears, the nose off the eyes' middle: seen from a camera beside the screen a head
    // facing the screen is turned a little, the nose still between the eyes.
    const bool ears = confident(la, kLocated) && confident(ra, kLocated) && earSpan > 0;
    const double eyeSpan = bothEyes ? (at(re) - at(le)).length() : 0;
    m.turned =
        offBy((s1 + s2) * 0.5, width) > kTurned && (ears ? offBy((at(la) + at(ra)) * 0.5, earSpan) > kTurnedFromEars
                                                         : eyeSpan <= 0 || offBy(eyes, eyeSpan) > kTurnedFromEyes);
    if (m.facing || m.turned) {
      m.facing = true;
      m.view = View::frontal;
      m.a = rise;
      m.b = m.turned ? 0 : m.eyeSpan / width;
      m.eyeY = eyes.y;
      m.neck = rise * width;
      const P middle = (s1 + s2) * 0.5;
      m.headX = eyes.x, m.headY = eyes.y, m.bodyX = middle.x, m.bodyY = middle.y, m.size = width;
      return m;
    }
  }
  if (m.facing) return m;
  // Side-on: the more confident ear, with the shoulder and hip of its side.
  const bool left = keypoints[kLeftEar].score >= keypoints[kRightEar].score;
  const Keypoint& ear = keypoints[left ? kLeftEar : kRightEar];
  const Keypoint& shoulder = keypoints[left ? kLeftShoulder : kRightShoulder];
  const Keypoint& hip = keypoints[left ? kLeftHip : kRightHip];
  if (!confident(ear) || !confident(shoulder)) return m;
  const P e = at(ear), s = at(shoulder);
  const double neckHeight = s.y - e.y;
  if (neckHeight <= 0) return m;  // an ear at or below its shoulder is no sitting user
  // Only geometry says side-on: the shoulders narrow against the neck, or, with one shoulder
  // hidden, the nose well beyond the ear.
  const Keypoint& other = keypoints[left ? kRightShoulder : kLeftShoulder];
  const bool narrow = confident(other) ? std::fabs(at(other).x - s.x) < kFrontalWidth * neckHeight
                                       : std::fabs(at(nose).x - e.x) > kProfileNose * neckHeight;
  if (!narrow) return m;
  // Forward is the way the face looks: the nose lies ahead of the ear.
  const double facing = nose.x != ear.x ? (nose.x > ear.x ? 1.0 : -1.0) : 0.0;
  const auto ahead = [facing](double dx) { return facing == 0 ? std::fabs(dx) : dx * facing; };
  m.view = View::side;
  m.a = ahead(e.x - s.x) / neckHeight;
  m.neck = neckHeight;
  m.headX = e.x, m.headY = e.y, m.bodyX = s.x, m.bodyY = s.y, m.size = neckHeight;
  if (confident(hip, kHipConfidence) && !onEdge(hip) && at(hip).y > s.y) {
    const P h = at(hip);
    m.hipUsable = true;
    m.lean = ahead(s.x - h.x) / (h.y - s.y);
  }
  return m;
}

Posture PostureRules::score(const Measures& m, const PostureCalibration& calibration) {
  double slouching = 0, headForward = 0;
  if (m.view == View::frontal && calibration.frontal) {
    const auto& upright = *calibration.frontal;
    if (m.faceOnly) {
      // Against the upright face: its growth, and the eyes' fall in the frame as a share of how
      // high they were above the shoulders.
      if (upright.eyeSpan > 0 && upright.neck > 0) {
        const double growth = m.eyeSpan / upright.eyeSpan - 1;
        const double riseChange = (upright.eyeY - m.eyeY) / upright.neck;
        headForward = ramp(growth + std::fabs(riseChange), kDepartureFrom, kDepartureFull);
        slouching = std::max(ramp(growth, kCollapseFrom, kCollapseFull), ramp(-riseChange, kSinkFrom, kSinkFull));
      }
    } else if (!m.turned) {
      const double growth = m.b / upright.face - 1;
      const double riseChange = m.a / upright.rise - 1;
      headForward = ramp(growth + std::fabs(riseChange), kDepartureFrom, kDepartureFull);
      slouching = std::max(ramp(growth, kCollapseFrom, kCollapseFull), ramp(-riseChange, kSinkFrom, kSinkFull));
    }
  } else if (m.view == View::side) {
    const double gained = m.a - (calibration.side ? calibration.side->slope : 0);
    headForward = ramp(gained, kAheadFrom, kAheadFull);
    if (m.hipUsable)
      slouching = ramp(m.lean, kLeanFrom, kLeanFull);
    else if (calibration.side)
      slouching = ramp(gained, kSideSlouchFrom, kSideSlouchFull);
  }
  return Posture{static_cast<float>(slouching), static_cast<float>(headForward),
                 static_cast<float>(1.0 - std::max(slouching, headForward))};
}

void PostureRules::setCalibration(const PostureCalibration& calibration) {
  calibration_ = calibration;
  awaitingTake_ = false;
  taller_.clear();
  uncalibratedFrames_ = 0;
  calibrationStalled_ = false;
  frontalCalibrator_.reset();
  sideCalibrator_.reset();
  recent_.clear();
  reframed_ = 0;
}

void PostureRules::recalibrate() { setCalibration({}); }

bool PostureRules::takeCalibrated() { return std::exchange(calibrated_, false); }

void PostureRules::startCalibration() {
  session_.emplace();
  awaitingTake_ = false;
  outcome_.reset();
  uncalibratedFrames_ = 0;
  calibrationStalled_ = false;
}

void PostureRules::cancelCalibration() {
  session_.reset();
  awaitingTake_ = false;
}

PostureCalibrationProgress PostureRules::calibrationProgress() const {
  return session_ ? session_->progress() : PostureCalibrationProgress{};
}

std::optional<PostureCalibrationOutcome> PostureRules::takeCalibrationOutcome() {
  return std::exchange(outcome_, std::nullopt);
}

void PostureRules::calibrateWith(const Keypoints& keypoints, const Measures& m, double frameAspect) {
  auto& calibrator = m.view == View::frontal ? frontalCalibrator_ : sideCalibrator_;
  (m.view == View::frontal ? sideCalibrator_ : frontalCalibrator_).breakStretch();
  calibrator.add(m, hasABodysProportions(keypoints, m, frameAspect));
  const auto outcome = calibrator.outcome();
  if (!outcome) return;
  calibrator.reset();
  // Taken unasked only when it looks upright: a user who sits slouched from the start is not
  // measured against it (they calibrate from the posture pane, and may keep it there).
  if (outcome->failure != PostureCalibrationHold::none || outcome->doubt != PostureCalibrationDoubt::none) return;
  if (outcome->calibration.frontal) calibration_.frontal = outcome->calibration.frontal;
  if (outcome->calibration.side) calibration_.side = outcome->calibration.side;
  calibration_.automatic = true;
  calibrated_ = true;
  uncalibratedFrames_ = 0;
  calibrationStalled_ = false;
}

bool PostureRules::isTheUser(const Keypoints& keypoints, const Measures& m, const PostureCalibration& calibration) {
  // A face and shoulders found with confidence (below the picture, for the face alone).
  const bool face = keypoints[kNose].score >= kMinimumConfidence && eyesVisible(keypoints);
  const bool shoulder =
      keypoints[kLeftShoulder].score >= kMinimumConfidence || keypoints[kRightShoulder].score >= kMinimumConfidence;
  if (!face || (!shoulder && !m.faceOnly)) return false;
  // Of the calibrated user's size: a picture's "face" is seldom the size of theirs.
  const auto within = [](double value, double reference, double low, double high) {
    return reference <= 0 || (value >= low * reference && value <= high * reference);
  };
  const auto& frontal = calibration.frontal;
  if (frontal && m.view == View::frontal && !m.turned && !within(m.eyeSpan, frontal->eyeSpan, kSpanLow, kSpanHigh))
    return false;
  if (m.view != View::none && !m.faceOnly) {
    // Against the frame's own view where it is calibrated; a view not calibrated yet is taken for
    // the user only at about the size of the one that is (a picture must not become its calibration).
    const auto& side = calibration.side;
    const bool own = m.view == View::frontal ? frontal && frontal->neck > 0 : side && side->neck > 0;
    const double neck = m.view == View::frontal ? (own    ? frontal->neck
                                                   : side ? side->neck
                                                          : 0)
                                                : (own       ? side->neck
                                                   : frontal ? frontal->neck
                                                             : 0);
    if (!within(m.neck, neck, own ? kNeckLow : kCrossLow, own ? kNeckHigh : kCrossHigh)) return false;
  }
  return true;
}

bool PostureRules::reframed(const Measures& m) const {
  if (m.faceOnly && m.view == View::frontal && calibration_.frontal) {
    const auto& upright = *calibration_.frontal;
    if (upright.eyeSpan <= 0 || upright.neck <= 0) return false;
    return m.eyeSpan / upright.eyeSpan - 1 < kFaceOnlyStill && (m.eyeY - upright.eyeY) / upright.neck > kSinkFrom;
  }
  if (m.faceOnly || m.turned || m.size <= 0) return false;
  double size = 0;
  std::optional<double> x, y;
  if (m.view == View::frontal && calibration_.frontal) {
    const auto& f = *calibration_.frontal;
    size = f.rise > 0 ? f.neck / f.rise : 0;
    x = f.shoulderX, y = f.shoulderY;
  } else if (m.view == View::side && calibration_.side) {
    size = calibration_.side->neck;
    x = calibration_.side->shoulderX, y = calibration_.side->shoulderY;
  }
  if (size > 0 && (m.size > kReframedSize * size || m.size * kReframedSize < size)) return true;
  return y && std::fabs(m.bodyY - *y) > kReframedPlace;
}

bool PostureRules::feedSession(const Keypoints& keypoints, const Measures& m, double frameAspect) {
  if (!session_) return false;
  lastFrame_ = Frame::calibrating;
  // Any size or place the user may sit at (the camera may have moved, which is why they
  // calibrate), never a picture's: a face the size of the frame or of a fingernail.
  const bool person =
      m.view == View::frontal
          ? m.faceOnly || m.turned || (m.eyeSpan >= kLeastEyeSpan && m.eyeSpan <= kMostEyeSpan && m.b <= kMostFace)
          : m.view == View::side && m.neck >= kLeastNeck && m.neck <= kMostNeck;
  const bool body = m.faceOnly || m.turned || hasABodysProportions(keypoints, m, frameAspect);
  session_->add(m, person && body && isTheUser(keypoints, m, {}));
  if (session_->outcome()) {
    outcome_ = session_->outcome();
    session_.reset();
    sessionEnded_ = true;
    if (outcome_->failure == PostureCalibrationHold::none && outcome_->doubt == PostureCalibrationDoubt::none)
      outcome_->doubt = doubtAgainstCalibration(outcome_->calibration);
    // Its owner sets it at once, from another thread: the frames before then are not calibrating.
    awaitingTake_ =
        outcome_->failure == PostureCalibrationHold::none && outcome_->doubt == PostureCalibrationDoubt::none;
  }
  return true;
}

std::optional<Posture> PostureRules::rawScore(const Keypoints& keypoints, const Measures& m, double frameAspect) {
  if (m.view == View::none) {
    lastFrame_ = m.offToOneSide ? Frame::offToOneSide : Frame::nobody;
    return std::nullopt;
  }
  const bool calibrated = m.view == View::frontal ? calibration_.frontal.has_value() : calibration_.side.has_value();
  if (m.faceOnly && (!calibrated || calibration_.frontal->eyeSpan <= 0 || calibration_.frontal->neck <= 0)) {
    // Nothing to hold the face against: the framing must change.
    lastFrame_ = Frame::shouldersOutOfView;
    return std::nullopt;
  }
  if (m.turned) {
    // Looking aside over square shoulders is no slouch, and a turned face's size says nothing
    // of the head's place: not scored, nor taken for the upright pose.
    lastFrame_ = Frame::turnedAside;
    return std::nullopt;
  }
  if (!calibrated) {
    // Until its calibration the view says nothing: the pose the user holds is the measure. Frames
    // come fast for it only so long; then at the usual rate, the reason told.
    calibrateWith(keypoints, m, frameAspect);
    if (!calibrated_ && ++uncalibratedFrames_ >= PostureCalibrator::kMostFrames) calibrationStalled_ = true;
    lastFrame_ = calibrationStalled_ && !calibrated_ ? Frame::notCalibrated : Frame::calibrating;
    return std::nullopt;
  }
  const Posture scored = score(m, calibration_);
  if (reframed(m)) {
    // Framed unlike the calibration yet upright by it: the camera moved, and what it sees from
    // there is not held against the old framing. A frame that scores poor is scored: a slouch
    // moves the shoulders too. The face alone that fell without growing is the picture's move.
    if (m.faceOnly || scored.postureScore > 0.5f) {
      lastFrame_ = Frame::reframed;
      ++reframed_;
      return std::nullopt;
    }
  } else {
    reframed_ = 0;
  }
  lastFrame_ = Frame::scored;
  followUpright(m);
  return scored;
}

std::optional<Posture> PostureRules::predict(const Keypoints& keypoints, double frameAspect) {
  const Measures m = measure(keypoints, frameAspect);
  sessionEnded_ = false;
  if (feedSession(keypoints, m, frameAspect)) return std::nullopt;
  if (!isTheUser(keypoints, m, calibration_)) {
    lastFrame_ = m.view == View::none && m.offToOneSide ? Frame::offToOneSide : Frame::nobody;
    // Frames taken fast for a calibration count towards its bound, the user seen in them or not.
    if (uncalibratedFrames_ > 0 && ++uncalibratedFrames_ >= PostureCalibrator::kMostFrames) calibrationStalled_ = true;
    frontalCalibrator_.breakStretch();
    sideCalibrator_.breakStretch();
    return std::nullopt;
  }
  // A trained classifier's scores are its own: not smoothed here.
  if (!m.facing && sideClassifier_) {
    lastFrame_ = Frame::scored;
    return sideClassifier_->predict(keypoints, frameAspect);
  }
  const auto raw = rawScore(keypoints, m, frameAspect);
  if (!raw) return std::nullopt;
  recent_.push_back(*raw);
  if (static_cast<int>(recent_.size()) > kSmoothing) recent_.pop_front();
  Posture mean;
  for (const auto& p : recent_) {
    mean.slouchingScore += p.slouchingScore;
    mean.headForwardScore += p.headForwardScore;
    mean.postureScore += p.postureScore;
  }
  const auto n = static_cast<float>(recent_.size());
  return Posture{mean.slouchingScore / n, mean.headForwardScore / n, mean.postureScore / n};
}

}  // namespace norv::vision
