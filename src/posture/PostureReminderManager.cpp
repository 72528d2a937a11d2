/*
 * Drives the camera-free posture reminder: start zeroes the count and arms a one-second repeating
 * timer, and each tick counts one second and, on reaching the stored interval, zeroes the count
 * and starts a notification it does not wait for.
 */
#include "posture/PostureReminderManager.h"

#include <QCoreApplication>

namespace norv::posture {

namespace {

// A reminder that cannot be shown is dropped.
QCoro::Task<> remind(shell::UserNotifications& notifications) {
  try {
    co_await notifications.sendUserNotification(
        QCoreApplication::translate("norv::posture::PostureReminderManager", PostureReminderManager::kTitle),
        QCoreApplication::translate("norv::posture::PostureReminderManager", PostureReminderManager::kBody));
  } catch (const std::exception&) {
  }
}

}  // namespace

void PostureReminderManager::start(const core::PostureMonitoringSettings& settings) {
  elapsedSeconds_ = 0;
  interval_ = settings.reminderIntervalInSeconds;
  ticker_ = timers_.repeating(std::chrono::seconds(1), [this] { tick(); });
}

void PostureReminderManager::tick() {
  ++elapsedSeconds_;
  // With 300, the 300th tick reminds; an interval of 0 or 1 reminds at every tick.
  if (elapsedSeconds_ < interval_) return;
  elapsedSeconds_ = 0;
  remind(notifications_);
}

}  // namespace norv::posture
