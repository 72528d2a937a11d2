/*
 * Declares the concrete posture manager, which holds its monitoring, reminders and alert manager
 * by reference only, so all three must outlive it.
 */
#pragma once

#include "posture/IPostureManager.h"

namespace norv::posture {

// Forward declarations suffice because the members are references; the source file includes the
// full headers.
class PostureAlertManager;
class PostureMonitoringVideoProcessing;
class PostureReminderManager;

// One posture monitoring, its reminders and the app's one posture alert manager behind one face.
class PostureManager final : public IPostureManager {
  Q_OBJECT
 public:
  PostureManager(PostureMonitoringVideoProcessing& monitoring, PostureReminderManager& reminders,
                 PostureAlertManager& alerts, QObject* parent = nullptr);

  void startMonitoring() override;
  void stopMonitoring() override;
  bool isMonitoring() const override;
  void startReminders(const core::PostureMonitoringSettings& settings) override;
  void stopReminders() override;
  QCoro::Task<> alert() override;
  void showBlockingWindow() override;
  void closeBlockingWindow() override;

 private:
  PostureMonitoringVideoProcessing& monitoring_;
  PostureReminderManager& reminders_;
  PostureAlertManager& alerts_;
};

}  // namespace norv::posture
