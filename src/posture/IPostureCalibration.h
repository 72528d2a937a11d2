#pragma once

#include <QObject>

#include "vision/PostureCalibration.h"

namespace norv::vision {
class FramePublisher;
}  // namespace norv::vision

namespace norv::posture {

// A calibration the user runs from the posture pane: the camera watches them sit up straight for
// a few steady seconds; a pose that does not look upright is theirs to keep or try again. GUI
// thread.
class IPostureCalibration : public QObject {
  Q_OBJECT
 public:
  // `unavailable`: monitoring does not run, so nothing can be measured.
  enum class Step { idle, measuring, questioned, failed, unavailable, done };

  using QObject::QObject;
  ~IPostureCalibration() override = default;

  virtual Step calibrationStep() const = 0;
  // While measuring: how far, and what holds it back.
  virtual vision::PostureCalibrationProgress calibrationProgress() const = 0;
  // Questioned: why the pose may not be upright. Failed: why no calibration was made.
  virtual vision::PostureCalibrationDoubt calibrationDoubt() const = 0;
  virtual vision::PostureCalibrationHold calibrationFailure() const = 0;
  // The camera's frames, for a preview while measuring; none without a camera.
  virtual vision::FramePublisher* cameraFrames() = 0;

  // Starts (or starts over) a calibration; the one in use stays until the new one is taken.
  virtual void startCalibration() = 0;
  // Drops a calibration under way or in question, and leaves the idle step.
  virtual void cancelCalibration() = 0;
  // Takes the calibration in question as the user's upright pose.
  virtual void keepCalibration() = 0;

 signals:
  void calibrationChanged();
};

}  // namespace norv::posture
