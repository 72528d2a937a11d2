#pragma once

#include "posture/IPostureCalibration.h"
#include "posture/PostureCalibrationStore.h"
#include "vision/IPostureChain.h"

namespace norv::posture {

// The calibration the user runs, over the running posture pipeline: it asks the pipeline for
// the steady stretch, takes a calibration that looks upright at once, and holds one that does
// not until the user keeps it. A taken calibration is stored and used from the next frame. GUI
// thread.
class PostureCalibrationSession final : public IPostureCalibration {
  Q_OBJECT
 public:
  // `store` may be null (nothing kept between runs); `frames` the camera's.
  PostureCalibrationSession(PostureCalibrationStore* store, vision::FramePublisher& frames, QObject* parent = nullptr);

  // The pipeline that runs now, or none: a calibration under way ends as unavailable.
  void attach(vision::IPostureChain* chain);
  // What the pipeline tells of a calibration asked for.
  void progressed(const vision::PostureCalibrationProgress& progress);
  void finished(const vision::PostureCalibrationOutcome& outcome);

  Step calibrationStep() const override { return step_; }
  vision::PostureCalibrationProgress calibrationProgress() const override { return progress_; }
  vision::PostureCalibrationDoubt calibrationDoubt() const override { return outcome_.doubt; }
  vision::PostureCalibrationHold calibrationFailure() const override { return outcome_.failure; }
  vision::FramePublisher* cameraFrames() override { return &frames_; }
  void startCalibration() override;
  void cancelCalibration() override;
  void keepCalibration() override;

 private:
  void take(const vision::PostureCalibration& calibration);
  void moveTo(Step step);

  PostureCalibrationStore* store_;
  vision::FramePublisher& frames_;
  vision::IPostureChain* chain_ = nullptr;
  Step step_ = Step::idle;
  vision::PostureCalibrationProgress progress_;
  vision::PostureCalibrationOutcome outcome_;
};

}  // namespace norv::posture
