/*
 * Polls the browsers' front tabs in a loop, one pass at a time. runPass asks for the tabs;
 * handleTabs hands each address to the delegate and only then arms a single-shot timer for the
 * next pass, so passes never overlap. The generation counter, bumped by stop(), makes a late
 * answer from an earlier run end that run's loop.
 */
#include "focus/allowances/BrowserWebsiteAllowanceTracker.h"

#include "platform/BrowserControl.h"

namespace norv::focus {

BrowserWebsiteAllowanceTracker::BrowserWebsiteAllowanceTracker(platform::IBrowserControl& browsers,
                                                               core::ITimerFactory& timers)
    : browsers_(browsers), timers_(timers) {}

BrowserWebsiteAllowanceTracker::~BrowserWebsiteAllowanceTracker() { stop(); }

void BrowserWebsiteAllowanceTracker::start() {
  stop();
  tracking_ = true;
  browsers_.refreshBrowsers();
  // This pass carries the current generation, so the loop it starts lasts only until the next
  // stop().
  runPass(generation_);
}

void BrowserWebsiteAllowanceTracker::stop() {
  ++generation_;
  tracking_ = false;
  next_.cancel();
}

void BrowserWebsiteAllowanceTracker::runPass(std::uint64_t generation) {
  // The weak pointer covers a tracker destroyed before the browsers answer; the generation covers
  // one that was stopped.
  std::weak_ptr<bool> alive = alive_;
  browsers_.frontTabs([this, alive, generation](std::vector<platform::BrowserTab> tabs) {
    if (alive.expired()) return;
    handleTabs(generation, tabs);
  });
}

void BrowserWebsiteAllowanceTracker::handleTabs(std::uint64_t generation,
                                                const std::vector<platform::BrowserTab>& tabs) {
  if (generation != generation_) return;
  for (const auto& tab : tabs) {
    // Without a delegate the tabs are skipped, but the pass still counts and the next one is
    // scheduled.
    if (tab.url.empty() || !delegate_) continue;
    delegate_->didReceiveURL(tab.url);
    // The delegate may have stopped or restarted tracking.
    if (generation != generation_) return;
  }
  ++finishedPasses_;
  next_ = timers_.singleShot(kPassInterval, [this, generation] { runPass(generation); });
}

}  // namespace norv::focus
