/*
 * Reads the system's video inputs through QMediaDevices and turns each into a CameraDevice of its
 * id, as a std::string, and its description.
 */
#include "screens/general/SystemCameraDevices.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace norv::screens {
namespace {
CameraDevice toDevice(const QCameraDevice& camera) { return {camera.id().toStdString(), camera.description()}; }
}  // namespace

std::vector<CameraDevice> SystemCameraDevices::devices() {
  std::vector<CameraDevice> list;
  for (const QCameraDevice& camera : QMediaDevices::videoInputs()) list.push_back(toDevice(camera));
  return list;
}

std::optional<CameraDevice> SystemCameraDevices::defaultDevice() {
  const QCameraDevice camera = QMediaDevices::defaultVideoInput();
  // A null default input means there is no camera, reported as nullopt.
  if (camera.isNull()) return std::nullopt;
  return toDevice(camera);
}

}  // namespace norv::screens
