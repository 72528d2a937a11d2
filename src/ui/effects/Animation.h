#pragma once

// Timing helpers shared by the kit's animations: springs described by
// response and damping (as the design calls for them) turned into a Qt
// easing curve plus a duration, and the standard ease-in-out curve. Delays
// run on the core's timer factory, so tests drive them with ManualClock.

#include <QEasingCurve>

#include "core/time/Clock.h"

class QAbstractAnimation;
class QObject;
class QVariantAnimation;

namespace norv::ui {

// Position (0 at rest, 1 at target) of a critically or under-damped spring
// `seconds` after it was released. `response` is the period in seconds of the
// undamped spring, `damping` the damping fraction (1 = no overshoot).
double springPosition(double response, double damping, double seconds);

// How long the spring takes to come within 0.1 % of its target.
double springSettleSeconds(double response, double damping);

struct Spring {
  double response;
  double damping;
};

// The design's springs. Each has its own easing function because Qt's custom
// easing takes a plain function pointer.
namespace Springs {
inline constexpr Spring kPillExpand{0.4, 0.7};
inline constexpr Spring kPillCompact{0.25, 1.0};
inline constexpr Spring kPillHover{0.4, 0.85};
inline constexpr Spring kPillResize{0.5, 1.0};
}  // namespace Springs

// Easing curve and duration for one of the springs above (any other spring
// falls back to the closest standard curve with the same duration).
QEasingCurve springCurve(Spring spring);
int springDurationMs(Spring spring);
void configureSpring(QVariantAnimation& animation, Spring spring);

// The usual ease-in-out timing curve (cubic Bezier 0.42, 0, 0.58, 1).
QEasingCurve easeInOutCurve();

// Jumps a running animation to its end (an endless one just stops): a widget
// that leaves the screen keeps no animation running.
void finishNow(QAbstractAnimation* animation);

// The Qt event loop's timers, for kit widgets built without a timer factory
// of their own (the app passes its one factory where it builds them).
core::ITimerFactory& defaultTimerFactory();

}  // namespace norv::ui
