#include "posture/PostureCalibrationStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <system_error>

#include "core/fs/AtomicFile.h"
#include "core/logging/Logging.h"

namespace norv::posture {

namespace {
constexpr std::size_t kMaxBytes = 64 * 1024;
// Far beyond what an upright person measures (lengths in shoulder widths, a slope): a value past
// them comes from a damaged or hand-made file, and would make every posture look good or bad.
constexpr double kMaxLength = 10;
constexpr double kMaxSlope = 10;
// The user's size in the frame (in frame heights, 0 where unknown): a value far past the frame
// would take every frame for somebody else, and nothing would be scored again.
constexpr double kMaxFrameHeights = 3;

bool within(const QJsonObject& view, const char* key, double low, double high, bool lowIncluded) {
  const QJsonValue value = view.value(QLatin1String(key));
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  return std::isfinite(number) && (lowIncluded ? number >= low : number > low) && number <= high;
}

// Left out by files older than these sizes.
bool sizesWithin(const QJsonObject& view, std::initializer_list<const char*> keys) {
  return std::ranges::all_of(keys, [&](const char* key) {
    return !view.contains(QLatin1String(key)) || within(view, key, 0, kMaxFrameHeights, true);
  });
}

// Why the stored text is no calibration; empty when it is one.
std::string invalidity(const std::string& text) {
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
  if (!document.isObject()) return "not a JSON object";
  const QJsonObject root = document.object();
  if (root.contains(QLatin1String("frontal"))) {
    const QJsonObject frontal = root.value(QLatin1String("frontal")).toObject();
    if (!within(frontal, "rise", 0, kMaxLength, false) || !within(frontal, "face", 0, kMaxLength, false) ||
        !sizesWithin(frontal, {"eyeSpan", "eyeY", "neck", "shoulderX", "shoulderY"}))
      return "a frontal pose out of range";
  }
  if (root.contains(QLatin1String("side"))) {
    const QJsonObject side = root.value(QLatin1String("side")).toObject();
    if (!within(side, "slope", -kMaxSlope, kMaxSlope, true) || !sizesWithin(side, {"neck", "shoulderX", "shoulderY"}))
      return "a side pose out of range";
  }
  return {};
}
}  // namespace

PostureCalibrationStore::PostureCalibrationStore(std::filesystem::path file, std::optional<uid_t> owner,
                                                 QObject* parent)
    : QObject(parent), file_(std::move(file)), owner_(owner.value_or(::geteuid())) {}

std::optional<vision::PostureCalibration> PostureCalibrationStore::load() const {
  std::string text;
  try {
    text = core::readFileNoFollow(file_, owner_, kMaxBytes);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::operation_not_permitted)
      qCWarning(lcNorvPosture, "The posture calibration file is not the user's own and is ignored: %s", file_.c_str());
    else if (error.code() != std::errc::no_such_file_or_directory)
      qCWarning(lcNorvPosture, "The posture calibration could not be read: %s", error.what());
    return std::nullopt;
  }
  if (const std::string why = invalidity(text); !why.empty()) {
    qCWarning(lcNorvPosture, "The stored posture calibration is not valid (%s) and is ignored", why.c_str());
    return std::nullopt;
  }
  const auto calibration = vision::PostureCalibration::fromJson(text);
  if (!calibration.frontal && !calibration.side) return std::nullopt;
  return calibration;
}

void PostureCalibrationStore::save(const vision::PostureCalibration& calibration) {
  try {
    std::filesystem::create_directories(file_.parent_path());
    struct stat existing {};
    if (::lstat(file_.c_str(), &existing) == 0 && existing.st_uid != owner_) {
      qCWarning(lcNorvPosture, "Replacing a posture calibration file that is not the user's own: %s", file_.c_str());
      std::filesystem::remove(file_);
    }
    // The user's own file, whatever group or mode the one it replaces had: another owner or group
    // (as `sudo cp` then `chown user` leaves it) the user cannot give the new file.
    core::writeFileAtomically(file_, calibration.toJson(), {.mode = 0600, .forceMode = true, .forceOwner = true});
  } catch (const std::exception& error) {
    qCWarning(lcNorvPosture, "The posture calibration could not be written: %s", error.what());
  }
}

}  // namespace norv::posture
