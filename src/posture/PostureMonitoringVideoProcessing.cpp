#include "posture/PostureMonitoringVideoProcessing.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QPointer>

#include "core/logging/Logging.h"
#include "core/utils/OffThread.h"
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

QString PostureMonitoringVideoProcessing::cameraBusyAdvice() {
  return tr("Posture paused while another app uses the camera.");
}

QString PostureMonitoringVideoProcessing::adviceFor(vision::PostureFraming framing) {
  switch (framing) {
    case vision::PostureFraming::shouldersOutOfView:
      return shouldersOutOfViewAdvice();
    case vision::PostureFraming::cameraMoved:
      return cameraMovedAdvice();
    case vision::PostureFraming::notCalibrated:
      return tr("Norv couldn't measure your upright pose. Sit up straight facing the screen, then choose Recalibrate.");
    case vision::PostureFraming::offToOneSide:
      return tr("You're at the edge of the camera's picture. Sit in front of the camera.");
    case vision::PostureFraming::cameraToTheSide:
      return tr(
          "The camera sees you at an angle. Put it in front of you or fully to one side, then choose "
          "Recalibrate.");
    case vision::PostureFraming::tooDark:
      return tr("It's too dark for the camera to see you. Turn on a light.");
    case vision::PostureFraming::fine:
      break;
  }
  return {};
}

PostureMonitoringVideoProcessing::PostureMonitoringVideoProcessing(Dependencies dependencies)
    : deps_(std::move(dependencies)), calibrationSession_(deps_.calibration, deps_.camera.framePublisher()) {
  if (!deps_.loadChain)
    deps_.loadChain = [](const vision::ModelFolders&) -> std::unique_ptr<vision::IPostureChain> {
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
  auto loading = core::runOffThread([load = deps_.loadChain, folder = deps_.modelsFolder] {
    try {
      return LoadedChain{std::shared_ptr(load(folder)), {}};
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
  videoProcessingChain_->startProcessing();
  isMonitoring_ = true;
  framing_ = vision::PostureFraming::fine;
  cameraBusy_ = false;
  toldThisRun_.clear();
  calibrationSession_.attach(videoProcessingChain_.get());
  deps_.problems.postureAvailable();
  QPointer<PostureMonitoringVideoProcessing> self(this);
  sampler_ = std::make_unique<PostureCameraSampler>(
      PostureCameraSampler::Dependencies{deps_.camera, deps_.timers, deps_.captureInUse,
                                         [chain = videoProcessingChain_.get()] { return chain->takeFrame(); },
                                         [this](std::exception_ptr error) { cameraFailed(error); },
                                         [this](bool busy) {
                                           cameraBusy_ = busy;
                                           if (busy) return tell(cameraBusyAdvice());
                                           deps_.problems.postureFraming(adviceFor(framing_));
                                         }});
  sampler_->start();
}

void PostureMonitoringVideoProcessing::cameraFailed(std::exception_ptr failure) {
  // The camera's failure ends the run: the pipeline must not wait for frames that never come.
  stopMonitoring();
  try {
    std::rethrow_exception(failure);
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
  }
}

void PostureMonitoringVideoProcessing::tell(const QString& advice) {
  deps_.problems.postureFraming(advice);
  if (advice.isEmpty() || toldThisRun_.contains(advice)) return;
  toldThisRun_.insert(advice);
  deps_.postureAlerts.notify(advice);
}

void PostureMonitoringVideoProcessing::didWantFrames(bool fast) {
  if (sampler_) sampler_->setFast(fast);
}

void PostureMonitoringVideoProcessing::stopMonitoring() {
  ++start_;
  starting_ = false;
  calibrationSession_.attach(nullptr);
  // The camera first: it is closed between samples, and closed for good now.
  if (sampler_) sampler_->stop();
  sampler_.reset();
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
  framing_ = framing;
  if (framing == vision::PostureFraming::cameraMoved)
    qCInfo(lcNorvPosture, "The user is framed unlike the calibration: posture is not scored until recalibrated");
  if (cameraBusy_) return;  // said while another app has the camera
  // Whatever keeps the frames from being scored: the pane says what to do, and so does one
  // notification a run, so that monitoring that scores nothing is never silent.
  tell(adviceFor(framing));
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
