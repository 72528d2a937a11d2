#pragma once

// The running app's lock file (see core/instance/AppInstanceLock.h for the
// contract the login agent relies on): held for the whole life of the process.

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace norv::app {

class InstanceLock {
 public:
  enum class Outcome {
    acquired,       // this process is the one instance
    heldByAnother,  // another instance runs: exit at once
    unavailable,    // no lock could be made (no folder, a planted link...): run without one
  };

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock at `path` for this process (`pid` is written into it).
  static InstanceLock acquire(const std::filesystem::path& path, pid_t pid);

  Outcome outcome() const { return outcome_; }
  // Why the lock is unavailable, or the holder's pid text for heldByAnother.
  const std::string& detail() const { return detail_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::unavailable;
  std::string detail_;
};

}  // namespace norv::app
