#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace norv::settings {

struct CameraDevice {
  std::string id;
  QString name;
};

// The cameras the system offers, discovered afresh on every question.
class ICameraDevices {
 public:
  virtual ~ICameraDevices() = default;
  virtual std::vector<CameraDevice> devices() = 0;
  virtual std::optional<CameraDevice> defaultDevice() = 0;
};

}  // namespace norv::settings
