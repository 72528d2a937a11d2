#pragma once

// The card that comes two minutes before a scheduled break: a live countdown and
// three choices. It counts against the app's GlobalTimer and acts on it; "Start
// now" posts the start-break notification the coordinator answers.

#include <QObject>
#include <QPointer>

#include "core/time/Clock.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/WindowManager.h"
#include "shell/timers/GlobalTimer.h"

namespace norv::breaks {

class BreakReminderViewModel final : public QObject {
  Q_OBJECT
 public:
  static constexpr int kReminderLeadInSeconds = 120;
  static constexpr std::chrono::seconds kDelay{600};
  // The card's bottom edge sits this far below the top of the main screen.
  static constexpr int kBottomFromTop = 172;
  static constexpr std::chrono::milliseconds kSlideDuration{400};

  struct Services {
    shell::WindowManager& windowManager;
    shell::IGlobalTimer& globalTimer;
    shell::INotificationCenter& notificationCenter;
    core::ITimerFactory& timers;
  };

  BreakReminderViewModel(Services services, qint64 delayBetweenBreaks, QObject* parent = nullptr);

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

 private:
  Services services_;
  qint64 delayBetweenBreaks_;
  qint64 delayBeforeBreakInSeconds_ = kReminderLeadInSeconds;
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
