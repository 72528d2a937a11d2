#include "vision/PostureBody.h"

#include <cmath>

namespace norv::vision {

namespace {

// Facing the camera: the eyes apart this share of the shoulders' width, and this many eye spans
// above the shoulder line; the eyes' middle at most this share of the width off the shoulders'
// middle; both ears, when placed, at least this many eye spans apart.
constexpr double kLeastFace = 0.1, kMostFace = 0.65, kLeastRise = 0.6, kMostRise = 6;
constexpr double kMostOffMiddle = 0.5, kLeastEarSpan = 0.9, kMostEarSpan = 4;
// Side-on: the nose ahead of the ear by this share of the ear's height above the shoulder.
constexpr double kLeastNose = 0.1, kMostNose = 1.5;
constexpr float kSure = 0.2f, kPlaced = 0.3f;
// A user at a desk, in frame heights, from about 1.5 m away to leaning into the lens: the eyes apart
// (facing the camera), the ear above its shoulder (side-on).
constexpr double kLeastEyeSpan = 0.04, kMostEyeSpan = 0.5, kLeastNeck = 0.1, kMostNeck = 1.0;

struct P {
  double x, y;
};

}  // namespace

bool hasABodysProportions(const Keypoints& k, const PostureMeasures& m, double aspect) {
  const auto at = [aspect](const Keypoint& point) { return P{point.x * aspect, point.y}; };
  if (k[kNose].score < kSure) return false;
  if (m.view == PostureView::frontal) {
    if (m.faceOnly || m.turned || m.b <= 0) return false;
    if (m.eyeSpan < kLeastEyeSpan || m.eyeSpan > kMostEyeSpan) return false;
    if (m.b < kLeastFace || m.b > kMostFace) return false;
    const double rise = m.a / m.b;  // in eye spans
    if (rise < kLeastRise || rise > kMostRise) return false;
    const P ls = at(k[kLeftShoulder]), rs = at(k[kRightShoulder]);
    const P le = at(k[kLeftEye]), re = at(k[kRightEye]), nose = at(k[kNose]);
    const double width = std::hypot(rs.x - ls.x, rs.y - ls.y);
    const P along{(rs.x - ls.x) / width, (rs.y - ls.y) / width};
    P up{along.y, -along.x};
    if (up.y > 0) up = P{-up.x, -up.y};
    const P middle{(ls.x + rs.x) / 2, (ls.y + rs.y) / 2}, eyes{(le.x + re.x) / 2, (le.y + re.y) / 2};
    const auto rising = [&](P p) { return ((p.x - middle.x) * up.x + (p.y - middle.y) * up.y) / width; };
    // The nose below the eyes and above the shoulders; the eyes over the shoulders.
    if (!(rising(nose) < rising(eyes) && rising(nose) > 0)) return false;
    if (std::fabs((eyes.x - middle.x) * along.x + (eyes.y - middle.y) * along.y) / width > kMostOffMiddle) return false;
    if (k[kLeftEar].score >= kPlaced && k[kRightEar].score >= kPlaced) {
      const P la = at(k[kLeftEar]), ra = at(k[kRightEar]);
      const double ears = std::hypot(ra.x - la.x, ra.y - la.y) / m.eyeSpan;
      if (ears < kLeastEarSpan || ears > kMostEarSpan) return false;
    }
    return true;
  }
  if (m.view == PostureView::side) {
    if (k[kLeftEye].score < kSure && k[kRightEye].score < kSure) return false;
    if (m.neck < kLeastNeck || m.neck > kMostNeck) return false;
    const bool left = k[kLeftEar].score >= k[kRightEar].score;
    const P ear = at(k[left ? kLeftEar : kRightEar]), nose = at(k[kNose]);
    const double ahead = std::hypot(nose.x - ear.x, nose.y - ear.y) / m.neck;
    return ahead >= kLeastNose && ahead <= kMostNose;
  }
  return false;
}

}  // namespace norv::vision
