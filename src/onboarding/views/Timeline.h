#pragma once

// Delays and tweens of the onboarding views on the injected clock and timer
// factory. A view owns its timeline: once it is gone, nothing pending runs.

#include "core/time/Clock.h"

#include <QEasingCurve>

#include <chrono>
#include <functional>
#include <list>

class QWidget;

namespace norv::onboarding {

struct Clocks {
  const core::IClock& clock;
  core::ITimerFactory& timers;
};

class Timeline {
 public:
  explicit Timeline(Clocks clocks) : clocks_(clocks) {}

  void after(std::chrono::milliseconds delay, std::function<void()> action);
  // Calls step(progress) with the eased progress from 0 to 1 over `duration`,
  // every frame, ending exactly at 1.
  void tween(std::chrono::milliseconds duration, QEasingCurve::Type easing, std::function<void(double)> step);
  void cancelAll() { timers_.clear(); }
  std::size_t pending() const;
  Clocks clocks() const { return clocks_; }

 private:
  Clocks clocks_;
  std::list<core::Timer> timers_;
};

// A widget's opacity (through an opacity effect), 1 = fully shown.
void setOpacity(QWidget* widget, double opacity);
double opacity(const QWidget* widget);
// Fades the widget to fully shown.
void fadeIn(Timeline& timeline, QWidget* widget, std::chrono::milliseconds duration,
            QEasingCurve::Type easing = QEasingCurve::InQuad);

}  // namespace norv::onboarding
