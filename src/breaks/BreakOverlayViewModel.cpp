#include "breaks/BreakOverlayViewModel.h"
#include "breaks/BreakModes.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>

#include "core/logging/Logging.h"

namespace norv::breaks {

using core::BreakMode;

// Called on the chain's workers; hands each result to the model on the GUI thread.
// The model stops its chain before it goes, so no call outlives it.
class BreakOverlayViewModel::ChainListener final : public vision::VideoProcessingChainDelegate {
 public:
  explicit ChainListener(BreakOverlayViewModel* model) : model_(model) {}

  // The activity alone counts nothing: repetitions do.
  void didPredict(vision::IExerciseChain&, const vision::ActionPrediction&) override {}
  void didCountRepetition(vision::IExerciseChain&, vision::WorkoutExercise exercise) override {
    QMetaObject::invokeMethod(
        model_, [model = model_, exercise] { model->handleRepetition(exercise); }, Qt::QueuedConnection);
  }
  void didDetectPoses(vision::IExerciseChain&, const std::vector<vision::Pose>& poses,
                      const vision::VideoFrame&) override {
    const bool any = !poses.empty();
    const bool full = isFullBodyVisible(poses);
    const bool feet = areFeetOutOfView(poses);
    QMetaObject::invokeMethod(
        model_, [model = model_, any, full, feet] { model->handlePoses(any, full, feet); }, Qt::QueuedConnection);
  }
  void didDetectFace(vision::IExerciseChain&, bool hasFace, const vision::VideoFrame&) override {
    QMetaObject::invokeMethod(
        model_, [model = model_, hasFace] { model->handleFace(hasFace); }, Qt::QueuedConnection);
  }

 private:
  BreakOverlayViewModel* model_;
};

BreakOverlayViewModel::BreakOverlayViewModel(core::BreakSettings settings, Services services,
                                             std::unique_ptr<vision::IExerciseChain> chain, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      camera_(services.camera),
      lockState_(services.lockState),
      clock_(services.clock),
      timers_(services.timers),
      chain_(std::move(chain)),
      breakTimer_(services.timers) {
  if (usesCamera()) {
    listener_ = std::make_unique<ChainListener>(this);
    chain_->setUpstreamFramePublisher(&camera_.framePublisher());
    listening_ = chain_->addListener(*listener_);
  }
  connect(&breakTimer_, &shell::BreakTimer::elapsed, this, &BreakOverlayViewModel::tick);
  connect(&lockState_, &ScreenLockState::eventApplied, this, &BreakOverlayViewModel::handleSystemEvent);
}

BreakOverlayViewModel::~BreakOverlayViewModel() {
  // A frame under way finishes before stop() returns; none reaches this model after.
  if (chain_) chain_->stop();
}

bool BreakOverlayViewModel::usesCamera() const {
  // Without a chain nothing would read the frames: the camera stays off.
  return breaks::usesCamera(settings_.mode) && chain_;
}

bool BreakOverlayViewModel::isCameraOn() const {
  return camera_.isRunning() && chain_ != nullptr && chain_->isRunning();
}

void BreakOverlayViewModel::startBreak() {
  if (usesCamera()) {
    chain_->start();
    lastFrameAt_ = clock_.steadyNow();
    frameWatch_ = timers_.repeating(std::chrono::seconds(1), [this] { watchFrames(); });
  }
  breakTimer_.start();
}

void BreakOverlayViewModel::skip(std::int64_t seconds) {
  if (complete_) return;
  breakTimer_.skip(int(std::clamp<std::int64_t>(seconds, 0, INT32_MAX - currentBreakDurationInSeconds_ - 1)));
}

void BreakOverlayViewModel::tick(int elapsed) {
  currentBreakDurationInSeconds_ = elapsed;
  emit changed();
  if (elapsed >= settings_.breakDurationInSeconds) completeBreak();
}

void BreakOverlayViewModel::completeBreak() {
  // A repetition queued behind the last tick (or the other way round) must not end the break twice.
  if (complete_) return;
  complete_ = true;
  frameWatch_.cancel();
  pendingResumes_.clear();
  breakTimer_.stop();
  if (usesCamera()) {
    chain_->stop();
    camera_.stop();
  }
  emit breakCompleted();
}

void BreakOverlayViewModel::handleRepetition(vision::WorkoutExercise) {
  if (complete_) return;
  ++numberOfRepetitionDone_;
  emit changed();
  if (numberOfRepetitionDone_ >= settings_.numberOfRepetitionsNeeded) completeBreak();
}

void BreakOverlayViewModel::handleFace(bool hasFace) {
  if (complete_) return;
  lastFrameAt_ = clock_.steadyNow();
  if (isUserOnCamera_ != hasFace) {
    isUserOnCamera_ = hasFace;
    emit changed();
  }
  if (settings_.mode == BreakMode::afk) setPausedByFace(hasFace);
}

void BreakOverlayViewModel::handlePoses(bool anyPose, bool fullBodyVisible, bool feetOutOfView) {
  if (complete_ || settings_.mode != BreakMode::exercise) return;
  const bool visible = anyPose && fullBodyVisible;
  const bool stepBack = anyPose && !visible && feetOutOfView;
  if (isBodyFullyVisible_ == visible && areFeetOutOfView_ == stepBack) return;
  isBodyFullyVisible_ = visible;
  areFeetOutOfView_ = stepBack;
  emit changed();
}

namespace {
// Feet the model cannot see: unsure, or put on the frame's bottom edge.
bool footSeen(const vision::Pose& pose, vision::BodyJoint joint) {
  const auto* foot = pose.find(joint);
  return foot && foot->location.y < 0.98f;
}
}  // namespace

bool BreakOverlayViewModel::isFullBodyVisible(const std::vector<vision::Pose>& poses) {
  if (poses.empty()) return false;
  const vision::Pose& first = poses.front();
  return first.find(vision::BodyJoint::leftShoulder) && first.find(vision::BodyJoint::rightShoulder) &&
         footSeen(first, vision::BodyJoint::leftAnkle) && footSeen(first, vision::BodyJoint::rightAnkle);
}

bool BreakOverlayViewModel::areFeetOutOfView(const std::vector<vision::Pose>& poses) {
  if (poses.empty()) return false;
  const vision::Pose& first = poses.front();
  return (first.find(vision::BodyJoint::leftShoulder) || first.find(vision::BodyJoint::rightShoulder)) &&
         !(footSeen(first, vision::BodyJoint::leftAnkle) && footSeen(first, vision::BodyJoint::rightAnkle));
}

void BreakOverlayViewModel::setPausedByFace(bool paused) {
  pausedByFace_ = paused;
  if (paused)
    breakTimer_.pause();
  else
    breakTimer_.resume();
}

void BreakOverlayViewModel::handleSystemEvent() {
  if (complete_ || !usesCamera()) return;
  if (lockState_.isAway()) {
    camera_.stop();
  } else if (!camera_.isRunning()) {
    try {
      camera_.start();
      lastFrameAt_ = clock_.steadyNow();
    } catch (const std::exception& error) {
      // The break goes on and ends by time.
      qCWarning(lcNorvCamera, "Camera not restarted after the break's pause: %s", error.what());
    }
  }
  // The countdown runs through the locked time; the next face pauses it again.
  pendingResumes_.push_back(timers_.singleShot(kResumeAfterSystemEvent, [this] {
    if (!complete_) setPausedByFace(false);
  }));
}

void BreakOverlayViewModel::watchFrames() {
  std::erase_if(pendingResumes_, [](const core::Timer& timer) { return !timer.isActive(); });
  if (!pausedByFace_) return;
  const bool stale = clock_.steadyNow() - lastFrameAt_ >= kFramesStaleAfter;
  if (isCameraOn() && !stale) return;
  // The last frame showed a face, but no more frames come: go on as a timed break.
  qCWarning(lcNorvCamera, "No camera frames during the break: the countdown goes on");
  setPausedByFace(false);
  if (isUserOnCamera_) {
    isUserOnCamera_ = false;
    emit changed();
  }
}

}  // namespace norv::breaks
