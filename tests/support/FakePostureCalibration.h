/*
 * A posture calibration whose step the test sets directly or through start, cancel and keep, all
 * of which go through set() so calibrationChanged is emitted. The starts and kept counters let a
 * test check those calls, while progress, doubt and failure come back as stored.
 */
#pragma once

#include "posture/IPostureCalibration.h"

namespace norv::test {

// A calibration as the posture pipeline runs it, its steps set by the test.
struct FakePostureCalibration : posture::IPostureCalibration {
  Step step = Step::idle;
  vision::PostureCalibrationProgress progress;
  vision::PostureCalibrationOutcome outcome;
  int starts = 0, kept = 0;
  Step calibrationStep() const override { return step; }
  vision::PostureCalibrationProgress calibrationProgress() const override { return progress; }
  vision::PostureCalibrationDoubt calibrationDoubt() const override { return outcome.doubt; }
  vision::PostureCalibrationHold calibrationFailure() const override { return outcome.failure; }
  vision::FramePublisher* cameraFrames() override { return frames; }
  // Null until the test hands in a publisher.
  vision::FramePublisher* frames = nullptr;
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
