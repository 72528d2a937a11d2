#pragma once

#include <chrono>
#include <string>

#include "vision/FramePublisher.h"
#include "vision/PostureCalibration.h"

namespace norv::vision {

// Whether the camera's picture lets posture be scored at all: `cameraMoved`, the user has been
// seen at another size or place than calibrated for a sustained stretch; `notCalibrated`, no
// upright pose could be taken in the calibration's frames; `offToOneSide`, the user at the side of
// the picture; `cameraToTheSide`, the head seen turned in every frame with no calibration to hold
// it against (a camera well to one side); `tooDark`, nobody seen in a dark picture.
enum class PostureFraming {
  fine,
  shouldersOutOfView,
  cameraMoved,
  notCalibrated,
  offToOneSide,
  cameraToTheSide,
  tooDark
};

class PostureMonitoringVideoProcessingChainDelegate {
 public:
  virtual ~PostureMonitoringVideoProcessingChainDelegate() = default;
  virtual void didPredictPosture(float slouchingScore, float headForwardScore, float postureScore) = 0;
  // A frame failed (a prediction error): the chain has stopped taking frames.
  virtual void didFail(const std::string& reason) = 0;
  // The steady frames of a view set the user's upright pose; keep it for the next run.
  virtual void didCalibrate(const PostureCalibration&) {}
  // The user is there but the picture keeps posture from being scored, or lets it again.
  virtual void didChangeFraming(PostureFraming) {}
  // Frames are wanted faster (four a second, for a calibration) or at the usual rate again.
  virtual void didWantFrames(bool /*fast*/) {}
  // A calibration the user asked for: after each of its frames, then once at its end (the
  // calibration is the delegate's to take: the one in use stays until setCalibration).
  virtual void didProgressCalibration(const PostureCalibrationProgress&) {}
  virtual void didFinishCalibration(const PostureCalibrationOutcome&) {}
};

// What posture monitoring drives: frames in, posture scores out on the thread that built
// the chain. Its owner says when a frame is taken (one every kFrameInterval, kCalibrationInterval
// while the chain wants frames fast), so the camera need only run for the frames taken.
class IPostureChain {
 public:
  static constexpr std::chrono::seconds kFrameInterval{5};
  static constexpr std::chrono::milliseconds kCalibrationInterval{250};

  virtual ~IPostureChain() = default;
  // Not owned; cleared by stopProcessing.
  virtual void setDelegate(PostureMonitoringVideoProcessingChainDelegate* delegate) = 0;
  virtual void setUpstreamFramePublisher(FramePublisher* publisher) = 0;
  // Subscribes to the upstream publisher (replacing an earlier run) and starts taking frames.
  virtual void startProcessing() = 0;
  // Ends the subscription, waits for a frame under way, clears the delegate.
  virtual void stopProcessing() = 0;
  virtual bool isProcessing() const = 0;
  // Hands the newest frame offered since the last one taken to the worker; false when none came.
  virtual bool takeFrame() = 0;
  // The upright pose kept from an earlier run; used from the next scored frame.
  virtual void setCalibration(const PostureCalibration& calibration) = 0;
  // The user sits up to calibrate: frames are taken faster and go to a new calibration, scoring
  // nothing, until it ends or is cancelled.
  virtual void startCalibration() = 0;
  virtual void cancelCalibration() = 0;
};

}  // namespace norv::vision
