#pragma once

#include "daemon/ConsoleUserFiles.h"
#include "daemon/support/RootPaths.h"

#include <memory>

namespace norv::core {
class IClock;
}
namespace norv::ports {
class ICommandRunner;
}  // namespace norv::ports

namespace norv::daemon {

class Daemon;
class SerialWorker;

// Everything the daemon builds for one console user: their files, the blocking
// wired for their home and account, a lane of the process's serial worker and
// the Daemon over them. Another user at the console gets another one, as a
// restart would build it; nothing of the blocking is undone in between.
class ConsoleUserDaemon {
 public:
  ConsoleUserDaemon(const RootPaths& root, const ConsoleUserFiles& files, ports::ICommandRunner& commands,
                    const core::IClock& clock, SerialWorker& worker);
  // Never waits: the user's clearing of caches is cut short, their tasks still
  // waiting are dropped, and what they are built from is taken down on the
  // worker once the task it may be running is done. The next user's tasks come
  // after it, so blocks go from this user's straight to the next one's.
  ~ConsoleUserDaemon();
  ConsoleUserDaemon(const ConsoleUserDaemon&) = delete;
  ConsoleUserDaemon& operator=(const ConsoleUserDaemon&) = delete;

  const ports::UserAccount& user() const { return files_.user; }
  Daemon& daemon();
  // Cuts the clearing of the user's caches short (the process is ending).
  void stopClearingCaches();
  // The same, and its thread is left to the end of the process, which comes
  // next: nothing of this may be used or destroyed after.
  void letThreadsGo();

 private:
  struct Parts;
  ConsoleUserFiles files_;
  SerialWorker& worker_;
  // Shared with the start-up task, which may still wait for the user's lock when this goes.
  std::shared_ptr<Parts> parts_;
};

}  // namespace norv::daemon
