#pragma once

#include "platform/CommandRunner.h"

#include <filesystem>
#include <string>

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

// `systemctl is-enabled <unit>`: enabled/enabled-runtime/static/alias/generated/transient
// count as enabled; disabled/linked/indirect as not registered; masked as requiring the
// administrator's approval; not-found, anything else or a failure to ask as not found.
class SystemdDaemonServiceStatus final : public IDaemonServiceStatus {
 public:
  explicit SystemdDaemonServiceStatus(ICommandRunner& runner, std::string unitName = kDaemonUnitName,
                                      std::filesystem::path systemctl = "/usr/bin/systemctl");
  DaemonServiceStatus status() override;

 private:
  ICommandRunner& runner_;
  std::string unitName_;
  std::filesystem::path systemctl_;
};

}  // namespace norv::platform
