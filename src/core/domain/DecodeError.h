#pragma once

#include <stdexcept>
#include <string>

namespace norv::core {

// A document that cannot be read. `keyPath` names the first offending value,
// e.g. "deepWorkSessions[1].scheduleSettings.endMinute" (empty for the whole text).
class DecodeError : public std::runtime_error {
 public:
  DecodeError(std::string keyPath, const std::string& problem)
      : std::runtime_error(keyPath.empty() ? problem : keyPath + ": " + problem), keyPath_(std::move(keyPath)) {}
  const std::string& keyPath() const { return keyPath_; }

 private:
  std::string keyPath_;
};

}  // namespace norv::core
