#include "focus/apps/ProcessApplicationBlocker.h"

#include "core/storage/Constants.h"
#include "platform/AppIdentity.h"
#include "platform/Processes.h"
#include "shell/services/AppLog.h"

#include <csignal>

namespace norv::focus {

namespace {

// This app ("com.brindlelabs.norv") and its helpers ("com.brindlelabs.norv.agent").
bool isOurOwn(const std::string& id) {
  const std::string_view ours = core::kBundleIdentifier;
  return id == ours || (id.size() > ours.size() && id.starts_with(ours) && id[ours.size()] == '.');
}

}  // namespace

struct ProcessApplicationBlocker::Ending {
  std::unique_ptr<platform::IProcessHandle> handle;
  core::Timer killTimer;
};

ProcessApplicationBlocker::ProcessApplicationBlocker(platform::IProcessTable& processes,
                                                     platform::IAppIdentityResolver& identities,
                                                     core::ITimerFactory& timers, Config config)
    : processes_(processes), identities_(identities), timers_(timers), config_(config) {}

ProcessApplicationBlocker::~ProcessApplicationBlocker() = default;

void ProcessApplicationBlocker::start(const std::set<std::string>& applicationIds) {
  if (started_) return;
  started_ = true;
  blocked_ = applicationIds;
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
  if (blocked_.empty()) return;
  identities_.beginPass();
  std::set<pid_t> current;
  for (const pid_t pid : processes_.processIds()) {
    current.insert(pid);
    if (!seen_.contains(pid)) consider(pid);
  }
  seen_ = std::move(current);
}

void ProcessApplicationBlocker::consider(pid_t pid) {
  if (pid <= 1 || pid == config_.ownPid) return;
  // Held first: what is read next belongs to this process while the handle says it lives.
  auto handle = processes_.open(pid);
  if (!handle) return;
  if (!processes_.isOwnedBy(pid, config_.uid)) return;
  const auto id = identities_.applicationId(pid);
  if (!id || !blocked_.contains(*id) || isOurOwn(*id)) return;
  if (!handle->isAlive()) return;
  qCInfo(lcNorvApp, "Terminating blocked application %s (pid %d).", id->c_str(), static_cast<int>(pid));
  end(std::move(handle));
}

void ProcessApplicationBlocker::end(std::unique_ptr<platform::IProcessHandle> handle) {
  if (!handle->sendSignal(SIGTERM)) return;
  endings_.push_back(Ending{std::move(handle), {}});
  auto ending = std::prev(endings_.end());
  ending->killTimer = timers_.singleShot(config_.grace, [this, ending] {
    // The handle names the process itself, so a pid reused meanwhile is never hit.
    if (ending->handle->isAlive()) ending->handle->sendSignal(SIGKILL);
    endings_.erase(ending);
  });
}

}  // namespace norv::focus
