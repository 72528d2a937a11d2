#include "app/root/Compositions.h"
#include "app/root/SettingsWindow.h"
#include "core/storage/Constants.h"
#include "posture/PostureAlertManager.h"
#include "posture/PostureCalibrationStore.h"
#include "posture/PostureManager.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/PostureReminderManager.h"
#include "posture/VisionProblemReporter.h"
#include "shell/AlertManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "vision/camera/CameraClient.h"

namespace norv::app {

Posture composePosture(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                       const Vision& vision) {
  auto& alerts = store.make<breaks::PostureAlertManager>(f.windows, f.notifications, f.clock, f.timers);
  auto& calibration = store.make<breaks::PostureCalibrationStore>(
      core::Constants::applicationSupportDirectory(environment.home) / breaks::PostureCalibrationStore::kFileName);
  auto& camera = store.make<breaks::CameraClient>(vision.camera);
  // Its camera alert opens the one settings window on the posture pane.
  auto& monitoring =
      store.make<breaks::PostureMonitoringVideoProcessing>(breaks::PostureMonitoringVideoProcessing::Dependencies{
          camera, f.timers, f.alerts, vision.problems, alerts, vision.modelsFolder, f.settingsWindow,
          vision.postureChains, &calibration});
  auto& reminders = store.make<breaks::PostureReminderManager>(f.timers, f.notifications);
  auto& manager = store.make<breaks::PostureManager>(monitoring, reminders, alerts);
  return Posture{
      .camera = camera, .manager = manager, .availability = vision.problems, .calibration = monitoring.calibration()};
}

}  // namespace norv::app
