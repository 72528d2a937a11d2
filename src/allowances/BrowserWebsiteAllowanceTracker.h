#pragma once

#include "blocking/FrontTabPasses.h"
#include "core/time/Clock.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace norv::ports {
class IBrowserControl;
struct BrowserTab;
}  // namespace norv::ports

namespace norv::allowances {

// Asks the browsers for their front tabs, one pass, then the next pass one second
// after that one has finished, and reports every non-empty address it reads.
class BrowserWebsiteAllowanceTracker : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPassInterval = blocking::FrontTabPasses::kPassInterval;

  BrowserWebsiteAllowanceTracker(ports::IBrowserControl& browsers, core::ITimerFactory& timers);
  ~BrowserWebsiteAllowanceTracker() override;
  BrowserWebsiteAllowanceTracker(const BrowserWebsiteAllowanceTracker&) = delete;
  BrowserWebsiteAllowanceTracker& operator=(const BrowserWebsiteAllowanceTracker&) = delete;

  // Replaces a running loop; the first pass starts now.
  void start();
  void stop();

  bool isTracking() const { return passes_.isRunning(); }
  std::uint64_t finishedPasses() const { return passes_.finishedPasses(); }

 signals:
  // One second of the address on a browser's front tab.
  void urlShown(const std::string& url);

 private:
  void handleTabs(const std::vector<ports::BrowserTab>& tabs);

  blocking::FrontTabPasses passes_;
};

}  // namespace norv::allowances
