#pragma once

#include "platform/CommandRunner.h"
#include "platform/DaemonServiceStatus.h"

#include <filesystem>
#include <string>

namespace norv::platform {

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
