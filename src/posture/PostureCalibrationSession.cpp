/*
 * Drives one calibration through its steps, using the attached posture chain to measure and the
 * optional store to keep the result. startCalibration asks the chain to measure. The chain's
 * progressed and finished reports are heeded only while measuring, so a report arriving after a
 * cancel is dropped. Each step change goes through moveTo, which emits calibrationChanged even
 * when the step is unchanged.
 */
#include "posture/PostureCalibrationSession.h"

#include "core/logging/Logging.h"

namespace norv::posture {

PostureCalibrationSession::PostureCalibrationSession(PostureCalibrationStore* store, vision::FramePublisher& frames,
                                                     QObject* parent)
    : IPostureCalibration(parent), store_(store), frames_(frames) {}

void PostureCalibrationSession::attach(vision::IPostureChain* chain) {
  chain_ = chain;
  // Without a chain, no finished report can come, so measuring ends; other steps stay as they are.
  if (!chain_ && step_ == Step::measuring) moveTo(Step::unavailable);
}

void PostureCalibrationSession::startCalibration() {
  // Cleared before the chain check, so the unavailable step shows no doubt or failure left from an
  // earlier run.
  outcome_ = {};
  progress_ = {};
  if (!chain_) return moveTo(Step::unavailable);
  chain_->startCalibration();
  moveTo(Step::measuring);
}

void PostureCalibrationSession::cancelCalibration() {
  // Only a measuring chain has something to cancel; a questioned outcome is dropped just by
  // clearing outcome_.
  if (step_ == Step::measuring && chain_) chain_->cancelCalibration();
  outcome_ = {};
  moveTo(Step::idle);
}

void PostureCalibrationSession::keepCalibration() {
  if (step_ != Step::questioned) return;
  qCInfo(lcNorvPosture, "The user kept a posture calibration that did not look upright");
  take(outcome_.calibration);
}

void PostureCalibrationSession::progressed(const vision::PostureCalibrationProgress& progress) {
  // Equal progress is not re-emitted, so unchanged frames do not redraw the pane.
  if (step_ != Step::measuring || progress == progress_) return;
  progress_ = progress;
  emit calibrationChanged();
}

void PostureCalibrationSession::finished(const vision::PostureCalibrationOutcome& outcome) {
  if (step_ != Step::measuring) return;  // cancelled meanwhile
  outcome_ = outcome;
  progress_ = {1, vision::PostureCalibrationHold::none};
  // Failure is checked before doubt, so an outcome carrying both ends as failed.
  if (outcome.failure != vision::PostureCalibrationHold::none) return moveTo(Step::failed);
  if (outcome.doubt != vision::PostureCalibrationDoubt::none) return moveTo(Step::questioned);
  take(outcome.calibration);
}

void PostureCalibrationSession::take(const vision::PostureCalibration& calibration) {
  // Saved even without a chain, and applied to the chain even without a store.
  if (store_) store_->save(calibration);
  if (chain_) chain_->setCalibration(calibration);
  moveTo(Step::done);
}

void PostureCalibrationSession::moveTo(Step step) {
  step_ = step;
  emit calibrationChanged();
}

}  // namespace norv::posture
