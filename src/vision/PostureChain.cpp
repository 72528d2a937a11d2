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

PostureMonitoringVideoProcessingChain::PostureMonitoringVideoProcessingChain(const ModelFolders& modelsFolder,
                                                                             core::ITimerFactory& timers)
    : timers_(timers),
      keypointModel_(modelFile(modelsFolder, kKeypointModelName)),
      rules_(loadPostureClassifier(modelsFolder)) {}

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
    framing_ = PostureFraming::fine;
    unframed_ = 0;
  }
  worker_ = std::thread([this] { work(); });
  pthread_setname_np(worker_.native_handle(), "norv.posture");
  fast_ = false;
  throttle_ = timers_.repeating(kFrameInterval, [this] { tick(); });
  subscription_ = upstream_->subscribe([this](const VideoFrame& frame) { offerFrame(frame); });
}

void PostureMonitoringVideoProcessingChain::stopProcessing() {
  endRun();
  delegate_ = nullptr;
}

void PostureMonitoringVideoProcessingChain::endRun() {
  subscription_.cancel();  // waits for a frame being handed over
  throttle_.cancel();
  stopWorker();  // waits for a frame being scored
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
  {
    std::lock_guard lock(workMutex_);
    calibrationAsked_ = true;
  }
  if (subscription_.isActive()) setFast(true);
}

void PostureMonitoringVideoProcessingChain::cancelCalibration() {
  std::lock_guard lock(workMutex_);
  calibrationAsked_ = false;
}

void PostureMonitoringVideoProcessingChain::setFast(bool fast) {
  if (fast == fast_ || !throttle_.isActive()) return;
  fast_ = fast;
  if (fast)
    throttle_ = timers_.repeating(kCalibrationInterval, [this] { tick(); });
  else
    throttle_ = timers_.repeating(kFrameInterval, [this] { tick(); });
}

void PostureMonitoringVideoProcessingChain::offerFrame(const VideoFrame& frame) {
  // Kept as it came: only the frame a tick takes is ever converted.
  std::lock_guard lock(frameMutex_);
  newestFrame_ = frame;
}

void PostureMonitoringVideoProcessingChain::tick() {
  std::optional<VideoFrame> frame;
  {
    std::lock_guard lock(frameMutex_);
    frame.swap(newestFrame_);
  }
  if (!frame) return;
  {
    std::lock_guard lock(workMutex_);
    if (failed_ || stopWork_) return;
    work_ = std::move(frame);
  }
  workReady_.notify_one();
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
    try {
      const cv::Mat image = matOf(frame);
      if (!image.empty())
        runOpenCvOnThisThread([&] {
          // The rules gate the frame themselves, and say what became of it.
          posture = rules_->predict(keypointModel_.predict(image), static_cast<double>(image.cols) / image.rows);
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
    if (scored) noteFraming(rules_->lastFrame());
    if (posture || !failure.empty()) deliver(posture, failure);
    // Frames come faster while a calibration takes them.
    if (failure.empty()) toOwnThread([this, fast = rules_->wantsFrames()] { setFast(fast); });
  }
}

void PostureMonitoringVideoProcessingChain::noteFraming(PostureRules::Frame frame) {
  switch (frame) {
    case PostureRules::Frame::shouldersOutOfView:
      if (++unframed_ >= kFramingFrames && framing_ != PostureFraming::shouldersOutOfView) {
        framing_ = PostureFraming::shouldersOutOfView;
        deliverFraming(framing_);
      }
      return;
    case PostureRules::Frame::scored:
    case PostureRules::Frame::calibrating:
      unframed_ = 0;
      if (framing_ != PostureFraming::fine) {
        framing_ = PostureFraming::fine;
        deliverFraming(framing_);
      }
      return;
    case PostureRules::Frame::reframed:
      if (rules_->cameraMoved() && framing_ != PostureFraming::cameraMoved) {
        framing_ = PostureFraming::cameraMoved;
        deliverFraming(framing_);
      }
      return;
    case PostureRules::Frame::nobody:
    case PostureRules::Frame::turnedAside:
      // Says nothing of the framing: nobody there, or the user looking aside.
      return;
  }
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
      throttle_.cancel();
      delegate.didFail(failure);
    }
  });
}

}  // namespace norv::vision
