#pragma once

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

class IWebsiteAllowanceTrackerDelegate {
 public:
  virtual ~IWebsiteAllowanceTrackerDelegate() = default;
  // One second of the address on a browser's front tab.
  virtual void didReceiveURL(const std::string& url) = 0;
};

// Asks the browsers for their front tabs, one pass, then the next pass one second
// after that one has finished, and reports every non-empty address it reads.
class BrowserWebsiteAllowanceTracker {
 public:
  static constexpr std::chrono::milliseconds kPassInterval{1000};

  BrowserWebsiteAllowanceTracker(platform::IBrowserControl& browsers, core::ITimerFactory& timers);
  ~BrowserWebsiteAllowanceTracker();
  BrowserWebsiteAllowanceTracker(const BrowserWebsiteAllowanceTracker&) = delete;
  BrowserWebsiteAllowanceTracker& operator=(const BrowserWebsiteAllowanceTracker&) = delete;

  // Non-owning; the delegate clears itself before it goes.
  void setDelegate(IWebsiteAllowanceTrackerDelegate* delegate) { delegate_ = delegate; }
  // Replaces a running loop; the first pass starts now.
  void start();
  void stop();

  bool isTracking() const { return tracking_; }
  std::uint64_t finishedPasses() const { return finishedPasses_; }

 private:
  void runPass(std::uint64_t generation);
  void handleTabs(std::uint64_t generation, const std::vector<platform::BrowserTab>& tabs);

  platform::IBrowserControl& browsers_;
  core::ITimerFactory& timers_;
  IWebsiteAllowanceTrackerDelegate* delegate_ = nullptr;
  bool tracking_ = false;
  std::uint64_t generation_ = 0;  // a stop or a new start turns older passes' answers away
  std::uint64_t finishedPasses_ = 0;
  core::Timer next_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace norv::focus
