#include "agent/AgentLoop.h"

#include <system_error>
#include <utility>

namespace norv::agent {

AgentLoop::AgentLoop(std::filesystem::path app, IAppProbe& probe, IAppLauncher& launcher, core::ITimerFactory& timers,
                     IAgentLog& log)
    : app_(std::move(app)), probe_(probe), launcher_(launcher), timers_(timers), log_(log) {}

void AgentLoop::start(Finished finished) {
  finished_ = std::move(finished);
  check();
}

void AgentLoop::check() {
  if (probe_.isAppRunning()) {
    next_ = timers_.singleShot(kPauseWhileRunning, [this] { check(); });
    return;
  }
  // The plain file-system path: a percent-encoded form would name no file once the path holds a blank.
  if (appIsMissing()) {
    log_.error("Error: tried to restart the app at path " + app_.string() + " but the app was not found.");
    if (finished_) finished_(0);
    return;
  }
  // A failure that repeats every few seconds (a folder it may not enter, say) is logged once;
  // the loop keeps trying quietly until the launch works or fails another way.
  if (auto failure = launcher_.launch(app_)) {
    if (failure != lastFailure_) log_.error("Failed to launch Norv: " + *failure);
    lastFailure_ = std::move(failure);
  } else {
    lastFailure_.reset();
  }
  next_ = timers_.singleShot(kPauseAfterLaunch, [this] { check(); });
}

bool AgentLoop::appIsMissing() const {
  // Only a path that names nothing counts as missing; any other failure to look (a permission
  // problem, say) is left to the launch attempt, which logs it and lets the loop go on.
  std::error_code ec;
  auto status = std::filesystem::status(app_, ec);
  return status.type() == std::filesystem::file_type::not_found;
}

}  // namespace norv::agent
