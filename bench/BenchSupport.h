#pragma once

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace norv::bench {

// CPU time of the whole process (every thread, OpenCV's own included), in milliseconds.
inline double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The resident memory of this process now, in MiB (0 when /proc cannot tell).
inline double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The keypoint model the build made from the published graph; empty when it was not made.
inline std::filesystem::path builtKeypointModel() {
  const std::filesystem::path model = std::filesystem::path(NORV_BUILD_MODELS_DIR) / "MoveNetSinglePoseThunder.onnx";
  return std::filesystem::exists(model) ? model : std::filesystem::path();
}

inline double wallMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Writes the generated models (tiny, or of real size) into a fresh folder.
inline std::filesystem::path generateModels(bool realSize) {
  auto dir = std::filesystem::temp_directory_path() /
             ("norv-bench-models-" + std::to_string(::getpid()) + (realSize ? "-real" : "-tiny"));
  std::filesystem::create_directories(dir);
  std::string command = std::string("/usr/bin/python3 '") + NORV_VISION_FIXTURES_DIR + "/make_models.py' '" +
                        dir.string() + "'" + (realSize ? " --real-size" : "") + " > /dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("generating the models failed: " + command);
  return dir;
}

}  // namespace norv::bench
