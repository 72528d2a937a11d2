/*
 * Answers whether another process of the same user is recording. read() first runs cameraInUse on
 * a worker through scanOffThread, limited by kCameraScanBudget. It then passes that answer to
 * readMicrophone, which runs pactl only when the camera answer is not already true and a pactl
 * path is set. The camera answer is an optional: it is empty when procRoot cannot be listed or the
 * scan is stopped. Both static helpers take all their inputs as arguments, so they also work on a
 * prepared folder or text.
 */
#include "linux/LinuxCaptureInUse.h"

#include <sys/stat.h>

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "linux/OffThreadScan.h"
#include "linux/OneAnswerProcess.h"

namespace norv::linux {
namespace {

// Accepts only a whole positive decimal name, so entries such as "self", "12a" or "0" are skipped
// and "1234" gives 1234.
std::optional<pid_t> pidNamed(const std::string& name) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

LinuxCaptureInUse::LinuxCaptureInUse(Paths paths, core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), paths_(std::move(paths)), timers_(timers) {}

std::optional<bool> LinuxCaptureInUse::cameraInUse(const std::filesystem::path& procRoot, pid_t self, uid_t user,
                                                   const std::atomic<bool>* stop) {
  // The flag pointer is null when called without a worker; a relaxed load is enough because the
  // flag only ends the loop early.
  const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator processes(procRoot, error);
  if (error) return std::nullopt;
  for (const auto& process : processes) {
    if (stopped()) return std::nullopt;
    const auto pid = pidNamed(process.path().filename().string());
    if (!pid || *pid == self) continue;
    struct stat info {};
    // The owner of the /proc entry stands for the process's user; a failed stat, as for a process
    // that just ended, skips it.
    if (::stat(process.path().c_str(), &info) != 0 || info.st_uid != user) continue;
    // Another user's descriptors cannot be read anyway; a process that ends meanwhile has none.
    fs::directory_iterator descriptors(process.path() / "fd", error);
    if (error) continue;
    std::size_t read = 0;
    for (const auto& descriptor : descriptors) {
      // The flag is read only on every 1024th descriptor; a process with 3000 descriptors checks
      // it at 1024 and 2048.
      if (++read % 1024 == 0 && stopped()) return std::nullopt;
      const auto target = fs::read_symlink(descriptor.path(), error);
      // A failed read of one link is ignored, because the next read_symlink call resets the shared
      // error code.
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
  scanOffThread<bool>(
      this, timers_, kCameraScanBudget,
      [procRoot = paths_.procRoot, self = paths_.self, user = paths_.user](const std::atomic<bool>& stop) {
        return cameraInUse(procRoot, self, user, &stop);
      },
      [this, done = std::move(done)](std::optional<bool> camera) { readMicrophone(camera, done); });
}

void LinuxCaptureInUse::readMicrophone(std::optional<bool> camera, Reply done) {
  // A camera already in use answers true without running pactl; with no pactl path, the camera
  // answer, even an empty one, passes unchanged.
  if ((camera && *camera) || paths_.pactl.isEmpty()) return done(camera);
  askProgram(this, paths_.pactl, {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")},
             paths_.pactlTimeout, [camera, done = std::move(done)](const std::optional<QByteArray>& output) {
               // pactl that fails or hangs leaves the camera's answer.
               if (!output) return done(camera);
               // Either source is enough; when no stream is listed, an empty camera answer becomes
               // false here.
               done(anyRecording(*output) || camera.value_or(false));
             });
}

}  // namespace norv::linux
