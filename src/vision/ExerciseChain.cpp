#include "vision/ExerciseChain.h"

#include <chrono>
#include <utility>

#include "core/logging/Logging.h"
#include "vision/MatFrames.h"

namespace norv::vision {

VideoProcessingChain::VideoProcessingChain(std::shared_ptr<IExerciseClassifier> classifier,
                                           const std::filesystem::path& keypointModel,
                                           const std::filesystem::path& faceCascade, Clock clock)
    : classifier_(std::move(classifier)),
      keypointModel_(keypointModel),
      faceDetector_(faceCascade),
      predictionWindowSize_(classifier_->windowSize()),
      clock_(std::move(clock)) {}

double VideoProcessingChain::steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void VideoProcessingChain::start() {
  stop();
  if (!upstream_) return;
  tracker_.emplace(classifier_);
  lastFaceAt_.reset();  // a new run looks at once
  subscription_ = upstream_->subscribe([this](const VideoFrame& frame) { processFrame(frame); });
}

void VideoProcessingChain::stop() { subscription_.cancel(); }

void VideoProcessingChain::processFrame(const VideoFrame& frame) {
  const cv::Mat image = matOf(frame);
  if (image.empty()) return;
  const double now = clock_();
  std::vector<BodyObservation> bodies;
  try {
    bodies.push_back(bodyFromKeypoints(keypointModel_.predict(image)));
  } catch (const PredictionError& error) {
    // A frame the detector cannot read counts as one without a body.
    qCDebug(lcNorvExercise, "No body read from a frame: %s", error.what());
  }
  // Whether a face is there changes slower than the frames come: the cascade, as costly as the
  // keypoint model, looks at most every kFaceInterval, and the frames between tell its answer.
  if (!lastFaceAt_ || now - *lastFaceAt_ >= kFaceInterval || now < *lastFaceAt_) {
    hasFace_ = isFacePresent(faceDetector_.detect(image));
    lastFaceAt_ = now;
  }
  const bool hasFace = hasFace_;
  listeners_.tell([&](VideoProcessingChainDelegate& d) { d.didDetectFace(*this, hasFace, frame); });

  const auto poses = Pose::posesFromObservations(bodies);
  listeners_.tell([&](VideoProcessingChainDelegate& d) { d.didDetectPoses(*this, poses, frame); });

  const Pose* largest = selectLargestPose(poses);
  if (!tracker_) tracker_.emplace(classifier_);
  ExerciseTracker::Update update;
  try {
    update = tracker_->addFrame(now, largest ? largest->multiArray : std::nullopt,
                                static_cast<double>(image.cols) / image.rows);
  } catch (const PredictionError& error) {
    qCCritical(lcNorvExercise, "%s", error.what());
    subscription_.cancel();  // the chain stays off until it is started again
    return;
  }
  if (update.prediction)
    listeners_.tell([&](VideoProcessingChainDelegate& d) { d.didPredict(*this, *update.prediction); });
  for (const WorkoutExercise exercise : update.repetitions)
    listeners_.tell([&](VideoProcessingChainDelegate& d) { d.didCountRepetition(*this, exercise); });
}

const Pose* VideoProcessingChain::selectLargestPose(const std::vector<Pose>& poses) {
  const Pose* largest = nullptr;
  for (const auto& pose : poses)
    if (!largest || pose.area > largest->area) largest = &pose;  // the first of equals stays
  return largest;
}

std::function<std::unique_ptr<IExerciseChain>()> exerciseChains(ExerciseClassifierStore& classifiers,
                                                                ModelFolders modelsFolder) {
  return [&classifiers, modelsFolder = std::move(modelsFolder)]() -> std::unique_ptr<IExerciseChain> {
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

}  // namespace norv::vision
