/*
 * Builds the posture feature. It makes an alert manager, a calibration file in the support folder
 * and a camera client of posture's own over the vision's shared camera. Frame monitoring uses the
 * vision's posture chain factory, the breaks' capture-in-use check and the settings window. A
 * reminder manager is made, and a PostureManager ties monitoring, reminders and alerts together.
 */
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
                       const Vision& vision, const Breaks& breaks) {
  auto& alerts = store.make<posture::PostureAlertManager>(f.windows, f.notifications, f.clock, f.timers);
  auto& calibration = store.make<posture::PostureCalibrationStore>(
      core::Constants::applicationSupportDirectory(environment.home) / posture::PostureCalibrationStore::kFileName);
  // A separate client from the breaks' one, so stopping either leaves the other's frames running.
  auto& camera = store.make<vision::CameraClient>(vision.camera);
  // Its camera alert opens the one settings window on the posture pane.
  auto& monitoring =
      store.make<posture::PostureMonitoringVideoProcessing>(posture::PostureMonitoringVideoProcessing::Dependencies{
          camera, f.timers, f.alerts, vision.problems, alerts, vision.modelsFolder, f.settingsWindow,
          vision.postureChains, &calibration, &breaks.captureInUse});
  auto& reminders = store.make<posture::PostureReminderManager>(f.timers, f.notifications);
  auto& manager = store.make<posture::PostureManager>(monitoring, reminders, alerts);
  // Calibration is returned as the monitoring's own calibration, not the store; availability is
  // the vision's problem reporter.
  return Posture{
      .camera = camera, .manager = manager, .availability = vision.problems, .calibration = monitoring.calibration()};
}

}  // namespace norv::app
