#pragma once

// One pass over the processes for a blocked-application list, the same for the
// app and the daemon. The policy says whose processes may end; the caller says
// how (the app waits on its timers, the daemon on its worker).

#include <sys/types.h>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace norv::ports {
class IAppIdentityResolver;
class IProcessHandle;
class IProcessTable;
}  // namespace norv::ports

namespace norv::core {

// Whether an application id names one of Norv's own programs: the app
// ("com.brindlelabs.norv") and every helper under its name ("….agent", "….daemon").
bool isNorvProgram(std::string_view applicationId);

struct SweepPolicy {
  // Only this user's processes end (real, effective and saved ids all equal).
  uid_t owner;
  // Never the sweeping process itself, nor pid 0 or 1.
  pid_t ownPid;

  bool mayHold(pid_t pid) const { return pid > 1 && pid != ownPid; }
  // A listed application ends; Norv's own programs never do, listed or not.
  static bool mayEnd(const std::string& applicationId, const std::set<std::string>& blocked) {
    return blocked.contains(applicationId) && !isNorvProgram(applicationId);
  }
};

class ProcessSweep {
 public:
  struct Target {
    std::unique_ptr<ports::IProcessHandle> handle;
    std::string applicationId;
  };

  ProcessSweep(ports::IProcessTable& processes, ports::IAppIdentityResolver& identities, SweepPolicy policy);
  ~ProcessSweep();

  // The live processes the policy lets end that run a blocked application, each held
  // by a handle taken before its identity was read (a pid reused meanwhile is never
  // hit). With `seen`, its processes are passed over and it becomes this pass's pids.
  std::vector<Target> find(const std::set<std::string>& blocked, std::set<pid_t>* seen = nullptr);

  const SweepPolicy& policy() const { return policy_; }

 private:
  ports::IProcessTable& processes_;
  ports::IAppIdentityResolver& identities_;
  SweepPolicy policy_;
};

}  // namespace norv::core
