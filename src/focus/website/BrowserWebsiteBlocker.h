#pragma once

#include "core/utils/Observers.h"
#include "focus/website/IBrowserWebsiteBlocker.h"
#include "focus/website/TabBlockRule.h"

#include <memory>
#include <optional>
#include <string>

namespace norv::platform {
class IBrowserControl;
struct BrowserTab;
}  // namespace norv::platform

namespace norv::focus {

class BlockingPage;

// Sends a front tab to the blocking page as soon as a browser reports it: the tabs shown
// when blocking starts at once, every later one as its report arrives. No timer.
class BrowserWebsiteBlocker final : public IBrowserWebsiteBlocker {
 public:
  BrowserWebsiteBlocker(platform::IBrowserControl& browsers, BlockingPage& page);
  ~BrowserWebsiteBlocker() override;

  void start(const core::BlockList& list, bool blockAll, const std::optional<std::string>& customRedirectURL) override;
  void stop() override;

  bool isBlocking() const { return rule_ != nullptr; }

 private:
  void handleTab(const platform::BrowserTab& tab);

  platform::IBrowserControl& browsers_;
  BlockingPage& page_;
  std::shared_ptr<const TabBlockRule> rule_;
  core::Subscription reports_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace norv::focus
