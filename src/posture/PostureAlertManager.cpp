/*
 * Turns poor posture into either a notification or a screen-covering window, and both pass through
 * one cooldown kept as the steady-clock time of the last alert. alert and showBlockingWindow each
 * take the cooldown before acting, while notify bypasses it. An open window is kept up by repeated
 * showBlockingWindow calls, each of which sets a fresh single-shot deadline that closes it. The
 * constructor's connection cancels that deadline whenever the window closes, so no deadline
 * outlives its window.
 */
#include "posture/PostureAlertManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "core/logging/Logging.h"
#include "posture/views/PostureMonitoringBlockingView.h"

namespace norv::posture {

// An empty mainScreen is replaced by a lambda asking QGuiApplication for the primary screen, so
// mainScreen_ is always callable.
PostureAlertManager::PostureAlertManager(shell::WindowManager& windowManager, shell::UserNotifications& notifications,
                                         const core::IClock& clock, core::ITimerFactory& timers,
                                         std::function<QScreen*()> mainScreen)
    : windowManager_(windowManager),
      notifications_(notifications),
      clock_(clock),
      timers_(timers),
      mainScreen_(mainScreen ? std::move(mainScreen) : [] { return QGuiApplication::primaryScreen(); }) {
  // However the window closes (its deadline, a good strict score or the window manager), its
  // pending deadline goes with it.
  connect(&windowManager_, &shell::WindowManager::windowDidClose, this, [this](const QString& id) {
    if (id == kPostureMonitoringBlockingWindowId) noScoreTimeout_.cancel();
  });
}

// Example: an alert at t=0 passes; one at t=7 s is refused and leaves the stored time at 0; one at
// t=10 s passes, since 10 s is not below the cooldown, and restarts it.
bool PostureAlertManager::takeCooldown() {
  const auto now = clock_.steadyNow();
  if (lastAlertTime_ && now - *lastAlertTime_ < kCooldownBetweenAlerts) return false;
  lastAlertTime_ = now;
  return true;
}

QCoro::Task<> PostureAlertManager::alert() {
  // The cooldown is taken and alerted emitted before the send, so a notification that throws still
  // counts.
  if (!takeCooldown()) co_return;
  emit alerted();
  co_await notifications_.sendUserNotification(tr(kAlertTitle), tr(kAlertBody));
}

void PostureAlertManager::notify(const QString& advice) {
  // A detached coroutine: notify returns at once, and the notifier's exception is caught inside,
  // never reaching the caller.
  [](shell::UserNotifications& notifications, QString title, QString body) -> QCoro::Task<> {
    try {
      co_await notifications.sendUserNotification(title, body);
    } catch (const std::exception& error) {
      qCWarning(lcNorvPosture, "Posture monitoring's notice could not be shown: %s", error.what());
    }
  }(notifications_, tr("Posture monitoring"), advice);
}

void PostureAlertManager::showBlockingWindow() {
  // Sets noScoreTimeout_ to a new 30-second single shot that closes the window.
  const auto restartTimeout = [this] {
    noScoreTimeout_ = timers_.singleShot(kBlockingWindowTimeout, [this] { closeBlockingWindow(); });
  };
  if (windowManager_.isOpen(kPostureMonitoringBlockingWindowId)) {
    restartTimeout();  // still poor posture: the window stays, and so does its deadline
    return;
  }
  QScreen* screen = mainScreen_();
  // This check comes before takeCooldown, so a missing screen spends no cooldown.
  if (!screen) return;
  if (!takeCooldown()) return;

  auto window = shell::WindowManager::makeOverlayWindow(kPostureMonitoringBlockingWindowId, screen);
  // The view paints its own black, over every edge of the screen.
  window->setBackgroundFill(Qt::transparent);
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new PostureMonitoringBlockingView(window.get()));
  // A refused window sets no deadline and emits nothing, though the cooldown is already spent.
  if (!windowManager_.open(std::move(window), shell::WindowManager::kScreenSaverLevel, false)) return;
  restartTimeout();
  emit blockingWindowShown();
}

void PostureAlertManager::closeBlockingWindow() {
  // Strict mode calls this for every score above 0.5, whether or not a window is open.
  noScoreTimeout_.cancel();
  windowManager_.close(kPostureMonitoringBlockingWindowId);
}

bool PostureAlertManager::isBlockingWindowOpen() const {
  return windowManager_.isOpen(kPostureMonitoringBlockingWindowId);
}

}  // namespace norv::posture
