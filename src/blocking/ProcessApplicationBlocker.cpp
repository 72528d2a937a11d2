/*
 * Ends blocked applications. start keeps the set and, unless it is empty, scans at once and then
 * on a repeating timer. Each scan takes the sweep's matches, sends them SIGTERM and keeps their
 * handles in endings_. A one-shot timer then sends SIGKILL to any process still alive after the
 * grace period.
 */
#include "blocking/ProcessApplicationBlocker.h"

#include "ports/Processes.h"
#include "shell/AppLog.h"

#include <csignal>

namespace norv::blocking {

struct ProcessApplicationBlocker::Ending {
  std::unique_ptr<ports::IProcessHandle> handle;
  core::Timer killTimer;
};

ProcessApplicationBlocker::ProcessApplicationBlocker(ports::IProcessTable& processes,
                                                     ports::IAppIdentityResolver& identities,
                                                     core::ITimerFactory& timers, Config config)
    : sweep_(processes, identities, core::SweepPolicy{config.uid, config.ownPid}), timers_(timers), config_(config) {}

ProcessApplicationBlocker::~ProcessApplicationBlocker() = default;

void ProcessApplicationBlocker::start(const std::set<std::string>& applicationIds) {
  if (started_) return;
  started_ = true;
  blocked_ = applicationIds;
  // seen_ is emptied so that the first scan of this start examines every process.
  seen_.clear();
  // Nothing to block: nothing to scan for, and no reason to wake every second.
  if (blocked_.empty()) return;
  scan();
  ticker_ = timers_.repeating(config_.period, [this] { scan(); });
}

void ProcessApplicationBlocker::stop() {
  started_ = false;
  blocked_.clear();
  seen_.clear();
  ticker_.cancel();
}

void ProcessApplicationBlocker::scan() {
  for (auto& target : sweep_.find(blocked_, &seen_)) {
    qCInfo(lcNorvApp, "Terminating blocked application %s (pid %d).", target.applicationId.c_str(),
           static_cast<int>(target.handle->pid()));
    end(std::move(target.handle));
    emit applicationEnded(QString::fromStdString(target.applicationId));
  }
}

void ProcessApplicationBlocker::end(std::unique_ptr<ports::IProcessHandle> handle) {
  // When SIGTERM cannot be sent, the handle is dropped with no SIGKILL to follow, yet scan still
  // emits applicationEnded.
  if (!handle->sendSignal(SIGTERM)) return;
  endings_.push_back(Ending{std::move(handle), {}});
  // A std::list iterator stays valid while other entries are added or erased, so the timer can
  // keep it and later erase its own entry.
  auto ending = std::prev(endings_.end());
  ending->killTimer = timers_.singleShot(config_.grace, [this, ending] {
    // The handle names the process itself, so a pid reused meanwhile is never hit.
    if (ending->handle->isAlive()) ending->handle->sendSignal(SIGKILL);
    endings_.erase(ending);
  });
}

}  // namespace norv::blocking
