#pragma once

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace norv::bench {

// CPU time of the whole process (every thread, OpenCV's own included), in milliseconds.
inline double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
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
