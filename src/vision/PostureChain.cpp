#include "vision/PostureChain.h"

#include <pthread.h>

#include <QMetaObject>

#include <utility>

#include "vision/MatFrames.h"
#include "vision/OnnxModel.h"
#include "vision/OpenCvThreads.h"

namespace norv::vision {

namespace {
// Held by the worker while it posts a call and taken by the call first: Qt's event queue orders
// the two through a lock of its own that a race checker cannot see; this one it sees. One for all
// chains, reached without the call's captures, which nothing orders before it is taken.
std::mutex& handOff() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

PostureMonitoringVideoProcessingChain::PostureMonitoringVideoProcessingChain(const ModelFolders& modelsFolder)
    : keypointModel_(modelFile(modelsFolder, kKeypointModelName)), rules_(loadPostureClassifier(modelsFolder)) {}

PostureMonitoringVideoProcessingChain::~PostureMonitoringVideoProcessingChain() { stopProcessing(); }

void PostureMonitoringVideoProcessingChain::startProcessing() {
  endRun();
  if (!upstream_) return;
  mainThreadContext_ = new DeliveryContext;
  {
    std::lock_guard lock(workMutex_);
    stopWork_ = false;
    failed_ = false;
    work_.reset();
    framing_ = pending_ = PostureFraming::fine;
    unframed_ = 0;
    fast_ = false;
  }
  worker_ = std::thread([this] { work(); });
  pthread_setname_np(worker_.native_handle(), "norv.posture");
  subscription_ = upstream_->subscribe([this](const VideoFrame& frame) { offerFrame(frame); });
}

void PostureMonitoringVideoProcessingChain::stopProcessing() {
  endRun();
  delegate_ = nullptr;
}

void PostureMonitoringVideoProcessingChain::endRun() {
  subscription_.cancel();  // waits for a frame being handed over
  stopWorker();            // waits for a frame being scored
  releaseContext();
  std::lock_guard lock(frameMutex_);
  newestFrame_.reset();
}

void PostureMonitoringVideoProcessingChain::stopWorker() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(workMutex_);
    stopWork_ = true;
  }
  workReady_.notify_all();
  worker_.join();
}

void PostureMonitoringVideoProcessingChain::setCalibration(const PostureCalibration& calibration) {
  std::lock_guard lock(workMutex_);
  newCalibration_ = calibration;
}

void PostureMonitoringVideoProcessingChain::startCalibration() {
  std::lock_guard lock(workMutex_);
  calibrationAsked_ = true;
  // Frames faster from now on, not from the next frame 5 s away.
  if (subscription_.isActive() && mainThreadContext_ && !fast_) {
    fast_ = true;
    toDelegate([](auto& delegate) { delegate.didWantFrames(true); });
  }
}

void PostureMonitoringVideoProcessingChain::cancelCalibration() {
  std::lock_guard lock(workMutex_);
  calibrationAsked_ = false;
  // At the usual rate from now on, whether or not a frame comes to say so.
  if (fast_ && mainThreadContext_) {
    fast_ = false;
    toDelegate([](auto& delegate) { delegate.didWantFrames(false); });
  }
}

void PostureMonitoringVideoProcessingChain::offerFrame(const VideoFrame& frame) {
  // Kept as it came: only the frame a tick takes is ever converted.
  std::lock_guard lock(frameMutex_);
  newestFrame_ = frame;
}

bool PostureMonitoringVideoProcessingChain::takeFrame() {
  if (!subscription_.isActive()) return false;
  std::optional<VideoFrame> frame;
  {
    std::lock_guard lock(frameMutex_);
    frame.swap(newestFrame_);
  }
  if (!frame) return false;
  {
    std::lock_guard lock(workMutex_);
    if (failed_ || stopWork_) return false;
    work_ = std::move(frame);
  }
  workReady_.notify_one();
  return true;
}

void PostureMonitoringVideoProcessingChain::work() {
  std::unique_lock lock(workMutex_);
  for (;;) {
    workReady_.wait(lock, [this] { return work_.has_value() || stopWork_; });
    if (stopWork_) return;
    VideoFrame frame = std::move(*work_);
    work_.reset();
    const std::optional<PostureCalibration> newCalibration = std::exchange(newCalibration_, std::nullopt);
    const std::optional<bool> calibrationAsked = std::exchange(calibrationAsked_, std::nullopt);
    lock.unlock();
    if (newCalibration) rules_->setCalibration(*newCalibration);
    if (calibrationAsked == true) rules_->startCalibration();
    if (calibrationAsked == false) rules_->cancelCalibration();
    const bool session = rules_->isCalibrating();
    std::optional<Posture> posture;
    std::string failure;
    bool calibrated = false, scored = false;
    double brightness = 255;
    try {
      const cv::Mat image = matOf(frame);
      if (!image.empty())
        runOpenCvOnThisThread([&] {
          // The rules gate the frame themselves, and say what became of it.
          posture = rules_->predict(keypointModel_.predict(image), static_cast<double>(image.cols) / image.rows);
          brightness = keypointModel_.inputBrightness();
          scored = true;
        });
      calibrated = rules_->takeCalibrated();
    } catch (const PredictionError& error) {
      failure = error.what();
    }
    lock.lock();
    if (!failure.empty()) failed_ = true;  // a failed frame ends the stream
    if (calibrated) deliverCalibration(rules_->calibration());
    if (scored && session) {
      if (const auto outcome = rules_->takeCalibrationOutcome())
        toDelegate([outcome = *outcome](auto& delegate) { delegate.didFinishCalibration(outcome); });
      else
        toDelegate(
            [progress = rules_->calibrationProgress()](auto& delegate) { delegate.didProgressCalibration(progress); });
    }
    if (scored) noteFraming(rules_->lastFrame(), brightness);
    if (posture || !failure.empty()) deliver(posture, failure);
    // Frames come faster while a calibration takes them. One asked or cancelled while this frame
    // ran has set the rate already: this frame's rules have not heard of it yet.
    if (failure.empty() && !calibrationAsked_.has_value() && rules_->wantsFrames() != fast_) {
      fast_ = !fast_;
      toDelegate([fast = fast_](auto& delegate) { delegate.didWantFrames(fast); });
    }
  }
}

void PostureMonitoringVideoProcessingChain::noteFraming(PostureRules::Frame frame, double brightness) {
  // What keeps the frame from being scored; told once it held for kFramingFrames frames in a row.
  // A dark picture first: in a dim room the model finds the user in some frames and not in others.
  std::optional<PostureFraming> now;
  if (brightness < kDark && frame != PostureRules::Frame::scored) frame = PostureRules::Frame::nobody;
  switch (frame) {
    case PostureRules::Frame::scored:
    case PostureRules::Frame::calibrating:
      unframed_ = 0;
      return tellFraming(PostureFraming::fine);
    case PostureRules::Frame::reframed:
      if (rules_->cameraMoved()) tellFraming(PostureFraming::cameraMoved);
      return;
    case PostureRules::Frame::notCalibrated:
      // Already after the calibration's whole stretch of frames.
      return tellFraming(PostureFraming::notCalibrated);
    case PostureRules::Frame::shouldersOutOfView:
      now = PostureFraming::shouldersOutOfView;
      break;
    case PostureRules::Frame::offToOneSide:
      now = PostureFraming::offToOneSide;
      break;
    case PostureRules::Frame::turnedAside:
      // Looking aside over calibrated shoulders is a second monitor; never calibrated, the camera.
      if (!rules_->calibration().frontal) now = PostureFraming::cameraToTheSide;
      break;
    case PostureRules::Frame::nobody:
      if (brightness < kDark) now = PostureFraming::tooDark;
      break;
  }
  if (!now) {
    // Nobody there, or the user looking aside: says nothing of the framing.
    unframed_ = 0;
    return;
  }
  unframed_ = *now == pending_ ? unframed_ + 1 : 1;
  pending_ = *now;
  if (unframed_ >= kFramingFrames) tellFraming(*now);
}

void PostureMonitoringVideoProcessingChain::tellFraming(PostureFraming framing) {
  if (framing == framing_) return;
  framing_ = framing;
  deliverFraming(framing_);
}

void PostureMonitoringVideoProcessingChain::releaseContext() {
  if (!mainThreadContext_) return;
  // Deleting the context drops results not delivered yet; from inside a delivery it
  // must wait until that delivery has returned.
  mainThreadContext_->detached = true;
  if (mainThreadContext_->delivering)
    mainThreadContext_->deleteLater();
  else
    delete mainThreadContext_;
  mainThreadContext_ = nullptr;
}

void PostureMonitoringVideoProcessingChain::toDelegate(
    std::function<void(PostureMonitoringVideoProcessingChainDelegate&)> call) {
  std::lock_guard posting(handOff());
  QMetaObject::invokeMethod(
      mainThreadContext_,
      [this, context = mainThreadContext_, call = std::move(call)] {
        { std::lock_guard posted(handOff()); }
        if (context->detached || !delegate_) return;
        // The delegate may stop or destroy this chain; the context outlives the call.
        context->delivering = true;
        call(*delegate_);
        context->delivering = false;
      },
      Qt::QueuedConnection);
}

void PostureMonitoringVideoProcessingChain::toOwnThread(std::function<void()> call) {
  std::lock_guard posting(handOff());
  QMetaObject::invokeMethod(
      mainThreadContext_,
      [context = mainThreadContext_, call = std::move(call)] {
        { std::lock_guard posted(handOff()); }
        if (!context->detached) call();
      },
      Qt::QueuedConnection);
}

void PostureMonitoringVideoProcessingChain::deliverCalibration(const PostureCalibration& calibration) {
  toDelegate([calibration](auto& delegate) { delegate.didCalibrate(calibration); });
}

void PostureMonitoringVideoProcessingChain::deliverFraming(PostureFraming framing) {
  toDelegate([framing](auto& delegate) { delegate.didChangeFraming(framing); });
}

void PostureMonitoringVideoProcessingChain::deliver(std::optional<Posture> posture, std::string failure) {
  toDelegate([this, posture, failure = std::move(failure)](auto& delegate) {
    if (posture) {
      delegate.didPredictPosture(posture->slouchingScore, posture->headForwardScore, posture->postureScore);
    } else {
      subscription_.cancel();
      delegate.didFail(failure);
    }
  });
}

}  // namespace norv::vision
