#pragma once

#include <QObject>

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "vision/PostureCalibration.h"

namespace norv::posture {

// The user's upright pose as posture monitoring last calibrated it, kept in a file of the app's
// own (never in the settings the daemon reads), so a restart keeps it. Both posture monitorings
// share it. GUI thread only.
class PostureCalibrationStore : public QObject {
  Q_OBJECT
 public:
  static constexpr char kFileName[] = "posture-calibration.json";
  // `owner`: the user whose file alone is trusted (the process's own user unless a test says).
  explicit PostureCalibrationStore(std::filesystem::path file, std::optional<uid_t> owner = std::nullopt,
                                   QObject* parent = nullptr);

  // None without a file, with one that cannot be read, that is not the user's own, or that holds
  // no calibration a person's pose can give (each of these but the first is logged).
  std::optional<vision::PostureCalibration> load() const;
  // Written atomically, the user's own and readable by the user only; a file of another owner or
  // group in its place is replaced. A failure is logged and the calibration lives on in the pipeline.
  void save(const vision::PostureCalibration& calibration);

 private:
  std::filesystem::path file_;
  uid_t owner_;
};

}  // namespace norv::posture
