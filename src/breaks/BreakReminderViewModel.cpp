/*
 * Drives the reminder card. startCountdown mirrors the scheduler's seconds into the card, emitting
 * only on change. Each choice acts on the schedule or emits a request, then closeWindow slides the
 * card back out and closes it. WindowSlide moves and fades a window in 16 ms steps; it is a child
 * of that window and deletes itself when done.
 */
#include "breaks/BreakReminderViewModel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

#include "shell/Windows.h"
#include "ui/effects/Animation.h"

namespace norv::breaks {

BreakReminderViewModel::BreakReminderViewModel(Services services, QObject* parent)
    : QObject(parent), services_(services) {}

void BreakReminderViewModel::startCountdown() {
  // Dropped first, so a second call never leaves two connections answering each tick.
  disconnect(countdown_);
  countdown_ = connect(&services_.schedule, &IBreakScheduler::secondsLeftChanged, this, [this](qint64 left) {
    if (left == delayBeforeBreakInSeconds_) return;
    delayBeforeBreakInSeconds_ = left;
    emit delayBeforeBreakChanged(left);
  });
}

QString BreakReminderViewModel::remainingTimeText() const { return remainingTimeText(delayBeforeBreakInSeconds_); }

QString BreakReminderViewModel::remainingTimeText(qint64 n) {
  // 60 gives "60 seconds", 61 gives ceil(61/60) = "2 minutes", and 121 gives "3 minutes".
  if (n < 61) return tr("%n second(s)", nullptr, int(n));
  return tr("%n minute(s)", nullptr, int(std::ceil(double(n) / 60.0)));
}

void BreakReminderViewModel::startBreakNow() {
  emit startBreakRequested();
  closeWindow();
}

void BreakReminderViewModel::delayBreak() {
  services_.schedule.delay(kDelay);
  emit breakDelayed();
  closeWindow();
}

void BreakReminderViewModel::skipBreak() {
  // Restarting the schedule's count makes the skipped break's whole interval count again.
  services_.schedule.start();
  emit breakSkipped();
  closeWindow();
}

void BreakReminderViewModel::dismiss() { closeWindow(); }

void BreakReminderViewModel::closeWindow() {
  QWidget* window = services_.windowManager.getWindow(shell::Windows::breakReminder);
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a window or screen, the countdown stays connected.
  if (!window || !screen) return;
  disconnect(countdown_);
  const QRect main = screen->geometry();
  // Back 12 to the right, where it slid in from, while it fades out.
  const QPoint to(main.right() + 1 - window->width(), main.top() + kBottomFromTop - window->height());
  // The model or the card may be destroyed before the slide ends; the close then does nothing.
  QPointer<BreakReminderViewModel> self(this);
  QPointer<QWidget> kept(window);
  WindowSlide::run(window, to, 0, kSlideDuration, services_.timers, [self, kept] {
    if (self && kept) kept->close();
  });
}

// ---- the slide

void WindowSlide::run(QWidget* window, QPoint to, qreal toOpacity, std::chrono::milliseconds duration,
                      core::ITimerFactory& timers, std::function<void()> done) {
  // Not left over: its parent is the window, and step deletes it once the slide ends.
  new WindowSlide(window, to, toOpacity, duration, timers, std::move(done));
}

WindowSlide::WindowSlide(QWidget* window, QPoint to, qreal toOpacity, std::chrono::milliseconds duration,
                         core::ITimerFactory& timers, std::function<void()> done)
    : QObject(window),
      window_(window),
      from_(window->pos()),
      to_(to),
      fromOpacity_(window->windowOpacity()),
      toOpacity_(toOpacity),
      duration_(duration),
      done_(std::move(done)) {
  timer_ = timers.repeating(std::chrono::milliseconds(16), [this] { step(); });
}

void WindowSlide::step() {
  elapsed_ += std::chrono::milliseconds(16);
  // Progress is clamped to 1, and max(1, ...) keeps a zero duration from dividing by zero, so such
  // a slide ends on the first step; 400 ms takes 25 steps.
  const double t = std::min(1.0, double(elapsed_.count()) / double(std::max<qint64>(1, duration_.count())));
  const double eased = ui::easeInOutCurve().valueForProgress(t);
  if (window_) {
    // If the window is gone, steps still run to the end, and done is still called.
    window_->move(from_ + (to_ - from_) * eased);
    window_->setWindowOpacity(fromOpacity_ + (toOpacity_ - fromOpacity_) * eased);
  }
  if (t < 1.0) return;
  timer_.cancel();
  // deleteLater defers destruction, so done runs while this object still exists.
  auto done = std::move(done_);
  deleteLater();
  if (done) done();
}

}  // namespace norv::breaks
