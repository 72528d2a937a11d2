#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
#include "shell/UserNotifications.h"

namespace norv::posture {

// The camera-free posture mode: a notification every `reminderIntervalInSeconds`
// (counted in one-second ticks from the start). GUI thread.
class PostureReminderManager {
 public:
  static constexpr const char* kTitle = QT_TRANSLATE_NOOP("norv::posture::PostureReminderManager", "Mind your posture");
  static constexpr const char* kBody =
      QT_TRANSLATE_NOOP("norv::posture::PostureReminderManager", "Sit up straight and adjust your posture.");

  PostureReminderManager(core::ITimerFactory& timers, shell::UserNotifications& notifications)
      : timers_(timers), notifications_(notifications) {}

  void start(const core::PostureMonitoringSettings& settings);
  // Stops the ticks; the count is kept until the next start clears it.
  void stop() { ticker_.cancel(); }
  bool isRunning() const { return ticker_.isActive(); }
  std::int64_t elapsedSeconds() const { return elapsedSeconds_; }

 private:
  void tick();

  core::ITimerFactory& timers_;
  shell::UserNotifications& notifications_;
  std::int64_t elapsedSeconds_ = 0;
  std::int64_t interval_ = 0;
  core::Timer ticker_;
};

}  // namespace norv::posture
