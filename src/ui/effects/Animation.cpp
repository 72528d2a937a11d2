/*
 * Turns spring parameters into Qt timing. springPosition gives the spring's closed-form position
 * over time, and springSettleSeconds finds how long it takes to settle. springCurve maps the four
 * named springs to custom easing functions that replay the spring over that settle time, and falls
 * back to a built-in curve for any other spring.
 */
#include "ui/effects/Animation.h"

#include "core/time/QtTimerFactory.h"

#include <QObject>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace norv::ui {

double springPosition(double response, double damping, double t) {
  if (t <= 0) return 0;
  // The undamped angular frequency: a response of 0.4 s gives 2π/0.4 ≈ 15.7 rad/s.
  const double omega = 2 * std::numbers::pi / response;
  // Any damping of 1 or more takes the critical-damping formula, so stronger damping behaves like
  // 1.
  if (damping >= 1.0) return 1 - std::exp(-omega * t) * (1 + omega * t);
  const double omegaD = omega * std::sqrt(1 - damping * damping);
  const double decay = std::exp(-damping * omega * t);
  return 1 - decay * (std::cos(omegaD * t) + (damping * omega / omegaD) * std::sin(omegaD * t));
}

double springSettleSeconds(double response, double damping) {
  const double omega = 2 * std::numbers::pi / response;
  // The envelope e^{-ζωt}(1 + ωt) for the critical case, e^{-ζωt} otherwise;
  // step forward until it is below 0.1 %.
  const double rate = std::min(damping, 1.0) * omega;
  double t = 0;
  const double step = response / 100;
  // Steps are 1 % of the response and the search stops at 10 responses. For kPillCompact (0.25,
  // 1.0), ω ≈ 25.1 and the envelope drops under 0.001 near ωt ≈ 9.2, so t ≈ 0.37 s and
  // springDurationMs gives about 370 ms.
  for (; t < 10 * response; t += step) {
    const double envelope = damping >= 1.0 ? std::exp(-rate * t) * (1 + omega * t) : std::exp(-rate * t);
    if (envelope < 0.001) break;
  }
  return t;
}

namespace {

// In thousandths: clang 14 takes no floating-point template parameters (n / 1000.0 is the
// same double as the literal).
template <int ResponseMilli, int DampingMilli>
qreal springEasing(qreal progress) {
  constexpr double response = ResponseMilli / 1000.0;
  constexpr double damping = DampingMilli / 1000.0;
  // The final frame returns exactly 1, so the animation lands on its target despite any remaining
  // oscillation.
  if (progress >= 1) return 1;
  return springPosition(response, damping, progress * springSettleSeconds(response, damping));
}

using EasingFn = qreal (*)(qreal);

EasingFn easingFor(Spring s) {
  // Matching compares values exactly, so only springs equal to the named constants get a custom
  // easing.
  auto is = [s](Spring o) { return s.response == o.response && s.damping == o.damping; };
  if (is(Springs::kPillExpand)) return &springEasing<400, 700>;
  if (is(Springs::kPillCompact)) return &springEasing<250, 1000>;
  if (is(Springs::kPillHover)) return &springEasing<400, 850>;
  if (is(Springs::kPillResize)) return &springEasing<500, 1000>;
  return nullptr;
}

qreal easeInOutBezier(qreal progress) {
  // Solve x(u) = progress for the Bezier parameter u, then return y(u).
  auto bez = [](double a, double b, double u) {
    const double v = 1 - u;
    return 3 * v * v * u * a + 3 * v * u * u * b + u * u * u;
  };
  double lo = 0, hi = 1, u = progress;
  // x(u) rises monotonically for these control points. Forty halvings of [0, 1] narrow u far below
  // double-precision steps of progress.
  for (int i = 0; i < 40; ++i) {
    u = (lo + hi) / 2;
    if (bez(0.42, 0.58, u) < progress)
      lo = u;
    else
      hi = u;
  }
  return bez(0.0, 1.0, u);
}

}  // namespace

QEasingCurve springCurve(Spring spring) {
  if (EasingFn fn = easingFor(spring)) {
    QEasingCurve curve;
    curve.setCustomType(fn);
    return curve;
  }
  // A non-overshooting spring falls back to OutCubic and an underdamped one to OutBack. The
  // duration still comes from springDurationMs.
  return QEasingCurve(spring.damping >= 1.0 ? QEasingCurve::OutCubic : QEasingCurve::OutBack);
}

int springDurationMs(Spring spring) {
  return static_cast<int>(std::lround(springSettleSeconds(spring.response, spring.damping) * 1000));
}

void configureSpring(QVariantAnimation& animation, Spring spring) {
  animation.setDuration(springDurationMs(spring));
  animation.setEasingCurve(springCurve(spring));
}

QEasingCurve easeInOutCurve() {
  QEasingCurve curve;
  curve.setCustomType(&easeInOutBezier);
  return curve;
}

void finishNow(QAbstractAnimation* animation) {
  if (!animation || animation->state() == QAbstractAnimation::Stopped) return;
  const int total = animation->totalDuration();
  // totalDuration is −1 for an endless loop, so such an animation is stopped without a jump.
  if (total >= 0) animation->setCurrentTime(total);
  animation->stop();
}

core::ITimerFactory& defaultTimerFactory() {
  static core::QtTimerFactory factory;  // stateless; lives for the process
  return factory;
}

}  // namespace norv::ui
