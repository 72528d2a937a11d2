/*
 * Collects log output from platform code for thread-safe assertions. sink returns a callback that
 * appends each level and line under a mutex, and contains and lines read the same list under the
 * same lock. The sink captures this, so a TestLog must outlive every copy of the sink handed out.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "ports/Log.h"

namespace norv::test {

// Collects log lines from platform code for assertions.
class TestLog {
 public:
  norv::ports::LogSink sink() {
    return [this](norv::ports::LogLevel level, const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, line});
    };
  }
  bool contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (const auto& [level, line] : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& entry : lines_) out.push_back(entry.second);
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<norv::ports::LogLevel, std::string>> lines_;
};

}  // namespace norv::test
