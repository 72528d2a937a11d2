#pragma once

#include <filesystem>
#include <functional>

namespace norv::ports {

// Tells when one file is written, replaced, renamed or removed. The handler
// runs on the monitor's own thread.
class IFileChangeMonitor {
 public:
  virtual ~IFileChangeMonitor() = default;
  // Ends the current watch first. Logs "Failed to open file for monitoring: <path>"
  // and watches nothing when the file or its folder cannot be watched.
  virtual void startMonitoring(const std::filesystem::path& path, std::function<void()> handler) = 0;
  virtual void stopMonitoring() = 0;
  virtual bool isMonitoring() const = 0;
};

}  // namespace norv::ports
