#include "posture/PostureMonitoringVideoProcessing.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "core/logging/Logging.h"
#include "vision/ModelFolders.h"
#include "vision/camera/CameraErrors.h"

namespace norv::posture {

namespace {

// What a load on the worker hands back: a pipeline, or why there is none.
struct LoadedChain {
  std::shared_ptr<vision::IPostureChain> chain;
  std::string error;
};

}  // namespace

QString PostureMonitoringVideoProcessing::shouldersOutOfViewAdvice() {
  return tr("Tilt the screen towards you or sit further back: your shoulders are out of the camera's view.");
}

QString PostureMonitoringVideoProcessing::cameraMovedAdvice() {
  return tr("The camera seems to have moved since you calibrated. Sit up straight, then choose Recalibrate.");
}

PostureMonitoringVideoProcessing::PostureMonitoringVideoProcessing(Dependencies dependencies)
    : deps_(std::move(dependencies)), calibrationSession_(deps_.calibration, deps_.camera.framePublisher()) {
  if (!deps_.loadChain)
    deps_.loadChain = [](const vision::ModelFolders&, core::ITimerFactory&) -> std::unique_ptr<vision::IPostureChain> {
      throw vision::ModelLoadError("No posture pipeline was given.");
    };
}

PostureMonitoringVideoProcessing::~PostureMonitoringVideoProcessing() {
  if (videoProcessingChain_) videoProcessingChain_->stopProcessing();
  videoProcessingChain_.reset();
}

void PostureMonitoringVideoProcessing::startMonitoring() {
  if (starting_) return;
  starting_ = true;
  load(++start_);
}

QCoro::Task<> PostureMonitoringVideoProcessing::load(std::uint64_t start) {
  QPointer<PostureMonitoringVideoProcessing> self(this);
  // Kept in a variable: GCC 12 mishandles a temporary awaited in place.
  auto loading = QtConcurrent::run([load = deps_.loadChain, folder = deps_.modelsFolder, timers = &deps_.timers] {
    try {
      return LoadedChain{std::shared_ptr(load(folder, *timers)), {}};
    } catch (const std::exception& error) {
      return LoadedChain{nullptr, error.what()};
    }
  });
  const LoadedChain loaded = co_await loading;
  // Stopped (or gone) while the models loaded: the pipeline is not wanted any more.
  if (!self || start != start_) co_return;
  starting_ = false;
  if (!loaded.chain) {
    // Without models the app goes on without posture monitoring.
    deps_.problems.reportPostureModels(loaded.error);
    co_return;
  }
  begin(loaded.chain);
}

void PostureMonitoringVideoProcessing::begin(std::shared_ptr<vision::IPostureChain> chain) {
  if (videoProcessingChain_) videoProcessingChain_->stopProcessing();
  videoProcessingChain_ = std::move(chain);
  videoProcessingChain_->setDelegate(this);
  videoProcessingChain_->setUpstreamFramePublisher(&deps_.camera.framePublisher());
  if (deps_.calibration)
    if (const auto kept = deps_.calibration->load()) videoProcessingChain_->setCalibration(*kept);
  try {
    deps_.camera.start();
  } catch (const vision::CameraClientError& error) {
    deps_.problems.postureUnavailable(tr("Norv can't use the camera."));
    deps_.alerts.showConfirmationAlert(
        QCoreApplication::translate("norv::vision::CameraClientError", error.title().c_str()),
        QCoreApplication::translate("norv::vision::CameraClientError", error.message().c_str()),
        shell::AlertStyle::warning, tr("Go to Settings"),
        [settingsWindow = &deps_.settingsWindow] { settingsWindow->showPostureMonitoringSettings(); }, tr("Cancel"),
        [] {});
    return;
  } catch (const std::exception& error) {
    // No camera to watch: monitoring stays off until the next start.
    qCWarning(lcNorvPosture, "Posture monitoring could not start the camera: %s", error.what());
    deps_.problems.postureUnavailable(tr("No camera could be started."));
    return;
  }
  videoProcessingChain_->startProcessing();
  isMonitoring_ = true;
  calibrationSession_.attach(videoProcessingChain_.get());
  deps_.problems.postureAvailable();
}

void PostureMonitoringVideoProcessing::stopMonitoring() {
  ++start_;
  starting_ = false;
  calibrationSession_.attach(nullptr);
  if (videoProcessingChain_) {
    videoProcessingChain_->stopProcessing();
    videoProcessingChain_.reset();
    // The model's memory, freed in the arenas of the threads that loaded and ran it, would
    // otherwise stay resident (about 70 MiB) until the next run reused it.
    malloc_trim(0);
  }
  deps_.camera.stop();
  isMonitoring_ = false;
  deps_.postureAlerts.closeBlockingWindow();
  deps_.problems.postureFraming(QString());
}

void PostureMonitoringVideoProcessing::didPredictPosture(float slouchingScore, float headForwardScore,
                                                         float postureScore) {
  emit postureScored(slouchingScore, headForwardScore, postureScore);
}

void PostureMonitoringVideoProcessing::didCalibrate(const vision::PostureCalibration& calibration) {
  if (deps_.calibration) deps_.calibration->save(calibration);
}

void PostureMonitoringVideoProcessing::didChangeFraming(vision::PostureFraming framing) {
  switch (framing) {
    case vision::PostureFraming::shouldersOutOfView:
      // Shoulders below the picture: the camera looks too high or the user sits too close.
      return deps_.problems.postureFraming(shouldersOutOfViewAdvice());
    case vision::PostureFraming::cameraMoved:
      // Scores against the old framing would be the camera's: a line in the pane, nothing louder.
      qCInfo(lcNorvPosture, "The user is framed unlike the calibration: posture is not scored until recalibrated");
      return deps_.problems.postureFraming(cameraMovedAdvice());
    case vision::PostureFraming::fine:
      return deps_.problems.postureFraming(QString());
  }
}

void PostureMonitoringVideoProcessing::didProgressCalibration(const vision::PostureCalibrationProgress& progress) {
  calibrationSession_.progressed(progress);
}

void PostureMonitoringVideoProcessing::didFinishCalibration(const vision::PostureCalibrationOutcome& outcome) {
  calibrationSession_.finished(outcome);
}

void PostureMonitoringVideoProcessing::didFail(const std::string& reason) {
  // A dead pipeline must not keep the camera on nor a window over the screen.
  qCCritical(lcNorvPosture, "Posture monitoring stopped: %s", reason.c_str());
  stopMonitoring();
}

}  // namespace norv::posture
