#pragma once

#include <vector>

#include "core/utils/Observers.h"
#include "vision/ExercisePrediction.h"
#include "vision/FramePublisher.h"
#include "vision/Pose.h"

namespace norv::vision {

class IExerciseChain;

// Listeners are called off the GUI thread (the chain's own workers, one call at a time, in the
// frames' order); one that changes what the GUI shows moves there itself.
class VideoProcessingChainDelegate {
 public:
  virtual ~VideoProcessingChainDelegate() = default;
  // The activity of the last seconds, once a second.
  virtual void didPredict(IExerciseChain& chain, const ActionPrediction& prediction) = 0;
  // One repetition of the exercise the activity was named.
  virtual void didCountRepetition(IExerciseChain&, WorkoutExercise) {}
  virtual void didDetectPoses(IExerciseChain& chain, const std::vector<Pose>& poses, const VideoFrame& frame) = 0;
  virtual void didDetectFace(IExerciseChain& chain, bool hasFace, const VideoFrame& frame) = 0;
};

// What a user of the exercise pipeline drives (the break overlay model; tests fake it).
class IExerciseChain {
 public:
  virtual ~IExerciseChain() = default;
  // Tells `listener` what the chain finds until the subscription is reset; the listener must
  // outlive it.
  [[nodiscard]] virtual core::Subscription addListener(VideoProcessingChainDelegate& listener) = 0;
  virtual void setUpstreamFramePublisher(FramePublisher* publisher) = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  // False once stopped, also after a failing prediction ended the run.
  virtual bool isRunning() const = 0;
};

}  // namespace norv::vision
