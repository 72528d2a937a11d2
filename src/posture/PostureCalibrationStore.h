#pragma once

#include <QObject>

#include <filesystem>
#include <optional>

#include "vision/PostureCalibration.h"

namespace norv::breaks {

// The user's upright pose as posture monitoring last calibrated it, kept in a file of the app's
// own (never in the settings the daemon reads), so a restart keeps it. Both posture monitorings
// share it. GUI thread only.
class PostureCalibrationStore : public QObject {
  Q_OBJECT
 public:
  static constexpr char kFileName[] = "posture-calibration.json";
  explicit PostureCalibrationStore(std::filesystem::path file, QObject* parent = nullptr);

  // None without a file or with one that cannot be read.
  std::optional<PostureCalibration> load() const;
  // Written atomically; a failure is logged and the calibration lives on in the pipeline.
  void save(const PostureCalibration& calibration);
  // The user sits up straight and asks for a new calibration: the stored one is forgotten and
  // running pipelines take the next steady frames.
  void recalibrate();

 signals:
  void recalibrationRequested();

 private:
  std::filesystem::path file_;
};

}  // namespace norv::breaks
