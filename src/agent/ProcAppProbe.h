#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "agent/AgentLoop.h"

namespace norv::agent {

// Finds the app among this user's processes through /proc. First the pid named by the app's lock file;
// when that names no live instance (no file yet, a stale pid, an app that does not write it), a scan of
// the user's processes for the app's executable. A process name alone is never taken as proof.
class ProcAppProbe final : public IAppProbe {
 public:
  ProcAppProbe(std::filesystem::path app, std::filesystem::path lockFile, uid_t uid,
               std::filesystem::path procRoot = "/proc");

  bool isAppRunning() override;

  // The pid the lock file names, if it is a regular file of this user (not followed through a link).
  std::optional<pid_t> pidFromLockFile() const;

  // A process of this user running the app: its executable is the app's file, or the app is a script
  // and the process is the interpreter running it. `namedByLock`: the lock file names this pid, so an
  // executable of the app's name counts as well (the app started from elsewhere).
  bool isAppProcess(pid_t pid, bool namedByLock) const;

 private:
  struct AppFile;
  AppFile appFile() const;
  bool isAppProcess(pid_t pid, bool namedByLock, const AppFile& app) const;
  bool belongsToUser(pid_t pid) const;
  bool runsAppExecutable(pid_t pid, bool namedByLock, const AppFile& app) const;
  bool interpretsAppScript(pid_t pid, const AppFile& app) const;
  bool scanForApp(const AppFile& app) const;

  std::filesystem::path app_;
  std::filesystem::path lockFile_;
  uid_t uid_;
  std::filesystem::path procRoot_;
};

}  // namespace norv::agent
