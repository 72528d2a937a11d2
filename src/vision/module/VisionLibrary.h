#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "vision/module/IVisionModule.h"

namespace norv::vision {

// Opens the vision module on first use, from any thread, once per process. The module
// stays loaded: Qt Multimedia's back end and GStreamer cannot be unloaded and loaded
// again in one process, and the frames and chains it made point into its code. What it
// holds is freed when its last user lets go (camera, chains, models).
class VisionLibrary {
 public:
  explicit VisionLibrary(std::filesystem::path file) : file_(std::move(file)) {}
  VisionLibrary(const VisionLibrary&) = delete;
  VisionLibrary& operator=(const VisionLibrary&) = delete;

  // Null when the module cannot be loaded; why is in `error()` (and logged once).
  IVisionModule* module();
  std::string error();
  bool isLoaded();
  const std::filesystem::path& file() const { return file_; }

  // Where the module lies beside an app or test binary in `binaryFolder`: the same place
  // relative to it in the build tree as in the installed package.
  static std::filesystem::path besideBinary(const std::filesystem::path& binaryFolder);

 private:
  void load();

  const std::filesystem::path file_;
  std::mutex mutex_;
  bool tried_ = false;
  IVisionModule* module_ = nullptr;
  std::string error_;
};

}  // namespace norv::vision
