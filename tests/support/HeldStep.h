#pragma once

// A step of a fake that waits until the test lets it go: the fake's coroutine
// awaits wait(), the test calls release() and gets control back once the
// coroutine has gone on past it.

#include <QCoreApplication>
#include <QTimer>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <chrono>
#include <stdexcept>

namespace norv::test {

class HeldStep {
 public:
  bool isHeld() const { return pending_ != nullptr; }

  QCoro::Task<> wait() {
    QTimer timer;
    timer.setSingleShot(true);
    pending_ = &timer;
    timer.start(std::chrono::hours(1));  // never by itself: only release() ends it
    co_await qCoro(timer).waitForTimeout();
    pending_ = nullptr;
  }

  void release() {
    if (!pending_) throw std::logic_error("no step is held");
    pending_->start(0);
    for (int i = 0; i < 100 && pending_; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

 private:
  QTimer* pending_ = nullptr;
};

}  // namespace norv::test
