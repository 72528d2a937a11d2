#pragma once

#include <QObject>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>

#include "core/time/Clock.h"
#include "ports/CaptureInUse.h"
#include "vision/camera/CameraClient.h"

namespace norv::posture {

// Opens the camera for each posture sample and closes it after, so that a call can use the
// camera between samples (a streaming camera is one program's) and its light is off: at each
// sample it asks whether another program uses the camera (and then waits for the next sample),
// opens it, lets the sensor expose for kSettle, takes the newest frame and closes it. While frames
// are wanted fast (a calibration) the camera stays open. GUI thread.
class PostureCameraSampler final : public QObject {
  Q_OBJECT
 public:
  // How long a camera just opened needs to expose a usable frame (a webcam's automatic exposure
  // settles within about half a second), and how long it may take to give one at all.
  static constexpr std::chrono::milliseconds kSettle{500};
  static constexpr std::chrono::milliseconds kPoll{100};
  static constexpr std::chrono::seconds kNoPicture{5};

  struct Dependencies {
    vision::CameraClient& camera;
    core::ITimerFactory& timers;
    // Whether another program records from the camera; none: never asked.
    ports::ICaptureInUse* captureInUse = nullptr;
    // Hands the newest frame to the pipeline; false when none came yet.
    std::function<bool()> takeFrame;
    // The camera could not be opened (CameraClientError, CameraError): sampling has stopped.
    std::function<void(std::exception_ptr)> failed;
    // Another program uses the camera (true) or has let it go (false).
    std::function<void(bool)> busyChanged;
  };

  explicit PostureCameraSampler(Dependencies dependencies);
  ~PostureCameraSampler() override;

  // The first sample at once, then one every five seconds (a quarter of a second while fast).
  void start();
  void stop();
  bool isRunning() const { return running_; }
  // Frames four a second, the camera held open meanwhile; or back to one every five seconds.
  void setFast(bool fast);
  bool isCameraOpen() const { return open_; }

 private:
  void keepCadence();
  void sample();
  void open();
  void take();
  void close();
  void setBusy(bool busy);

  Dependencies deps_;
  bool running_ = false;
  bool fast_ = false;
  bool open_ = false;
  bool busy_ = false;
  std::chrono::milliseconds waited_{0};
  // The samples' cadence; the sensor's settling, then the wait for a first frame.
  core::Timer cadence_, settle_;
  // Dropped at stop: an answer of the camera-in-use scan that comes later does nothing.
  std::shared_ptr<bool> alive_;
};

}  // namespace norv::posture
