#pragma once

#include <functional>

namespace norv::ports {

// Registration state of the root daemon's service; the raw values are the ones
// the app logs.
enum class DaemonServiceStatus {
  notRegistered = 0,
  enabled = 1,
  requiresApproval = 2,
  notFound = 3,
};

// The daemon's service as the service manager last told it, followed live.
// Reading never blocks, never starts a process and never asks the user anything.
class IDaemonServiceStatus {
 public:
  virtual ~IDaemonServiceStatus() = default;
  // notFound until the first answer, and whenever the state cannot be found out.
  virtual DaemonServiceStatus status() = 0;
  // Whether the service runs now (started, or reloading).
  virtual bool isActive() = 0;
  // Whether the service manager has answered since start().
  virtual bool isKnown() = 0;
  // Whether the service manager could be asked at all: false without a system bus or when it did
  // not answer, so that "not found" means the service is not installed only when this is true.
  virtual bool isReachable() { return true; }
  // Asks at once, then follows every change; `changed` runs on the GUI thread
  // after each answer that changes any of the three above. Called at most once.
  virtual void start(std::function<void()> changed) = 0;
};

inline constexpr const char* kDaemonUnitName = "com.brindlelabs.norv.daemon.service";

}  // namespace norv::ports
