/*
 * Redirects browser front tabs that match a block rule to the blocking page. start() builds the
 * rule, subscribes to tab reports and asks once for the tabs shown now. handleTab() navigates
 * every tab the rule matches. stop() drops the rule and the subscription; both paths go through
 * handleTab, which does nothing without a rule.
 */
#include "focus/website/BrowserWebsiteBlocker.h"

#include "focus/website/BlockingPage.h"
#include "platform/BrowserControl.h"

namespace norv::focus {

BrowserWebsiteBlocker::BrowserWebsiteBlocker(platform::IBrowserControl& browsers, BlockingPage& page)
    : browsers_(browsers), page_(page) {}

BrowserWebsiteBlocker::~BrowserWebsiteBlocker() { stop(); }

void BrowserWebsiteBlocker::start(const core::BlockList& list, bool blockAll,
                                  const std::optional<std::string>& customRedirectURL) {
  // Any earlier rule and subscription are dropped first, so an empty rule leaves the blocker
  // stopped.
  stop();
  auto rule = std::make_shared<const TabBlockRule>(list, blockAll, page_.redirectURL(customRedirectURL));
  if (rule->isEmpty()) return;
  rule_ = std::move(rule);
  reports_ = browsers_.observeFrontTabs([this](const platform::BrowserTab& tab) { handleTab(tab); });
  // What the browsers show now, then whatever they report again.
  browsers_.frontTabs([this, alive = std::weak_ptr<bool>(alive_), current = rule_](auto tabs) {
    // Comparing pointers detects a restart: a newer rule is a different object even when its
    // content is equal.
    if (alive.expired() || rule_ != current) return;  // gone, stopped or restarted meanwhile
    for (const auto& tab : tabs) handleTab(tab);
  });
  browsers_.refreshBrowsers();
}

void BrowserWebsiteBlocker::stop() {
  // With rule_ null, handleTab ignores any report that still arrives.
  rule_.reset();
  reports_.reset();
}

void BrowserWebsiteBlocker::handleTab(const platform::BrowserTab& tab) {
  if (rule_ && rule_->matches(tab.url)) browsers_.navigate(tab, rule_->redirectTarget());
}

}  // namespace norv::focus
