#pragma once

#include "allowances/IWebsiteAllowanceTrackerDelegate.h"
#include "blocking/FrontTabPasses.h"
#include "core/time/Clock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace norv::platform {
class IBrowserControl;
struct BrowserTab;
}  // namespace norv::platform

namespace norv::focus {

// Asks the browsers for their front tabs, one pass, then the next pass one second
// after that one has finished, and reports every non-empty address it reads.
class BrowserWebsiteAllowanceTracker {
 public:
  static constexpr std::chrono::milliseconds kPassInterval = FrontTabPasses::kPassInterval;

  BrowserWebsiteAllowanceTracker(platform::IBrowserControl& browsers, core::ITimerFactory& timers);
  ~BrowserWebsiteAllowanceTracker();
  BrowserWebsiteAllowanceTracker(const BrowserWebsiteAllowanceTracker&) = delete;
  BrowserWebsiteAllowanceTracker& operator=(const BrowserWebsiteAllowanceTracker&) = delete;

  // Non-owning; the delegate clears itself before it goes.
  void setDelegate(IWebsiteAllowanceTrackerDelegate* delegate) { delegate_ = delegate; }
  // Replaces a running loop; the first pass starts now.
  void start();
  void stop();

  bool isTracking() const { return passes_.isRunning(); }
  std::uint64_t finishedPasses() const { return passes_.finishedPasses(); }

 private:
  void handleTabs(const std::vector<platform::BrowserTab>& tabs);

  IWebsiteAllowanceTrackerDelegate* delegate_ = nullptr;
  FrontTabPasses passes_;
};

}  // namespace norv::focus
