#include "blocking/BrowserWebsiteBlocker.h"

#include "blocking/BlockingPage.h"
#include "ports/BrowserControl.h"

#include <QPointer>

namespace norv::blocking {

BrowserWebsiteBlocker::BrowserWebsiteBlocker(ports::IBrowserControl& browsers, BlockingPage& page, BlockedSites* sites)
    : browsers_(browsers),
      page_(page),
      ownSites_(sites ? nullptr : std::make_unique<BlockedSites>(browsers)),
      sites_(sites ? *sites : *ownSites_),
      part_(sites_.addPart()) {}

BrowserWebsiteBlocker::~BrowserWebsiteBlocker() { stop(); }

void BrowserWebsiteBlocker::start(const core::BlockList& list, bool blockAll,
                                  const std::optional<std::string>& customRedirectURL) {
  rule_.reset();
  reports_.reset();
  redirected_.clear();
  const std::string target = page_.redirectURL(customRedirectURL);
  auto rule = std::make_shared<const TabBlockRule>(list, blockAll, target);
  if (rule->isEmpty()) {
    sites_.clear(part_);
    return;
  }
  // The browsers block before any request from now on; the reports below catch the tabs that
  // show a blocked site already.
  const bool custom = customRedirectURL && target == *customRedirectURL;
  sites_.set(part_, blockRulesOf(list, blockAll), custom ? target : std::string(),
             custom ? BlockingPage::customPageHtml(target) : std::string());
  rule_ = std::move(rule);
  reports_ = browsers_.observeFrontTabs([this](const ports::BrowserTab& tab) { handleTab(tab); });
  // What the browsers show now, then whatever they report again.
  browsers_.frontTabs([self = QPointer(this), current = rule_](auto tabs) {
    if (!self || self->rule_ != current) return;  // gone, stopped or restarted meanwhile
    for (const auto& tab : tabs) self->handleTab(tab);
  });
  browsers_.refreshBrowsers();
}

void BrowserWebsiteBlocker::stop() {
  rule_.reset();
  reports_.reset();
  redirected_.clear();
  sites_.clear(part_);
}

void BrowserWebsiteBlocker::handleTab(const ports::BrowserTab& tab) {
  if (!rule_) return;
  if (!rule_->matches(tab.url)) {
    redirected_.erase(tab.target);  // it left: the next visit is sent away again
    return;
  }
  auto& from = redirected_[tab.target];
  if (from == tab.url) return;
  from = tab.url;
  browsers_.navigate(tab, rule_->redirectTarget());
  emit tabSentAway(QString::fromStdString(tab.url));
}

}  // namespace norv::blocking
