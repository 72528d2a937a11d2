#pragma once

// What a process holds in memory, read from /proc: resident and proportional set
// sizes, and which mappings hold the most, so a bench can say where memory goes.

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace norv::bench {

struct Mapping {
  std::string name;  // the file mapped, or "[heap]", "[anon]"...
  double residentMb = 0;
};

struct ProcessMemory {
  double residentMb = 0;
  double proportionalMb = 0;
  std::vector<Mapping> largest;  // by resident size, largest first
};

// `pid` 0 reads this process. Figures stay 0 where /proc cannot be read.
inline ProcessMemory readProcessMemory(pid_t pid = 0, std::size_t top = 5) {
  const std::string base = pid == 0 ? std::string("/proc/self") : "/proc/" + std::to_string(pid);
  ProcessMemory memory;
  std::ifstream smaps(base + "/smaps");
  std::map<std::string, double> byName;
  std::string line;
  std::string current;
  while (std::getline(smaps, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    if (first.back() != ':') {
      // A mapping's header: address range, perms, offset, device, inode, then its name.
      std::string field;
      for (int i = 0; i < 4; ++i) words >> field;
      std::getline(words, current);
      current.erase(0, current.find_first_not_of(' '));
      if (current.empty()) current = "[anon]";
      continue;
    }
    double kb = 0;
    words >> kb;
    if (first == "Rss:") {
      memory.residentMb += kb / 1024.0;
      byName[current] += kb / 1024.0;
    } else if (first == "Pss:") {
      memory.proportionalMb += kb / 1024.0;
    }
  }
  for (auto& [name, mb] : byName) memory.largest.push_back({name, mb});
  std::sort(memory.largest.begin(), memory.largest.end(),
            [](const Mapping& a, const Mapping& b) { return a.residentMb > b.residentMb; });
  if (memory.largest.size() > top) memory.largest.resize(top);
  return memory;
}

inline void printLargestMappings(const ProcessMemory& memory, const char* indent = "    ") {
  for (const auto& mapping : memory.largest)
    std::printf("%s%6.1f MB  %s\n", indent, mapping.residentMb, mapping.name.c_str());
}

}  // namespace norv::bench
