#pragma once

#include "core/time/Clock.h"
#include "focus/website/FrontTabPasses.h"
#include "focus/website/IBrowserWebsiteBlocker.h"
#include "focus/website/TabBlockRule.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norv::platform {
class IBrowserControl;
struct BrowserTab;
}  // namespace norv::platform

namespace norv::focus {

class BlockingPage;

// One pass over the browsers' front tabs, then the next pass one second after
// that one has finished, on the injected timers.
class BrowserWebsiteBlocker final : public IBrowserWebsiteBlocker {
 public:
  static constexpr std::chrono::milliseconds kPassInterval = FrontTabPasses::kPassInterval;

  BrowserWebsiteBlocker(platform::IBrowserControl& browsers, core::ITimerFactory& timers, BlockingPage& page);
  ~BrowserWebsiteBlocker() override;

  void start(const std::vector<std::string>& domains, bool blockAll,
             const std::optional<std::string>& customRedirectURL) override;
  void stop() override;

  bool isBlocking() const { return rule_ != nullptr; }
  // The passes finished since construction (for tests and the bench).
  std::uint64_t finishedPasses() const { return passes_.finishedPasses(); }

 private:
  void handleTabs(const std::vector<platform::BrowserTab>& tabs);

  platform::IBrowserControl& browsers_;
  BlockingPage& page_;
  std::shared_ptr<const TabBlockRule> rule_;
  FrontTabPasses passes_;
};

}  // namespace norv::focus
