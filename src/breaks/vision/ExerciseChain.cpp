/*
 * Runs each camera frame through a keypoint model and a face detector, tells the delegates about
 * the face and the poses it found, and feeds the largest pose's keypoints into a sliding window.
 * Once the window is full, the classifier turns it into an action prediction, which the delegates
 * also receive. start() subscribes to the upstream frames and stop() cancels that subscription.
 * exerciseChains returns a factory that builds a chain whenever the store has a classifier and the
 * keypoint model loads.
 */
#include "breaks/vision/ExerciseChain.h"

#include "breaks/vision/MatFrames.h"
#include "core/logging/Logging.h"

namespace norv::breaks {

VideoProcessingChain::VideoProcessingChain(std::shared_ptr<IExerciseClassifier> classifier,
                                           const std::filesystem::path& keypointModel,
                                           const std::filesystem::path& faceCascade)
    : classifier_(std::move(classifier)),
      keypointModel_(keypointModel),
      faceDetector_(faceCascade),
      predictionWindowSize_(classifier_->windowSize()) {}

// Stops first so a second start never leaves two subscriptions, and empties the window so no
// frames from an earlier run mix into the first prediction; without an upstream the chain stays
// stopped.
void VideoProcessingChain::start() {
  stop();
  if (!upstream_) return;
  window_.clear();
  subscription_ = upstream_->subscribe([this](const VideoFrame& frame) { processFrame(frame); });
}

void VideoProcessingChain::stop() { subscription_.cancel(); }

// Delegates are called while delegatesMutex_ is held, so the delegate list cannot change during a
// call.
template <typename Call>
void VideoProcessingChain::tellListeners(Call&& call) {
  std::lock_guard lock(delegatesMutex_);
  delegates_.invoke(call);
}

void VideoProcessingChain::processFrame(const VideoFrame& frame) {
  const cv::Mat image = matOf(frame);
  if (image.empty()) return;
  std::vector<BodyObservation> bodies;
  try {
    // bodies holds at most one observation, because the keypoint model reads a single pose per
    // frame.
    bodies.push_back(bodyFromKeypoints(keypointModel_.predict(image)));
  } catch (const PredictionError& error) {
    // A frame the detector cannot read counts as one without a body.
    qCDebug(lcNorvExercise, "No body read from a frame: %s", error.what());
  }
  const bool hasFace = isFacePresent(faceDetector_.detect(image));
  tellListeners([&](VideoProcessingChainDelegate& d) { d.didDetectFace(*this, hasFace, frame); });

  const auto poses = Pose::posesFromObservations(bodies);
  tellListeners([&](VideoProcessingChainDelegate& d) { d.didDetectPoses(*this, poses, frame); });

  const Pose* largest = selectLargestPose(poses);
  // A frame without a pose still takes a place in the window, as an empty element, so the window
  // covers a fixed span of frames.
  accumulateWindow(window_, largest ? largest->multiArray : std::nullopt, predictionWindowSize_);
  // Predicts only when the window is exactly full; accumulateWindow's stride decides how often
  // that happens.
  if (static_cast<int>(window_.size()) != predictionWindowSize_) return;

  ActionPrediction prediction;
  try {
    prediction = predictFromWindow(window_);
  } catch (const PredictionError& error) {
    qCCritical(lcNorvExercise, "%s", error.what());
    subscription_.cancel();  // the chain stays off until it is started again
    return;
  }
  tellListeners([&](VideoProcessingChainDelegate& d) { d.didPredict(*this, prediction); });
}

const Pose* VideoProcessingChain::selectLargestPose(const std::vector<Pose>& poses) {
  const Pose* largest = nullptr;
  for (const auto& pose : poses)
    if (!largest || pose.area > largest->area) largest = &pose;  // the first of equals stays
  return largest;
}

// When the window is full, up to kWindowStride of the oldest elements are dropped before the new
// one is added. For example, with size 4 and stride 2, a full window of 4 drops to 2 and takes the
// new element to reach 3, and the next frame fills it to 4 again, so a prediction comes every 2
// frames. A stride at or above the size empties the window.
void VideoProcessingChain::accumulateWindow(Window& window, std::optional<KeypointArray> element, int windowSize) {
  if (static_cast<int>(window.size()) == windowSize)
    window.erase(window.begin(), window.begin() + std::min<std::ptrdiff_t>(kWindowStride, window.size()));
  window.push_back(std::move(element));
}

ActionPrediction VideoProcessingChain::predictFromWindow(const Window& window) {
  const int size = static_cast<int>(window.size());
  int validPoses = 0;
  // The tensor is frames × 3 × joints, filled row by row; a frame without a pose is filled with
  // the empty keypoints.
  cv::Mat poses(std::vector<int>{size, 3, kKeypointArrayJoints}, CV_32F);
  const std::size_t frameValues = 3 * kKeypointArrayJoints;
  for (int t = 0; t < size; ++t) {
    const auto& element = window[static_cast<std::size_t>(t)];
    if (element) ++validPoses;
    const KeypointArray& source = element ? *element : Pose::emptyKeypoints();
    std::copy(source.begin(), source.end(), poses.ptr<float>() + t * frameValues);
  }
  // At least 60% of the frames need a pose, in integer arithmetic: a window of 30 needs 18.
  if (validPoses < size * 60 / 100) return ActionPrediction::noPerson();
  return classifier_->classifyWindow(poses);
}

std::function<std::unique_ptr<IExerciseChain>()> exerciseChains(ExerciseClassifierStore& classifiers,
                                                                ModelFolders modelsFolder) {
  // Captures the store by reference, so the store must outlive the returned factory; nullptr means
  // no chain for this break.
  return [&classifiers, modelsFolder]() -> std::unique_ptr<IExerciseChain> {
    auto classifier = classifiers.classifier();  // its problems are told once, by the store
    if (!classifier) return nullptr;
    try {
      return std::make_unique<VideoProcessingChain>(classifier, modelFile(modelsFolder, kKeypointModelName));
    } catch (const ModelLoadError& error) {
      qCCritical(lcNorvExercise, "No exercise chain for the break: %s", error.what());
      return nullptr;
    }
  };
}

}  // namespace norv::breaks
