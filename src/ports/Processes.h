#pragma once

#include <sys/types.h>
#include <chrono>
#include <memory>
#include <vector>

namespace norv::ports {

// A process held by a handle that cannot be confused with a later process
// that happens to get the same pid (a pidfd on Linux).
class IProcessHandle {
 public:
  virtual ~IProcessHandle() = default;
  virtual pid_t pid() const = 0;
  // Whether the held process still runs (has not exited).
  virtual bool isAlive() = 0;
  // Sends `signal` without waiting; true when it was delivered or the process is gone.
  virtual bool sendSignal(int signal) = 0;
  // SIGTERM, up to `grace` for the process to end, then SIGKILL and up to
  // `killWait` more. Returns whether the process is gone.
  virtual bool terminate(std::chrono::milliseconds grace, std::chrono::milliseconds killWait) = 0;
};

class IProcessTable {
 public:
  virtual ~IProcessTable() = default;
  virtual std::vector<pid_t> processIds() = 0;
  // Opens a handle on a process, or nothing when it is gone or cannot be held.
  virtual std::unique_ptr<IProcessHandle> open(pid_t pid) = 0;
  // True only when the real, effective and saved user ids all equal `uid`.
  virtual bool isOwnedBy(pid_t pid, uid_t uid) = 0;
};

}  // namespace norv::ports
