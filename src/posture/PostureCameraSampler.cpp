#include "posture/PostureCameraSampler.h"

#include "core/logging/Logging.h"
#include "vision/IPostureChain.h"

namespace norv::posture {

PostureCameraSampler::PostureCameraSampler(Dependencies dependencies) : deps_(std::move(dependencies)) {}

PostureCameraSampler::~PostureCameraSampler() { stop(); }

void PostureCameraSampler::start() {
  if (running_) return;
  running_ = true;
  alive_ = std::make_shared<bool>(true);
  keepCadence();
  sample();
}

void PostureCameraSampler::stop() {
  running_ = false;
  alive_.reset();
  cadence_.cancel();
  settle_.cancel();
  close();
  busy_ = false;
}

void PostureCameraSampler::setFast(bool fast) {
  if (fast == fast_) return;
  fast_ = fast;
  if (!running_) return;
  keepCadence();
  if (fast && !open_) {
    sample();  // a calibration starts now, not at the next sample
  } else if (!fast && open_ && !settle_.isActive()) {
    close();
  }
}

void PostureCameraSampler::keepCadence() {
  const std::chrono::milliseconds interval =
      fast_ ? vision::IPostureChain::kCalibrationInterval
            : std::chrono::duration_cast<std::chrono::milliseconds>(vision::IPostureChain::kFrameInterval);
  cadence_ = deps_.timers.repeating(interval, [this] { sample(); });
}

void PostureCameraSampler::sample() {
  if (!running_) return;
  if (open_) {
    // Held open for fast frames; a camera still settling or waited for takes its frame then.
    if (!settle_.isActive()) take();
    return;
  }
  if (!deps_.captureInUse) return open();
  std::weak_ptr<bool> alive = alive_;
  deps_.captureInUse->read([this, alive](std::optional<bool> inUse) {
    if (alive.expired() || !running_ || open_) return;
    // Unknown (the scan failed): the camera is tried; opening a busy one fails on its own.
    if (inUse.value_or(false)) return setBusy(true);
    setBusy(false);
    open();
  });
}

void PostureCameraSampler::open() {
  try {
    deps_.camera.start();
  } catch (...) {
    running_ = false;
    alive_.reset();
    cadence_.cancel();
    if (deps_.failed) deps_.failed(std::current_exception());
    return;
  }
  open_ = true;
  waited_ = std::chrono::milliseconds(0);
  settle_ = deps_.timers.singleShot(kSettle, [this] { take(); });
}

void PostureCameraSampler::take() {
  if (!running_ || !open_) return;
  if (deps_.takeFrame && deps_.takeFrame()) {
    waited_ = std::chrono::milliseconds(0);
    if (!fast_) close();
    return;
  }
  // Held open for fast frames: the next one is tried at the next tick.
  if (fast_) return;
  waited_ += kPoll;
  if (waited_ < kNoPicture) {
    settle_ = deps_.timers.singleShot(kPoll, [this] { take(); });
    return;
  }
  // No picture: the device may have gone or hang. Let it go, and try at the next sample.
  qCWarning(lcNorvPosture, "The camera gave no picture within %lld s", static_cast<long long>(kNoPicture.count()));
  close();
}

void PostureCameraSampler::close() {
  settle_.cancel();
  if (!open_) return;
  open_ = false;
  deps_.camera.stop();
}

void PostureCameraSampler::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  qCInfo(lcNorvPosture, busy ? "Another program uses the camera: posture paused" : "The camera is free again");
  if (deps_.busyChanged) deps_.busyChanged(busy);
}

}  // namespace norv::posture
