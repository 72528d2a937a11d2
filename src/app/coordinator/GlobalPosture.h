/*
 * Declares the IGlobalPosture implementation built over three posture classes from breaks,
 * forward-declared here. It holds references to them, so they must outlive it, and it maps each
 * override onto one of them.
 */
#pragma once

// The coordinator's posture monitoring, reminder and alerts over the breaks' own classes.

#include "app/coordinator/AppViewModel.h"

namespace norv::breaks {
class PostureAlertManager;
class PostureMonitoringVideoProcessing;
class PostureReminderManager;
}  // namespace norv::breaks

namespace norv::app {

class GlobalPosture final : public IGlobalPosture {
  Q_OBJECT
 public:
  GlobalPosture(breaks::PostureMonitoringVideoProcessing& monitoring, breaks::PostureReminderManager& reminder,
                breaks::PostureAlertManager& alerts);

  void startMonitoring() override;
  void stopMonitoring() override;
  bool isMonitoring() const override;
  void startReminder(const core::PostureMonitoringSettings& settings) override;
  void stopReminder() override;
  void alert() override;
  void showBlockingWindow() override;
  void closeBlockingWindow() override;

 private:
  breaks::PostureMonitoringVideoProcessing& monitoring_;
  breaks::PostureReminderManager& reminder_;
  breaks::PostureAlertManager& alerts_;
};

}  // namespace norv::app
