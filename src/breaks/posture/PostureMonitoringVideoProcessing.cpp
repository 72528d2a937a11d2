/*
 * Ties the posture pipeline to the camera. startMonitoring builds a fresh chain, makes this object
 * its delegate, feeds it the camera's frames and starts the camera; stopMonitoring tears all of it
 * down again. Results come back through the delegate methods: scores are re-emitted as a signal,
 * and a failure stops monitoring.
 */
#include "breaks/posture/PostureMonitoringVideoProcessing.h"

#include "breaks/camera/CameraErrors.h"
#include "breaks/vision/OnnxModel.h"
#include "breaks/vision/VisionLogging.h"

namespace norv::breaks {

PostureMonitoringVideoProcessing::PostureMonitoringVideoProcessing(Dependencies dependencies)
    : deps_(std::move(dependencies)) {}

PostureMonitoringVideoProcessing::~PostureMonitoringVideoProcessing() {
  if (videoProcessingChain_) videoProcessingChain_->stopProcessing();
  videoProcessingChain_.reset();
}

void PostureMonitoringVideoProcessing::startMonitoring() {
  // The new chain is built before the old one is touched, so a model load failure leaves any
  // running chain as it was.
  std::unique_ptr<PostureMonitoringVideoProcessingChain> chain;
  try {
    chain = std::make_unique<PostureMonitoringVideoProcessingChain>(deps_.modelsFolder, deps_.timers);
  } catch (const ModelLoadError& error) {
    // Without models the app goes on without posture monitoring.
    deps_.problems.reportPostureModels(error.what());
    return;
  }
  // The old chain stops processing before it is replaced and destroyed.
  if (videoProcessingChain_) videoProcessingChain_->stopProcessing();
  videoProcessingChain_ = std::move(chain);
  videoProcessingChain_->setDelegate(this);
  videoProcessingChain_->setUpstreamFramePublisher(&deps_.camera.framePublisher());
  try {
    deps_.camera.start();
  } catch (const CameraClientError& error) {
    // After a camera error the new chain stays installed but does not process, and isMonitoring_
    // stays false.
    deps_.alerts.showConfirmationAlert(
        QString::fromStdString(error.title()), QString::fromStdString(error.message()), shell::AlertStyle::warning,
        QStringLiteral("Go to Settings"),
        [open = deps_.openPostureSettings] {
          if (open) open();
        },
        QStringLiteral("Cancel"), [] {});
    return;
  }
  videoProcessingChain_->startProcessing();
  isMonitoring_ = true;
}

void PostureMonitoringVideoProcessing::stopMonitoring() {
  if (videoProcessingChain_) videoProcessingChain_->stopProcessing();
  videoProcessingChain_.reset();
  deps_.camera.stop();
  isMonitoring_ = false;
  // Closing the window here means strict mode leaves nothing over the screen once monitoring ends.
  deps_.postureAlerts.closeBlockingWindow();
}

void PostureMonitoringVideoProcessing::didPredictPosture(float slouchingScore, float headForwardScore,
                                                         float postureScore) {
  emit postureScored(slouchingScore, headForwardScore, postureScore);
}

void PostureMonitoringVideoProcessing::didFail(const std::string& reason) {
  // A dead pipeline must not keep the camera on nor a window over the screen.
  qCCritical(lcNorvPosture, "Posture monitoring stopped: %s", reason.c_str());
  stopMonitoring();
}

}  // namespace norv::breaks
