#include "core/time/QtTimerFactory.h"

#include <QPointer>
#include <QTimer>

namespace norv::core {

namespace {

class QtTimerControl final : public ITimerControl {
 public:
  QtTimerControl(std::chrono::milliseconds interval, bool repeating, std::function<void()> action)
      : timer_(new QTimer) {
    timer_->setSingleShot(!repeating);
    // Coarse timers may fire 5 % late: too much for a one-second countdown.
    timer_->setTimerType(interval < std::chrono::seconds(60) ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_->setInterval(interval);
    QObject::connect(timer_, &QTimer::timeout, timer_, std::move(action));
    timer_->start();
  }
  ~QtTimerControl() override { cancel(); }
  void cancel() override {
    if (!timer_) return;
    timer_->stop();
    // The handle may be dropped from inside the timer's own action.
    timer_->deleteLater();
    timer_ = nullptr;
  }
  bool isActive() const override { return timer_ && timer_->isActive(); }

 private:
  QPointer<QTimer> timer_;
};

}  // namespace

Timer QtTimerFactory::singleShot(std::chrono::milliseconds delay, std::function<void()> action) {
  return Timer(std::make_unique<QtTimerControl>(delay, false, std::move(action)));
}

Timer QtTimerFactory::repeating(std::chrono::milliseconds interval, std::function<void()> action) {
  return Timer(std::make_unique<QtTimerControl>(interval, true, std::move(action)));
}

}  // namespace norv::core
