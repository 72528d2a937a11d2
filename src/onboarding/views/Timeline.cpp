/*
 * Keeps every pending delay and tween as a timer handle in a list owned by the view, on the
 * injected clock and timer factory. Tweens step on a repeating 16 ms timer and compute progress
 * from the steady clock rather than by counting ticks, so a late tick does not slow the motion.
 * Finished handles are pruned each time something is scheduled. The opacity helpers work through a
 * QGraphicsOpacityEffect, which is dropped again at full opacity.
 */
#include "onboarding/views/Timeline.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace norv::onboarding {

using namespace std::chrono;

void Timeline::after(milliseconds delay, std::function<void()> action) {
  // Drop handles of timers that already fired, so a long cycle does not grow the list.
  timers_.remove_if([](const core::Timer& t) { return !t.isActive(); });
  timers_.push_back(clocks_.timers.singleShot(delay, std::move(action)));
}

void Timeline::tween(milliseconds duration, QEasingCurve::Type easing, std::function<void(double)> step) {
  timers_.remove_if([](const core::Timer& t) { return !t.isActive(); });
  const auto start = clocks_.clock.steadyNow();
  const QEasingCurve curve(easing);
  // The first step runs at once with 0, so the start value is applied before the first tick.
  step(0);
  // The slot goes in first: std::list elements never move, so the tick can keep its address and
  // cancel itself once it is done.
  auto& slot = timers_.emplace_back();
  auto* handle = &slot;
  slot = clocks_.timers.repeating(milliseconds(16), [this, start, duration, curve, step = std::move(step), handle] {
    const double elapsed = duration_cast<microseconds>(clocks_.clock.steadyNow() - start).count() / 1000.0;
    // A zero duration jumps straight to the end. At 300 ms of a 600 ms OutQuad tween, t is 0.5 and
    // the step receives 0.75.
    const double t = duration.count() > 0 ? std::clamp(elapsed / double(duration.count()), 0.0, 1.0) : 1.0;
    // The last step gets exactly 1, not the curve's value, so tweens end precisely on their
    // targets.
    step(t >= 1 ? 1.0 : curve.valueForProgress(t));
    if (t >= 1) handle->cancel();
  });
}

std::size_t Timeline::pending() const {
  // Counts only handles still active; fired ones may stay listed until the next after or tween.
  return std::count_if(timers_.begin(), timers_.end(), [](const core::Timer& t) { return t.isActive(); });
}

void setOpacity(QWidget* widget, double value) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
  // At full opacity the effect is removed, so the widget paints without it.
  if (value >= 1) {
    if (effect) widget->setGraphicsEffect(nullptr);
    return;
  }
  if (!effect) {
    // Parented to the widget, so it goes with it.
    effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
  }
  effect->setOpacity(value);
}

double opacity(const QWidget* widget) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
  return effect ? effect->opacity() : 1.0;
}

void fadeIn(Timeline& timeline, QWidget* widget, milliseconds duration, QEasingCurve::Type easing) {
  const double from = opacity(widget);
  // A QPointer, so steps after the widget is deleted do nothing.
  QPointer<QWidget> target(widget);
  timeline.tween(duration, easing, [target, from](double p) {
    if (target) setOpacity(target, from + (1 - from) * p);
  });
}

}  // namespace norv::onboarding
