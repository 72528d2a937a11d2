#pragma once

// Posture as the coordinator and the deep work sessions drive it: camera monitoring
// with its scores, the reminders of the camera-free mode, and the answers to poor
// posture. The app has two, the global one and the sessions' one, each over its own
// monitoring, reminders and claim on the camera.

#include <QCoro/QCoroTask>
#include <QObject>

#include "core/domain/FeatureSettings.h"

namespace norv::posture {

class IPostureManager : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IPostureManager() override = default;

  // Returns at once: the camera and the scoring start after the models have loaded.
  // Camera failures are reported to the user by monitoring itself, not thrown.
  virtual void startMonitoring() = 0;
  virtual void stopMonitoring() = 0;
  virtual bool isMonitoring() const = 0;
  virtual void startReminders(const core::PostureMonitoringSettings& settings) = 0;
  virtual void stopReminders() = 0;
  virtual QCoro::Task<> alert() = 0;
  virtual void showBlockingWindow() = 0;
  virtual void closeBlockingWindow() = 0;

 signals:
  // Every scored frame while monitoring, on the GUI thread.
  void postureScored(float postureScore);
  // Poor posture was answered: a notification went out, or the strict mode's window covered the screen.
  void postureAlerted();
  void strictWindowShown();
};

}  // namespace norv::posture
