#include "vision/ExerciseChain.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "core/logging/Logging.h"
#include "vision/MatFrames.h"

namespace norv::vision {

namespace {

// Sized before the lanes start: each lane writes only its own entry.
std::vector<std::unique_ptr<KeypointModel>> firstModel(const std::filesystem::path& file, std::size_t lanes) {
  std::vector<std::unique_ptr<KeypointModel>> models(std::max<std::size_t>(lanes, 1));
  models[0] = std::make_unique<KeypointModel>(file);
  return models;
}

}  // namespace

VideoProcessingChain::VideoProcessingChain(std::shared_ptr<IExerciseClassifier> classifier,
                                           const std::filesystem::path& keypointModel,
                                           const std::filesystem::path& faceCascade, Clock clock, std::size_t lanes)
    : classifier_(std::move(classifier)),
      keypointModelFile_(keypointModel),
      keypointModels_(firstModel(keypointModel, lanes)),
      faceDetector_(faceCascade),
      predictionWindowSize_(classifier_->windowSize()),
      clock_(std::move(clock)),
      lanes_("exercise", lanes, [this](std::size_t lane) {
        if (lane == 0) return true;  // the model the chain loaded before its lanes
        try {
          keypointModels_[lane] = std::make_unique<KeypointModel>(keypointModelFile_);
          return true;
        } catch (const ModelLoadError& error) {
          qCWarning(lcNorvExercise, "A keypoint model for frames side by side could not be loaded: %s", error.what());
          return false;
        }
      }) {}

double VideoProcessingChain::steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::size_t VideoProcessingChain::defaultLanes() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
}

void VideoProcessingChain::start() {
  stop();
  if (!upstream_) return;
  tracker_.emplace(classifier_);
  lastFaceAt_.reset();  // a new run looks at once
  failed_ = false;
  running_ = true;
  subscription_ = upstream_->subscribe([this](const VideoFrame& frame) { handOn(frame); });
}

void VideoProcessingChain::stop() {
  subscription_.cancel();
  lanes_.drain();
  running_ = false;
}

bool VideoProcessingChain::isFaceDue(double now) {
  // Whether a face is there changes slower than the frames come: the cascade, as costly as the
  // keypoint model, looks at most every kFaceInterval, and the frames between tell its answer.
  if (lastFaceAt_ && now - *lastFaceAt_ < kFaceInterval && now >= *lastFaceAt_) return false;
  lastFaceAt_ = now;
  return true;
}

void VideoProcessingChain::handOn(const VideoFrame& frame) {
  if (failed_) {
    subscription_.cancel();  // from inside its own call: the chain stays off until started again
    return;
  }
  if (frame.image().empty()) return;
  const double now = clock_();
  const bool lookForFace = isFaceDue(now);
  lanes_.run([this, frame, now, lookForFace](std::size_t lane) -> FrameLanes::Finish {
    const cv::Mat image = matOf(frame);
    auto scored = std::make_shared<Scored>(score(image, *keypointModels_[lane], lookForFace));
    return [this, frame, image, now, scored] { tell(frame, image, now, *scored); };
  });
}

VideoProcessingChain::Scored VideoProcessingChain::score(const cv::Mat& image, KeypointModel& model, bool lookForFace) {
  Scored scored;
  try {
    scored.bodies.push_back(bodyFromKeypoints(model.predict(image)));
  } catch (const PredictionError& error) {
    // A frame the detector cannot read counts as one without a body.
    qCDebug(lcNorvExercise, "No body read from a frame: %s", error.what());
  }
  if (lookForFace) {
    std::lock_guard lock(faceMutex_);  // two lanes may look when a look takes over kFaceInterval
    scored.hasFace = isFacePresent(faceDetector_.detect(image));
  }
  return scored;
}

void VideoProcessingChain::tell(const VideoFrame& frame, const cv::Mat& image, double now, const Scored& scored) {
  if (failed_) return;
  if (scored.hasFace) hasFace_ = *scored.hasFace;
  const bool hasFace = hasFace_;
  listeners_.tell([&](VideoProcessingChainDelegate& d) { d.didDetectFace(*this, hasFace, frame); });

  const auto poses = Pose::posesFromObservations(scored.bodies);
  listeners_.tell([&](VideoProcessingChainDelegate& d) { d.didDetectPoses(*this, poses, frame); });

  const Pose* largest = selectLargestPose(poses);
  if (!tracker_) tracker_.emplace(classifier_);
  ExerciseTracker::Update update;
  try {
    update = tracker_->addFrame(now, largest ? largest->multiArray : std::nullopt,
                                static_cast<double>(image.cols) / image.rows);
  } catch (const PredictionError& error) {
    qCCritical(lcNorvExercise, "%s", error.what());
    failed_ = true;  // the camera's next frame ends the subscription
    running_ = false;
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
