#pragma once

namespace norv::platform {

// Registration state of the root daemon's service; the raw values are the ones
// the app logs.
enum class DaemonServiceStatus {
  notRegistered = 0,
  enabled = 1,
  requiresApproval = 2,
  notFound = 3,
};

class IDaemonServiceStatus {
 public:
  virtual ~IDaemonServiceStatus() = default;
  // Never throws: a state that cannot be found out is notFound.
  virtual DaemonServiceStatus status() = 0;
};

inline constexpr const char* kDaemonUnitName = "com.brindlelabs.norv.daemon.service";

}  // namespace norv::platform
