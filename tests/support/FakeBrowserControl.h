#pragma once

// A scripted IBrowserControl: front tabs come from a list the test edits, and
// every redirect moves that tab and is recorded. report() plays a browser's push.
// Header-only.

#include <string>
#include <utility>
#include <vector>

#include "ports/BrowserControl.h"

namespace norv::test {

class FakeBrowserControl final : public norv::ports::IBrowserControl {
 public:
  std::vector<norv::ports::BrowserTab> tabs;
  std::vector<std::pair<std::string, std::string>> navigations;  // (tab target, address)
  int refreshes = 0;
  int listings = 0;
  // When set, frontTabs keeps its callback here instead of answering at once.
  bool holdAnswers = false;
  std::vector<TabsCallback> held;
  // Each blocked set handed over, in order.
  std::vector<norv::browser::BlockedSet> blockedSets;

  // A browser reports `tab` as its front tab: it replaces the listed tab of that target.
  void report(const norv::ports::BrowserTab& tab) {
    bool known = false;
    for (auto& shown : tabs)
      if (shown.target == tab.target) known = true, shown = tab;
    if (!known) tabs.push_back(tab);
    tabObservers_.notify(tab);
  }
  // The host processes connectedHostProcesses() gives.
  std::vector<pid_t> hosts;

  // A browser introduces itself through its host `host` (none: a host the test does not name).
  void introduce(const norv::ports::ConnectedBrowser& browser, pid_t host = 0) {
    if (host > 0) hosts.push_back(host);
    browserObservers_.notify(browser);
  }
  // The browsers say what of the blocked set they could not block.
  void sayUnapplied(std::vector<norv::ports::UnappliedEntries> entries) {
    unapplied_ = std::move(entries);
    unappliedObservers_.notify();
  }
  std::size_t tabObservers() const { return tabObservers_.size(); }

  void refreshBrowsers() override { ++refreshes; }
  void frontTabs(TabsCallback done) override {
    ++listings;
    if (holdAnswers) {
      held.push_back(std::move(done));
      return;
    }
    done(tabs);
  }
  void navigate(const norv::ports::BrowserTab& tab, const std::string& url) override {
    navigations.emplace_back(tab.target, url);
    for (auto& shown : tabs)
      if (shown.target == tab.target) shown.url = url;
  }
  void setBlockedSet(const norv::browser::BlockedSet& set) override { blockedSets.push_back(set); }
  core::Subscription observeFrontTabs(TabObserver observer) override { return tabObservers_.add(std::move(observer)); }
  core::Subscription observeBrowsers(BrowserObserver observer) override {
    return browserObservers_.add(std::move(observer));
  }
  std::vector<pid_t> connectedHostProcesses() const override { return hosts; }
  std::vector<norv::ports::UnappliedEntries> unappliedEntries() const override { return unapplied_; }
  core::Subscription observeUnapplied(std::function<void()> observer) override {
    return unappliedObservers_.add(std::move(observer));
  }

 private:
  core::ObserverList<norv::ports::BrowserTab> tabObservers_;
  core::ObserverList<norv::ports::ConnectedBrowser> browserObservers_;
  core::ObserverList<> unappliedObservers_;
  std::vector<norv::ports::UnappliedEntries> unapplied_;
};

}  // namespace norv::test
