#pragma once

#include "daemon/ConsoleUserFiles.h"
#include "daemon/support/RootPaths.h"

#include <memory>

namespace norv::core {
class IClock;
}
namespace norv::platform {
class ICommandRunner;
}

namespace norv::daemon {

class Daemon;

// Everything the daemon builds for one console user: their files, the blocking
// wired for their home and account, a serial worker of its own and the Daemon
// over them. Another user at the console gets another one, as a restart would
// build it; nothing of the blocking is undone in between.
class ConsoleUserDaemon {
 public:
  ConsoleUserDaemon(const RootPaths& root, const ConsoleUserFiles& files, platform::ICommandRunner& commands,
                    const core::IClock& clock);
  // Lets a running task finish and drops the rest, then takes everything down.
  ~ConsoleUserDaemon();
  ConsoleUserDaemon(const ConsoleUserDaemon&) = delete;
  ConsoleUserDaemon& operator=(const ConsoleUserDaemon&) = delete;

  const UserAccount& user() const { return files_.user; }
  Daemon& daemon();
  // For the end of the process: false when a task still runs and was left to run.
  bool stopUnlessBusy();

 private:
  struct Parts;
  ConsoleUserFiles files_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace norv::daemon
