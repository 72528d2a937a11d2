#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

#include "breaks/camera/CameraClient.h"
#include "breaks/posture/PostureAlertManager.h"
#include "breaks/posture/VisionProblemReporter.h"
#include "breaks/vision/PostureChain.h"
#include "shell/services/AlertManager.h"

namespace norv::breaks {

// The camera plus the posture pipeline: while monitoring, every scored frame is
// published as a `Posture` on the GUI thread. A new pipeline is built at every start.
class PostureMonitoringVideoProcessing : public QObject, public PostureMonitoringVideoProcessingChainDelegate {
  Q_OBJECT
 public:
  struct Dependencies {
    ICameraClient& camera;
    core::ITimerFactory& timers;
    shell::IAlertManager& alerts;
    VisionProblemReporter& problems;
    PostureAlertManager& postureAlerts;
    std::filesystem::path modelsFolder;
    // Opens the app's posture settings (the "Go to Settings" of the camera alert).
    std::function<void()> openPostureSettings;
  };
  explicit PostureMonitoringVideoProcessing(Dependencies dependencies);
  ~PostureMonitoringVideoProcessing() override;

  // Builds a pipeline and starts the camera. Models that cannot be loaded turn
  // monitoring off with one alert (not thrown); a camera permission problem becomes
  // an alert offering the settings (not thrown); other camera errors are thrown.
  void startMonitoring();
  // Stops the pipeline and this holder's camera, and closes the blocking window.
  void stopMonitoring();
  bool isMonitoring() const { return isMonitoring_; }

 signals:
  void postureScored(float slouchingScore, float headForwardScore, float postureScore);

 private:
  void didPredictPosture(float slouchingScore, float headForwardScore, float postureScore) override;
  void didFail(const std::string& reason) override;

  Dependencies deps_;
  std::unique_ptr<PostureMonitoringVideoProcessingChain> videoProcessingChain_;
  bool isMonitoring_ = false;
};

}  // namespace norv::breaks
