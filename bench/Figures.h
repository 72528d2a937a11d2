#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace norv::bench {

// The middle value (the upper one of an even count); `values` must not be empty.
inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The machine's load as /proc/loadavg gives it ("2.10 1.85 1.60 3/412 9876"), for printing beside a figure.
inline std::string machineLoad() {
  std::string line;
  if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
    char text[128] = {};
    if (std::fgets(text, sizeof text, file)) line = text;
    std::fclose(file);
  }
  while (!line.empty() && line.back() == '\n') line.pop_back();
  return line.empty() ? "unknown" : line;
}

}  // namespace norv::bench
