#include "vision/module/VisionLibrary.h"

#include <dlfcn.h>

#include "core/logging/Logging.h"

namespace norv::vision {

IVisionModule* VisionLibrary::module() {
  std::lock_guard lock(mutex_);
  if (!tried_) load();
  return module_;
}

std::string VisionLibrary::error() {
  std::lock_guard lock(mutex_);
  return error_;
}

bool VisionLibrary::isLoaded() {
  std::lock_guard lock(mutex_);
  return module_ != nullptr;
}

void VisionLibrary::load() {
  tried_ = true;
  // Local: the module's own copies of our code never stand in for the app's.
  void* handle = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    error_ = "The camera features cannot be loaded: " + std::string(why ? why : file_.string());
    qCCritical(lcNorvCamera, "%s", error_.c_str());
    return;
  }
  auto entry = reinterpret_cast<IVisionModule::EntryPoint>(::dlsym(handle, IVisionModule::kEntryPoint));
  module_ = entry ? entry(IVisionModule::kInterfaceVersion) : nullptr;
  if (!module_) {
    // Kept open: closing a library whose initialisers ran is not safe for Qt's plug-ins.
    error_ = "The camera features cannot be loaded: " + file_.string() + " is not a module of this version of Norv.";
    qCCritical(lcNorvCamera, "%s", error_.c_str());
    return;
  }
  qCInfo(lcNorvCamera, "Loaded the camera features from %s.", file_.c_str());
}

std::filesystem::path VisionLibrary::besideBinary(const std::filesystem::path& binaryFolder) {
  return (binaryFolder / NORV_VISION_MODULE_FROM_BINDIR / "libnorv_vision.so").lexically_normal();
}

}  // namespace norv::vision
