#pragma once

// The card that comes two minutes before a scheduled break: a live countdown and
// three choices. It counts and delays or skips with the break schedule; "Start
// now" is a request the coordinator answers.

#include <QObject>
#include <QPointer>

#include "breaks/IBreakScheduler.h"
#include "core/time/Clock.h"
#include "shell/WindowManager.h"

namespace norv::breaks {

class BreakReminderViewModel final : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kDelay{600};
  // The card's bottom edge sits this far below the top of the main screen; under GNOME Shell the
  // card stands on the bottom of the work area instead.
  static constexpr int kBottomFromTop = 172;
  static constexpr std::chrono::milliseconds kSlideDuration{400};

  struct Services {
    shell::WindowManager& windowManager;
    IBreakScheduler& schedule;
    core::ITimerFactory& timers;
    // XDG_CURRENT_DESKTOP: where the card comes up (see showBreakReminder).
    QString currentDesktop = {};
  };

  explicit BreakReminderViewModel(Services services, QObject* parent = nullptr);

  void startCountdown();
  qint64 delayBeforeBreakInSeconds() const { return delayBeforeBreakInSeconds_; }
  // "2 minutes" down to 61 s left, then "60 seconds", "59 seconds", ...
  QString remainingTimeText() const;
  static QString remainingTimeText(qint64 seconds);

  void startBreakNow();
  void delayBreak();
  void skipBreak();
  void dismiss();
  void closeWindow();

 signals:
  void delayBeforeBreakChanged(qint64 seconds);
  void startBreakRequested();
  void breakDelayed();
  void breakSkipped();

 private:
  Services services_;
  qint64 delayBeforeBreakInSeconds_ = IBreakScheduler::kReminderLeadSeconds;
  QMetaObject::Connection countdown_;
};

// Moves and fades a window over `duration` on the timer factory's clock, in small steps.
class WindowSlide final : public QObject {
  Q_OBJECT
 public:
  static void run(QWidget* window, QPoint to, qreal toOpacity, std::chrono::milliseconds duration,
                  core::ITimerFactory& timers, std::function<void()> done = {});

 private:
  WindowSlide(QWidget* window, QPoint to, qreal toOpacity, std::chrono::milliseconds duration,
              core::ITimerFactory& timers, std::function<void()> done);
  void step();

  QPointer<QWidget> window_;
  QPoint from_, to_;
  qreal fromOpacity_, toOpacity_;
  std::chrono::milliseconds duration_;
  std::chrono::milliseconds elapsed_{0};
  std::function<void()> done_;
  core::Timer timer_;
};

}  // namespace norv::breaks
