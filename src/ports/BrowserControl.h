#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "browser/relay/BlockedSet.h"
#include "core/utils/Observers.h"

namespace norv::ports {

// The tab a browser shows in front, as far as a control form can see it.
struct BrowserTab {
  std::string browser;  // who shows it: the browser's name
  std::string url;      // the address in the tab
  std::string target;   // how the form reaches this tab again (opaque to callers)
};

// A browser as it introduced itself.
struct ConnectedBrowser {
  std::string name;
  // Whether the browser lets the extension into its private windows.
  bool privateWindows = true;
};

// Entries of the blocked set a browser could not put in force (its own rules' limits, say).
struct UnappliedEntries {
  std::string browser;
  std::size_t entries = 0;

  bool operator==(const UnappliedEntries&) const = default;
};

// Reads and redirects the front tabs of the user's browsers. Matching is the
// caller's business: no data a caller hands over ever becomes script or code.
class IBrowserControl {
 public:
  using TabsCallback = std::function<void(std::vector<BrowserTab>)>;
  using TabObserver = std::function<void(const BrowserTab&)>;
  using BrowserObserver = std::function<void(const ConnectedBrowser&)>;
  virtual ~IBrowserControl() = default;

  // Asks every browser to report its front tab again (the reports reach the tab observers).
  virtual void refreshBrowsers() {}
  // The front tab of every reachable browser. `done` is called exactly once, possibly
  // before this returns; an unreachable browser is left out, never reported as an error.
  virtual void frontTabs(TabsCallback done) = 0;
  // Sends the tab to `url`. Failures are logged, never reported.
  virtual void navigate(const BrowserTab& tab, const std::string& url) = 0;
  // Each front tab a browser reports, as soon as the report arrives (a form that is only
  // asked reports nothing). By value: a form keeps the observer.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  [[nodiscard]] virtual core::Subscription observeFrontTabs(TabObserver) { return {}; }
  // Each browser as it introduces itself.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  [[nodiscard]] virtual core::Subscription observeBrowsers(BrowserObserver) { return {}; }
  // The processes of the native messaging hosts through which browsers are connected now, each
  // introduced (one per connection): a host runs under the browser process that started it.
  virtual std::vector<pid_t> connectedHostProcesses() const { return {}; }
  // What is blocked now, the whole set at each change: each browser blocks it before a request
  // is sent, now and whenever it connects later (a form that cannot does nothing).
  virtual void setBlockedSet(const browser::BlockedSet&) {}
  // The browsers that said they could not put the whole set in force, with how many entries they
  // left out; `observeUnapplied` is told each time this changes.
  virtual std::vector<UnappliedEntries> unappliedEntries() const { return {}; }
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  [[nodiscard]] virtual core::Subscription observeUnapplied(std::function<void()>) { return {}; }
};

}  // namespace norv::ports
