#pragma once

// Whether another program of this user records: the camera from `/proc` (a
// `/dev/video*` open in another process of the user, this process left out, as
// its own posture watch uses the camera), the microphone from the sound server's
// recording streams (`pactl list short source-outputs`, PulseAudio's or
// PipeWire's). Neither asks the user anything. Without pactl the microphone is not
// read; a pactl that fails or hangs leaves the camera's answer.

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>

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

  explicit LinuxCaptureInUse(Paths paths, QObject* parent = nullptr);

  void read(Reply done) override;

  // A `/dev/video*` open by another process of `user` under `procRoot`; none when it cannot be read.
  static std::optional<bool> cameraInUse(const std::filesystem::path& procRoot, pid_t self, uid_t user);
  // Whether pactl's short list of source outputs names any stream.
  static bool anyRecording(const QByteArray& pactlOutput);

 private:
  Paths paths_;
};

}  // namespace norv::linux
