#pragma once

#include "core/processes/ProcessSweep.h"
#include "daemon/support/SerialWorker.h"

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace norv::ports {
class IAppIdentityResolver;
class IProcessTable;
}  // namespace norv::ports

namespace norv::daemon {

using ports::IAppIdentityResolver;
using ports::IProcessTable;

// Ends the console user's processes that belong to a blocked application
// (what may end is the sweep's policy), checking every few seconds while started. Every call, and every check,
// runs on the serial worker; the blocker must be destroyed after the
// worker has stopped or the lane it posts through is closed.
class ApplicationBlocker {
 public:
  struct Timing {
    std::chrono::milliseconds period{3000};
    std::chrono::milliseconds grace{1000};     // after SIGTERM
    std::chrono::milliseconds killWait{1000};  // after SIGKILL
  };

  ApplicationBlocker(ISerialWorker& worker, IProcessTable& processes, IAppIdentityResolver& identities,
                     uid_t consoleUid, pid_t ownPid, Timing timing);
  ~ApplicationBlocker();
  ApplicationBlocker(const ApplicationBlocker&) = delete;
  ApplicationBlocker& operator=(const ApplicationBlocker&) = delete;

  // Replaces the blocked set with these identifiers.
  void update(const std::vector<std::string>& desktopIds);
  // Starts the periodic checks (the first one at once), unless they run.
  void start();
  void stop();
  bool isRunning() const { return running_; }
  const std::set<std::string>& blockedIdentifiers() const { return blocked_; }

  // One pass over the processes with the given set.
  void enforce(const std::set<std::string>& blocked);

 private:
  void check(std::uint64_t generation);

  ISerialWorker& worker_;
  core::ProcessSweep sweep_;
  Timing timing_;
  std::set<std::string> blocked_;
  bool running_ = false;
  std::uint64_t generation_ = 0;  // a stop makes checks already queued do nothing
};

}  // namespace norv::daemon
