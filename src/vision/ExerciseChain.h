#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vision/ChainListeners.h"
#include "vision/ExerciseClassifier.h"
#include "vision/ExerciseTracker.h"
#include "vision/FaceDetector.h"
#include "vision/FrameLanes.h"
#include "vision/FramePublisher.h"
#include "vision/IExerciseChain.h"
#include "vision/KeypointModel.h"
#include "vision/Pose.h"

namespace norv::vision {

// Every frame: bodies from the keypoint model and whether a face is there (the Haar cascade, at most
// every half second), told to the listeners; the largest body's keypoints go to the exercise tracker, which has the
// classifier name the activity over the last six seconds once a second and counts the
// repetitions of the exercise it names. A failing prediction is logged and ends the run.
//
// One inference takes longer than a camera's frame and leaves most of OpenCV's pool idle, so
// frames from the capture worker are scored by up to `lanes` keypoint models side by side, and
// told in their order on the lanes' threads. The first model loads with the chain; the others
// load on their lanes meanwhile, and a lane takes frames once its model is ready.
class VideoProcessingChain final : public IExerciseChain {
 public:
  // Seconds on a steady clock; the frames carry no time of their own.
  using Clock = std::function<double()>;
  static constexpr double kFaceInterval = 0.5;
  static double steadySeconds();
  // Two lanes where there are two cores: a third gave a quarter more frames for 65 MiB more.
  static std::size_t defaultLanes();

  // Throws ModelLoadError when the keypoint model or the face cascade cannot be loaded.
  VideoProcessingChain(std::shared_ptr<IExerciseClassifier> classifier, const std::filesystem::path& keypointModel,
                       const std::filesystem::path& faceCascade = FaceDetector::defaultCascade(),
                       Clock clock = steadySeconds, std::size_t lanes = defaultLanes());
  ~VideoProcessingChain() override { stop(); }
  VideoProcessingChain(const VideoProcessingChain&) = delete;
  VideoProcessingChain& operator=(const VideoProcessingChain&) = delete;

  core::Subscription addListener(VideoProcessingChainDelegate& listener) override { return listeners_.add(listener); }
  void setUpstreamFramePublisher(FramePublisher* publisher) override { upstream_ = publisher; }
  int predictionWindowSize() const { return predictionWindowSize_; }

  // Starts a run with no poses and no repetitions (replacing a running one); nothing without a
  // publisher.
  void start() override;
  // Ends the run; the frames under way finish first, none is processed after. Never from a listener.
  void stop() override;
  bool isRunning() const override { return running_; }
  // Waits until every frame handed on by the camera has been told.
  void drain() { lanes_.drain(); }

  static const Pose* selectLargestPose(const std::vector<Pose>& poses);

 private:
  struct Scored {
    std::vector<BodyObservation> bodies;
    std::optional<bool> hasFace;  // when it was looked for
  };
  void handOn(const VideoFrame& frame);
  bool isFaceDue(double now);
  Scored score(const cv::Mat& image, KeypointModel& model, bool lookForFace);
  void tell(const VideoFrame& frame, const cv::Mat& image, double now, const Scored& scored);

  std::shared_ptr<IExerciseClassifier> classifier_;
  const std::filesystem::path keypointModelFile_;
  std::vector<std::unique_ptr<KeypointModel>> keypointModels_;  // one a lane
  std::mutex faceMutex_;
  FaceDetector faceDetector_;
  const int predictionWindowSize_;
  Clock clock_;
  ChainListeners<VideoProcessingChainDelegate> listeners_;
  FramePublisher* upstream_ = nullptr;
  FrameSubscription subscription_;
  std::atomic<bool> running_ = false;
  std::atomic<bool> failed_ = false;
  // Told in order, one frame at a time.
  std::optional<ExerciseTracker> tracker_;
  bool hasFace_ = false;
  // On the capture worker.
  std::optional<double> lastFaceAt_;
  FrameLanes lanes_;  // last: its threads use the members above
};

// Chains over the app's one exercise classifier and the keypoint model of the folders; a
// factory's chain is null when the models cannot be used. Called on a worker thread.
std::function<std::unique_ptr<IExerciseChain>()> exerciseChains(ExerciseClassifierStore& classifiers,
                                                                ModelFolders modelsFolder);

}  // namespace norv::vision
