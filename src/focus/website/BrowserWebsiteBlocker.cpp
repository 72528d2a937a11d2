#include "focus/website/BrowserWebsiteBlocker.h"

#include "focus/website/BlockingPage.h"
#include "platform/BrowserControl.h"

namespace norv::focus {

BrowserWebsiteBlocker::BrowserWebsiteBlocker(platform::IBrowserControl& browsers, core::ITimerFactory& timers,
                                             BlockingPage& page)
    : browsers_(browsers), page_(page), passes_(browsers, timers) {}

BrowserWebsiteBlocker::~BrowserWebsiteBlocker() { stop(); }

void BrowserWebsiteBlocker::start(const std::vector<std::string>& domains, bool blockAll,
                                  const std::optional<std::string>& customRedirectURL) {
  stop();
  auto rule = std::make_shared<const TabBlockRule>(domains, blockAll, page_.redirectURL(customRedirectURL));
  if (rule->isEmpty()) return;
  rule_ = std::move(rule);
  passes_.start([this](const std::vector<platform::BrowserTab>& tabs) { handleTabs(tabs); });
}

void BrowserWebsiteBlocker::stop() {
  rule_.reset();
  passes_.stop();
}

void BrowserWebsiteBlocker::handleTabs(const std::vector<platform::BrowserTab>& tabs) {
  // Answers of a pass that was under way when blocking stopped or restarted never get here.
  const auto rule = rule_;
  for (const auto& tab : tabs)
    if (rule->matches(tab.url)) browsers_.navigate(tab, rule->redirectTarget());
}

}  // namespace norv::focus
