#pragma once

#include <sys/types.h>
#include <optional>
#include <string>

namespace norv::ports {

// Maps a running process to the identifier a blocked application is listed
// under (`BlockedApp.desktopId`).
class IAppIdentityResolver {
 public:
  virtual ~IAppIdentityResolver() = default;
  // Called once before each pass over the processes; caches may refresh.
  virtual void beginPass() {}
  virtual std::optional<std::string> applicationId(pid_t pid) = 0;
};

}  // namespace norv::ports
