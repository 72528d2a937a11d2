#include "focus/website/BrowserWebsiteBlocker.h"

#include "focus/website/BlockingPage.h"
#include "platform/BrowserControl.h"

namespace norv::focus {

BrowserWebsiteBlocker::BrowserWebsiteBlocker(platform::IBrowserControl& browsers, core::ITimerFactory& timers,
                                             BlockingPage& page)
    : browsers_(browsers), timers_(timers), page_(page) {}

BrowserWebsiteBlocker::~BrowserWebsiteBlocker() { stop(); }

void BrowserWebsiteBlocker::start(const std::vector<std::string>& domains, bool blockAll,
                                  const std::optional<std::string>& customRedirectURL) {
  stop();
  auto rule = std::make_shared<const TabBlockRule>(domains, blockAll, page_.redirectURL(customRedirectURL));
  if (rule->isEmpty()) return;
  rule_ = std::move(rule);
  browsers_.refreshBrowsers();
  runPass(generation_);
}

void BrowserWebsiteBlocker::stop() {
  ++generation_;
  rule_.reset();
  next_.cancel();
}

void BrowserWebsiteBlocker::runPass(std::uint64_t generation) {
  std::weak_ptr<bool> alive = alive_;
  browsers_.frontTabs([this, alive, generation](std::vector<platform::BrowserTab> tabs) {
    if (alive.expired()) return;
    handleTabs(generation, tabs);
  });
}

void BrowserWebsiteBlocker::handleTabs(std::uint64_t generation, const std::vector<platform::BrowserTab>& tabs) {
  // Answers of a pass that was under way when blocking stopped or restarted change nothing.
  if (generation != generation_ || !rule_) return;
  const auto rule = rule_;
  for (const auto& tab : tabs)
    if (rule->matches(tab.url)) browsers_.navigate(tab, rule->redirectTarget());
  ++finishedPasses_;
  next_ = timers_.singleShot(kPassInterval, [this, generation] { runPass(generation); });
}

}  // namespace norv::focus
