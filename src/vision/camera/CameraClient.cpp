/*
 * Shares one camera among holders. The first start opens the device named in the settings, and
 * each frame goes into the latest-frame queue, whose worker publishes it. The source stops when
 * the last holder stops or when the shared camera is destroyed.
 */
#include "vision/camera/CameraClient.h"

#include "core/logging/Logging.h"

namespace norv::vision {

SharedCamera::SharedCamera(IVideoFrameSource& source, core::ILoadSettingsUseCase& loadSettings)
    : source_(source),
      loadSettings_(loadSettings),
      queue_(kVideoCaptureQueueLabel, [this](const VideoFrame& frame) { publisher_.publish(frame); }) {}

SharedCamera::~SharedCamera() {
  if (source_.isRunning()) source_.stop();
}

void SharedCamera::start(const CameraClient* holder) {
  if (!source_.isRunning()) {
    // The settings only name the camera: when they cannot be read, the default one serves.
    std::string deviceId;
    try {
      deviceId = loadSettings_.execute().cameraSettings.selectedCameraId;
    } catch (const std::exception& error) {
      qCWarning(lcNorvCamera, "Settings unreadable, using the default camera: %s", error.what());
    }
    source_.start(deviceId, [this](VideoFrame frame) { queue_.put(std::move(frame)); });
  }
  // Inserted only after the source started, so a throwing start leaves this holder out; as a set,
  // a second start of the same holder counts once.
  running_.insert(holder);
}

void SharedCamera::stop(const CameraClient* holder) {
  // A holder that was not running cannot stop frames that others still hold.
  if (running_.erase(holder) == 0) return;
  if (running_.empty() && source_.isRunning()) source_.stop();
}

bool SharedCamera::isRunning(const CameraClient* holder) const {
  return running_.contains(holder) && source_.isRunning();
}

}  // namespace norv::vision
