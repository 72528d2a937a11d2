/*
 * Relays the addresses read by the front-tab pass loop as urlShown signals, one for each non-empty
 * tab in each pass.
 */
#include "allowances/BrowserWebsiteAllowanceTracker.h"

#include "ports/BrowserControl.h"

namespace norv::allowances {

BrowserWebsiteAllowanceTracker::BrowserWebsiteAllowanceTracker(ports::IBrowserControl& browsers,
                                                               core::ITimerFactory& timers)
    : passes_(browsers, timers) {}

// Stops the passes, whose callback captures this, as the tracker is destroyed.
BrowserWebsiteAllowanceTracker::~BrowserWebsiteAllowanceTracker() { stop(); }

void BrowserWebsiteAllowanceTracker::start() {
  passes_.start([this](const std::vector<ports::BrowserTab>& tabs) { handleTabs(tabs); });
}

void BrowserWebsiteAllowanceTracker::stop() { passes_.stop(); }

void BrowserWebsiteAllowanceTracker::handleTabs(const std::vector<ports::BrowserTab>& tabs) {
  for (const auto& tab : tabs) {
    if (tab.url.empty()) continue;
    emit urlShown(tab.url);
    // A slot may stop tracking during emit; the remaining tabs of that pass are then not reported.
    if (!passes_.isRunning()) return;  // a listener stopped tracking
  }
}

}  // namespace norv::allowances
