#pragma once

// A scripted IBrowserControl: front tabs come from a list the test edits, and
// every redirect moves that tab and is recorded. Header-only.

#include <string>
#include <utility>
#include <vector>

#include "platform/BrowserControl.h"

namespace norv::test {

class FakeBrowserControl final : public norv::platform::IBrowserControl {
 public:
  std::vector<norv::platform::BrowserTab> tabs;
  std::vector<std::pair<std::string, std::string>> navigations;  // (tab target, address)
  int refreshes = 0;
  int listings = 0;
  // When set, frontTabs keeps its callback here instead of answering at once.
  bool holdAnswers = false;
  std::vector<TabsCallback> held;

  void refreshBrowsers() override { ++refreshes; }
  void frontTabs(TabsCallback done) override {
    ++listings;
    if (holdAnswers) {
      held.push_back(std::move(done));
      return;
    }
    done(tabs);
  }
  void navigate(const norv::platform::BrowserTab& tab, const std::string& url) override {
    navigations.emplace_back(tab.target, url);
    for (auto& shown : tabs)
      if (shown.target == tab.target) shown.url = url;
  }
};

}  // namespace norv::test
