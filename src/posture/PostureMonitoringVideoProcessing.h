#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/time/Clock.h"
#include "ports/CaptureInUse.h"
#include "posture/PostureAlertManager.h"
#include "posture/PostureCalibrationSession.h"
#include "posture/PostureCalibrationStore.h"
#include "posture/PostureCameraSampler.h"
#include "posture/VisionProblemReporter.h"
#include "shell/AlertManager.h"
#include "shell/ISettingsWindowPresenter.h"
#include "vision/IPostureChain.h"
#include "vision/ModelFolders.h"
#include "vision/camera/CameraClient.h"

namespace norv::posture {

// The camera plus the posture pipeline: while monitoring, the camera is opened for each sample
// (PostureCameraSampler) and every scored frame is published as a `Posture` on the GUI thread.
// Whatever keeps the frames from being scored is said in the posture pane and, once a run, in a
// notification. A new pipeline is built at every start, on a worker: loading its models never
// holds the interface up.
class PostureMonitoringVideoProcessing : public QObject, public vision::PostureMonitoringVideoProcessingChainDelegate {
  Q_OBJECT
 public:
  // Builds a pipeline over the models of the folders; throws ModelLoadError. Runs on a worker.
  using ChainLoader = std::function<std::unique_ptr<vision::IPostureChain>(const vision::ModelFolders& modelsFolder)>;

  struct Dependencies {
    vision::CameraClient& camera;
    core::ITimerFactory& timers;
    shell::IAlertManager& alerts;
    VisionProblemReporter& problems;
    PostureAlertManager& postureAlerts;
    vision::ModelFolders modelsFolder;
    // Opens the app's posture settings (the "Go to Settings" of the camera alert).
    shell::ISettingsWindowPresenter& settingsWindow;
    // The vision module's pipeline in the app; without one, monitoring never starts.
    ChainLoader loadChain = {};
    // Where the user's upright pose is kept between runs; none: each run calibrates anew.
    PostureCalibrationStore* calibration = nullptr;
    // Whether another program uses the camera, asked before each sample; none: never asked.
    ports::ICaptureInUse* captureInUse = nullptr;
  };
  // Told in the posture pane while the user is seen but the shoulders never are.
  static QString shouldersOutOfViewAdvice();
  // Told there while the user is seen at another size or place than calibrated.
  static QString cameraMovedAdvice();
  // What the pane (and once a run a notification) says for each thing that keeps the frames from
  // being scored; empty for none.
  static QString adviceFor(vision::PostureFraming framing);
  static QString cameraBusyAdvice();

  explicit PostureMonitoringVideoProcessing(Dependencies dependencies);
  ~PostureMonitoringVideoProcessing() override;

  // Returns at once: the pipeline is built on a worker, then the camera starts and
  // monitoring is on. Models that cannot be loaded turn monitoring off with one
  // alert; a camera permission problem becomes an alert offering the settings; other
  // camera errors are logged, and monitoring stays off. A start while one is under
  // way changes nothing.
  void startMonitoring();
  // Stops the pipeline and this holder's camera, drops a start under way, and closes
  // the blocking window and any advice on the camera's framing.
  void stopMonitoring();
  bool isMonitoring() const { return isMonitoring_; }
  bool isStarting() const { return starting_; }
  // The calibration the user runs from the posture pane, over this monitoring's pipeline.
  IPostureCalibration& calibration() { return calibrationSession_; }

 signals:
  void postureScored(float slouchingScore, float headForwardScore, float postureScore);

 private:
  void didPredictPosture(float slouchingScore, float headForwardScore, float postureScore) override;
  void didFail(const std::string& reason) override;
  void didCalibrate(const vision::PostureCalibration& calibration) override;
  void didChangeFraming(vision::PostureFraming framing) override;
  void didProgressCalibration(const vision::PostureCalibrationProgress& progress) override;
  void didWantFrames(bool fast) override;
  void didFinishCalibration(const vision::PostureCalibrationOutcome& outcome) override;
  QCoro::Task<> load(std::uint64_t start);
  void begin(std::shared_ptr<vision::IPostureChain> chain);
  void cameraFailed(std::exception_ptr error);
  // Shows the advice in the pane and, the first time in this run, in a notification.
  void tell(const QString& advice);

  Dependencies deps_;
  PostureCalibrationSession calibrationSession_;
  std::shared_ptr<vision::IPostureChain> videoProcessingChain_;
  std::unique_ptr<PostureCameraSampler> sampler_;
  vision::PostureFraming framing_ = vision::PostureFraming::fine;
  bool cameraBusy_ = false;
  QSet<QString> toldThisRun_;
  bool isMonitoring_ = false;
  bool starting_ = false;
  // Counts starts and stops: a load finishing for an older one is dropped.
  std::uint64_t start_ = 0;
};

}  // namespace norv::posture
