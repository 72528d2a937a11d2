/*
 * Turns the system's capture devices into CameraDevice entries. The device path is the id and the
 * name is the label. The default is the first entry, or none when the list is empty.
 */
#include "settings/SystemCameraDevices.h"

#include "ports/VideoCaptureDevices.h"

namespace norv::settings {

SystemCameraDevices::SystemCameraDevices(ports::IVideoCaptureDevices& system) : system_(system) {}

std::vector<CameraDevice> SystemCameraDevices::devices() {
  std::vector<CameraDevice> list;
  for (const auto& device : system_.list()) list.push_back({device.path, QString::fromStdString(device.name)});
  return list;
}

std::optional<CameraDevice> SystemCameraDevices::defaultDevice() {
  auto list = devices();
  if (list.empty()) return std::nullopt;
  return std::move(list.front());
}

}  // namespace norv::settings
