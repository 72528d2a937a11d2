#pragma once

// What a deep work session uses of posture: camera monitoring with its scores,
// the reminders of the camera-free mode, and the answers to poor posture. The
// sessions have instances of their own, apart from the global posture feature.

#include <QCoro/QCoroTask>
#include <QObject>

#include "core/domain/FeatureSettings.h"

namespace norv::breaks {
class PostureAlertManager;
class PostureMonitoringVideoProcessing;
class PostureReminderManager;
}  // namespace norv::breaks

namespace norv::focus {

class ISessionPosture : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~ISessionPosture() override = default;

  // Starts the camera and the scoring. Camera failures are reported to the user
  // by monitoring itself and not thrown; any other failure is.
  virtual void startMonitoring() = 0;
  virtual void stopMonitoring() = 0;
  virtual void startReminders(const core::PostureMonitoringSettings& settings) = 0;
  virtual void stopReminders() = 0;
  virtual QCoro::Task<> alert() = 0;
  virtual void showBlockingWindow() = 0;
  virtual void closeBlockingWindow() = 0;

 signals:
  // Every scored frame while monitoring, on the GUI thread.
  void postureScored(float postureScore);
};

class SessionPosture final : public ISessionPosture {
  Q_OBJECT
 public:
  SessionPosture(breaks::PostureMonitoringVideoProcessing& monitoring, breaks::PostureReminderManager& reminders,
                 breaks::PostureAlertManager& alerts, QObject* parent = nullptr);

  void startMonitoring() override;
  void stopMonitoring() override;
  void startReminders(const core::PostureMonitoringSettings& settings) override;
  void stopReminders() override;
  QCoro::Task<> alert() override;
  void showBlockingWindow() override;
  void closeBlockingWindow() override;

 private:
  breaks::PostureMonitoringVideoProcessing& monitoring_;
  breaks::PostureReminderManager& reminders_;
  breaks::PostureAlertManager& alerts_;
};

}  // namespace norv::focus
