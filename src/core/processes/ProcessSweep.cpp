/*
 * Walks the process table once and collects each process running a blocked application that the
 * policy lets end. Each one is held by a handle opened before its identity is read. An optional
 * `seen` set skips the pids of the previous pass and is then replaced by this pass's pids.
 */
#include "core/processes/ProcessSweep.h"

#include "core/storage/Constants.h"
#include "ports/AppIdentity.h"
#include "ports/Processes.h"

namespace norv::core {

bool isNorvProgram(std::string_view id) {
  const std::string_view ours = kAppId;
  // Matches the id itself, or any id that continues it after a dot; an id that only shares the
  // prefix without the dot does not match.
  return id == ours || (id.size() > ours.size() && id.starts_with(ours) && id[ours.size()] == '.');
}

ProcessSweep::ProcessSweep(ports::IProcessTable& processes, ports::IAppIdentityResolver& identities, SweepPolicy policy)
    : processes_(processes), identities_(identities), policy_(policy) {}

ProcessSweep::~ProcessSweep() = default;

std::vector<ProcessSweep::Target> ProcessSweep::find(const std::set<std::string>& blocked, std::set<pid_t>* seen) {
  std::vector<Target> found;
  // An empty list returns before beginPass and leaves `seen` untouched.
  if (blocked.empty()) return found;
  identities_.beginPass();
  std::set<pid_t> current;
  for (const pid_t pid : processes_.processIds()) {
    // Recorded before any filter, so a pid refused in this pass is still skipped in the next.
    current.insert(pid);
    if (seen && seen->contains(pid)) continue;
    if (!policy_.mayHold(pid)) continue;
    // Held first: what is read next belongs to this process while the handle says it lives.
    auto handle = processes_.open(pid);
    if (!handle) continue;
    if (!processes_.isOwnedBy(pid, policy_.owner)) continue;
    const auto id = identities_.applicationId(pid);
    if (!id || !SweepPolicy::mayEnd(*id, blocked)) continue;
    if (!handle->isAlive()) continue;
    found.push_back(Target{std::move(handle), *id});
  }
  if (seen) *seen = std::move(current);
  return found;
}

}  // namespace norv::core
