#include "posture/PostureCalibrationStore.h"

#include <system_error>

#include "core/fs/AtomicFile.h"
#include "core/logging/Logging.h"

namespace norv::breaks {

namespace {
constexpr std::size_t kMaxBytes = 64 * 1024;
}

PostureCalibrationStore::PostureCalibrationStore(std::filesystem::path file, QObject* parent)
    : QObject(parent), file_(std::move(file)) {}

std::optional<PostureCalibration> PostureCalibrationStore::load() const {
  try {
    const auto calibration = PostureCalibration::fromJson(fs::readFileNoFollow(file_, std::nullopt, kMaxBytes));
    if (!calibration.frontal && !calibration.side) return std::nullopt;
    return calibration;
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::no_such_file_or_directory)
      qCWarning(lcNorvPosture, "The posture calibration could not be read: %s", error.what());
    return std::nullopt;
  }
}

void PostureCalibrationStore::save(const PostureCalibration& calibration) {
  try {
    std::filesystem::create_directories(file_.parent_path());
    fs::writeFileAtomically(file_, calibration.toJson(), {.mode = 0600});
  } catch (const std::exception& error) {
    qCWarning(lcNorvPosture, "The posture calibration could not be written: %s", error.what());
  }
}

void PostureCalibrationStore::recalibrate() {
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  emit recalibrationRequested();
}

}  // namespace norv::breaks
