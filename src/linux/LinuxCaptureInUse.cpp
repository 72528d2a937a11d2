#include "linux/LinuxCaptureInUse.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <sys/stat.h>

#include <charconv>
#include <string>
#include <system_error>

namespace norv::platform {
namespace {

std::optional<pid_t> pidNamed(const std::string& name) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

LinuxCaptureInUse::LinuxCaptureInUse(Paths paths, QObject* parent) : QObject(parent), paths_(std::move(paths)) {}

std::optional<bool> LinuxCaptureInUse::cameraInUse(const std::filesystem::path& procRoot, pid_t self, uid_t user) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator processes(procRoot, error);
  if (error) return std::nullopt;
  for (const auto& process : processes) {
    const auto pid = pidNamed(process.path().filename().string());
    if (!pid || *pid == self) continue;
    struct stat info {};
    if (::stat(process.path().c_str(), &info) != 0 || info.st_uid != user) continue;
    // Another user's descriptors cannot be read anyway; a process that ends meanwhile has none.
    fs::directory_iterator descriptors(process.path() / "fd", error);
    if (error) continue;
    for (const auto& descriptor : descriptors) {
      const auto target = fs::read_symlink(descriptor.path(), error);
      if (!error && target.parent_path() == "/dev" && target.filename().string().starts_with("video")) return true;
    }
  }
  return false;
}

bool LinuxCaptureInUse::anyRecording(const QByteArray& pactlOutput) {
  for (const QByteArray& line : pactlOutput.split('\n'))
    if (!line.trimmed().isEmpty()) return true;
  return false;
}

void LinuxCaptureInUse::read(Reply done) {
  const auto camera = cameraInUse(paths_.procRoot, paths_.self, paths_.user);
  if ((camera && *camera) || paths_.pactl.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [camera, done = std::move(done)] { done(camera); }, Qt::QueuedConnection);
    return;
  }
  auto* pactl = new QProcess(this);
  pactl->setProgram(paths_.pactl);
  pactl->setArguments({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
  pactl->setStandardInputFile(QProcess::nullDevice());
  pactl->setStandardErrorFile(QProcess::nullDevice());
  // One answer, whichever comes first: pactl's end, its failure to start, or the time running out.
  auto answered = std::make_shared<bool>(false);
  auto answer = [pactl, camera, answered, done = std::move(done)](std::optional<bool> microphone) {
    if (std::exchange(*answered, true)) return;
    pactl->disconnect();
    if (pactl->state() == QProcess::NotRunning) {
      pactl->deleteLater();
    } else {
      // A hung pactl is killed, and goes once reaped.
      QObject::connect(pactl, &QProcess::finished, pactl, &QObject::deleteLater);
      pactl->kill();
    }
    done(microphone ? std::optional<bool>(*microphone || camera.value_or(false)) : camera);
  };
  connect(pactl, &QProcess::finished, this, [pactl, answer](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) return answer(std::nullopt);
    answer(anyRecording(pactl->readAllStandardOutput()));
  });
  connect(pactl, &QProcess::errorOccurred, this, [answer](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) answer(std::nullopt);
  });
  QTimer::singleShot(paths_.pactlTimeout, pactl, [answer] { answer(std::nullopt); });
  pactl->start();
}

}  // namespace norv::platform
