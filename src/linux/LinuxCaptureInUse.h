#pragma once

// Whether another program of this user records: the camera from `/proc` (a
// `/dev/video*` open in another process of the user, this process left out, as
// its own posture watch uses the camera), the microphone from the sound server's
// recording streams (`pactl list short source-outputs`, PulseAudio's or
// PipeWire's). Neither asks the user anything. Without pactl the microphone is not
// read; a pactl that fails or hangs leaves the camera's answer. The camera's look reads every
// descriptor of every process of the user: it runs on a worker, and one that outlasts
// kCameraScanBudget (tens of thousands of descriptors on a loaded machine) tells nothing.

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "core/time/Clock.h"
#include "ports/CaptureInUse.h"

namespace norv::linux {

class LinuxCaptureInUse final : public QObject, public ports::ICaptureInUse {
  Q_OBJECT
 public:
  struct Paths {
    std::filesystem::path procRoot = "/proc";
    // The sound server's client; empty: the microphone is not read.
    QString pactl;
    // This process, left out of the camera's users.
    pid_t self = 0;
    uid_t user = 0;
    std::chrono::milliseconds pactlTimeout{3000};
  };

  static constexpr std::chrono::milliseconds kCameraScanBudget{2000};

  LinuxCaptureInUse(Paths paths, core::ITimerFactory& timers, QObject* parent = nullptr);

  void read(Reply done) override;

  // A `/dev/video*` open by another process of `user` under `procRoot`; none when it cannot be
  // read, or when `stop` is set before the look ends.
  static std::optional<bool> cameraInUse(const std::filesystem::path& procRoot, pid_t self, uid_t user,
                                         const std::atomic<bool>* stop = nullptr);
  // Whether pactl's short list of source outputs names any stream.
  static bool anyRecording(const QByteArray& pactlOutput);

 private:
  void readMicrophone(std::optional<bool> camera, Reply done);

  Paths paths_;
  core::ITimerFactory& timers_;
};

}  // namespace norv::linux
