#pragma once

#include <functional>
#include <string>
#include <vector>

namespace norv::platform {

// The tab a browser shows in front, as far as a control form can see it.
struct BrowserTab {
  std::string browser;  // who shows it: a browser's name or its debugging endpoint
  std::string url;      // the address in the tab
  std::string target;   // how the form reaches this tab again (opaque to callers)
};

// Reads and redirects the front tabs of the user's browsers. Matching is the
// caller's business: no data a caller hands over ever becomes script or code.
class IBrowserControl {
 public:
  using TabsCallback = std::function<void(std::vector<BrowserTab>)>;
  virtual ~IBrowserControl() = default;

  // Looks again for the browsers this form can control; blocking calls it once per start.
  virtual void refreshBrowsers() {}
  // The front tab of every reachable browser. `done` is called exactly once, possibly
  // before this returns; an unreachable browser is left out, never reported as an error.
  virtual void frontTabs(TabsCallback done) = 0;
  // Sends the tab to `url`. Failures are logged, never reported.
  virtual void navigate(const BrowserTab& tab, const std::string& url) = 0;
};

}  // namespace norv::platform
