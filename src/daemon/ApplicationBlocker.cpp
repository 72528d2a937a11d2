/*
 * Keeps a set of blocked application identifiers and, while started, asks the process sweep for
 * matching processes every timing_.period and terminates each one. Checks run as tasks on the
 * serial worker, and each task posts the next. A generation counter ties queued checks to one
 * start, so a stop or restart silences the old chain.
 */
#include "daemon/ApplicationBlocker.h"

#include "daemon/support/Log.h"
#include "ports/Processes.h"

namespace norv::daemon {

ApplicationBlocker::ApplicationBlocker(ISerialWorker& worker, IProcessTable& processes,
                                       IAppIdentityResolver& identities, uid_t consoleUid, pid_t ownPid, Timing timing)
    : worker_(worker), sweep_(processes, identities, core::SweepPolicy{consoleUid, ownPid}), timing_(timing) {}

ApplicationBlocker::~ApplicationBlocker() {
  if (running_) stop();
}

void ApplicationBlocker::update(const std::vector<std::string>& desktopIds) {
  // Duplicates collapse in the set. The next check reads the new set, so the change takes effect
  // on the following pass.
  blocked_ = std::set<std::string>(desktopIds.begin(), desktopIds.end());
  qCInfo(daemonLog, "Updated blocked applications list with %ld apps", static_cast<long>(desktopIds.size()));
}

void ApplicationBlocker::start() {
  if (running_) return;
  qCInfo(daemonLog, "Starting application blocking service...");
  running_ = true;
  const auto generation = ++generation_;
  worker_.post([this, generation] { check(generation); });
  qCInfo(daemonLog, "Application blocking service has started.");
}

void ApplicationBlocker::stop() {
  running_ = false;
  // The counter makes older chains return without rescheduling: start posts with 1, stop makes it
  // 2, start again posts with 3, and a leftover task carrying 1 then ends its chain.
  ++generation_;
  qCInfo(daemonLog, "Stopped application blocking service in daemon.");
}

void ApplicationBlocker::check(std::uint64_t generation) {
  if (generation != generation_) return;
  enforce(blocked_);
  // The next check follows the finished pass; missed ticks do not pile up.
  worker_.postAfter(timing_.period, [this, generation] { check(generation); });
}

void ApplicationBlocker::enforce(const std::set<std::string>& blocked) {
  for (auto& target : sweep_.find(blocked)) target.handle->terminate(timing_.grace, timing_.killWait);
}

}  // namespace norv::daemon
