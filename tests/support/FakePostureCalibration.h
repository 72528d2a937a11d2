#pragma once

#include "posture/IPostureCalibration.h"

namespace norv::test {

// A calibration as the posture pipeline runs it, its steps set by the test.
struct FakePostureCalibration : breaks::IPostureCalibration {
  Step step = Step::idle;
  breaks::PostureCalibrationProgress progress;
  breaks::PostureCalibrationOutcome outcome;
  int starts = 0, kept = 0;
  Step calibrationStep() const override { return step; }
  breaks::PostureCalibrationProgress calibrationProgress() const override { return progress; }
  breaks::PostureCalibrationDoubt calibrationDoubt() const override { return outcome.doubt; }
  breaks::PostureCalibrationHold calibrationFailure() const override { return outcome.failure; }
  breaks::FramePublisher* cameraFrames() override { return frames; }
  breaks::FramePublisher* frames = nullptr;
  void startCalibration() override {
    ++starts;
    set(Step::measuring);
  }
  void cancelCalibration() override { set(Step::idle); }
  void keepCalibration() override {
    ++kept;
    set(Step::done);
  }
  void set(Step next) {
    step = next;
    emit calibrationChanged();
  }
};

}  // namespace norv::test
