#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vision/ChainListeners.h"
#include "vision/ExerciseClassifier.h"
#include "vision/ExerciseTracker.h"
#include "vision/FaceDetector.h"
#include "vision/FramePublisher.h"
#include "vision/IExerciseChain.h"
#include "vision/KeypointModel.h"
#include "vision/Pose.h"

namespace norv::vision {

// Every frame: bodies from the keypoint model and whether a face is there (the Haar cascade, at most
// every half second), told to the listeners; the largest body's keypoints go to the exercise tracker, which has the
// classifier name the activity over the last six seconds once a second and counts the
// repetitions of the exercise it names. A failing prediction is logged and ends the run.
class VideoProcessingChain final : public IExerciseChain {
 public:
  // Seconds on a steady clock; the frames carry no time of their own.
  using Clock = std::function<double()>;
  static constexpr double kFaceInterval = 0.5;
  static double steadySeconds();

  // Throws ModelLoadError when the keypoint model or the face cascade cannot be loaded.
  VideoProcessingChain(std::shared_ptr<IExerciseClassifier> classifier, const std::filesystem::path& keypointModel,
                       const std::filesystem::path& faceCascade = FaceDetector::defaultCascade(),
                       Clock clock = steadySeconds);
  ~VideoProcessingChain() override { stop(); }
  VideoProcessingChain(const VideoProcessingChain&) = delete;
  VideoProcessingChain& operator=(const VideoProcessingChain&) = delete;

  core::Subscription addListener(VideoProcessingChainDelegate& listener) override { return listeners_.add(listener); }
  void setUpstreamFramePublisher(FramePublisher* publisher) override { upstream_ = publisher; }
  int predictionWindowSize() const { return predictionWindowSize_; }

  // Starts a run with no poses and no repetitions (replacing a running one); nothing without a
  // publisher.
  void start() override;
  // Ends the run; a frame under way finishes first, none is processed after.
  void stop() override;
  bool isRunning() const override { return subscription_.isActive(); }

  // One frame through the whole chain, on the calling thread.
  void processFrame(const VideoFrame& frame);

  static const Pose* selectLargestPose(const std::vector<Pose>& poses);

 private:
  std::shared_ptr<IExerciseClassifier> classifier_;
  KeypointModel keypointModel_;
  FaceDetector faceDetector_;
  const int predictionWindowSize_;
  Clock clock_;
  ChainListeners<VideoProcessingChainDelegate> listeners_;
  FramePublisher* upstream_ = nullptr;
  FrameSubscription subscription_;
  std::optional<ExerciseTracker> tracker_;
  std::optional<double> lastFaceAt_;
  bool hasFace_ = false;
};

// Chains over the app's one exercise classifier and the keypoint model of the folders; a
// factory's chain is null when the models cannot be used. Called on a worker thread.
std::function<std::unique_ptr<IExerciseChain>()> exerciseChains(ExerciseClassifierStore& classifiers,
                                                                ModelFolders modelsFolder);

}  // namespace norv::vision
