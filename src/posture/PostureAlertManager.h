#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/time/Clock.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"

class QScreen;

namespace norv::posture {

// Answers poor posture: a notification, or a window over the main screen until the
// posture improves. Notifications and windows share one 10-second cooldown. The
// window has no controls; it also closes 30 seconds after the last poor score
// (monitoring stopped, the user walked away): it must never lock the screen for
// good. GUI thread.
class PostureAlertManager : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kCooldownBetweenAlerts{10};
  static constexpr std::chrono::seconds kBlockingWindowTimeout{30};
  static inline const QString kPostureMonitoringBlockingWindowId = QStringLiteral("postureMonitoringBlockingWindowId");
  static constexpr const char* kAlertTitle = QT_TR_NOOP("Poor posture detected");
  static constexpr const char* kAlertBody = QT_TR_NOOP("Sit up straight and adjust your posture.");

  // `mainScreen` gives the screen to cover (none: no window); the primary screen by default.
  PostureAlertManager(shell::WindowManager& windowManager, shell::UserNotifications& notifications,
                      const core::IClock& clock, core::ITimerFactory& timers,
                      std::function<QScreen*()> mainScreen = {});

  // Throws the notifier's error; the cooldown counts from this attempt all the same.
  QCoro::Task<> alert();
  // Says what keeps posture monitoring from scoring, in a notification of its own (no cooldown:
  // its caller tells each cause once); a failure is logged.
  void notify(const QString& advice);
  void showBlockingWindow();
  void closeBlockingWindow();
  bool isBlockingWindowOpen() const;

 signals:
  // An alert went out (past the cooldown); the window was put over the screen.
  void alerted();
  void blockingWindowShown();

 private:
  // Whether an alert may go out now; if so the cooldown starts.
  bool takeCooldown();

  shell::WindowManager& windowManager_;
  shell::UserNotifications& notifications_;
  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  std::function<QScreen*()> mainScreen_;
  std::optional<core::SteadyTime> lastAlertTime_;
  core::Timer noScoreTimeout_;
};

}  // namespace norv::posture
