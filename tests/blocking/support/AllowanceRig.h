#pragma once

// The website allowances as the app wires them, over the browsers a test gives:
// their own browser blocker and tracker, settings with one site's allowance, and
// shared defaults in a temporary folder. Header-only.

#include <cstdint>
#include <string>

#include "allowances/AllowanceWebsiteBlocker.h"
#include "allowances/BrowserWebsiteAllowanceTracker.h"
#include "allowances/WebsiteAllowanceManager.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test {

struct AllowanceRig {
  AllowanceRig(ports::IBrowserControl& browsers, core::ManualClock& clock, const std::string& site,
               std::int64_t seconds)
      : browserBlocker(browsers, page),
        tracker(browsers, clock),
        manager(state, blocker, tracker, defaults, clock, clock) {
    state.editSettings([&](core::Settings& s) {
      s.websiteAllowanceSettings.isEnabled = true;
      s.websiteAllowanceSettings.allowances.emplace_back(core::Uuid::random(), site, seconds);
    });
  }
  // The site's usage today; -1 before it has a record.
  std::int64_t usage(const std::string& site) const {
    for (const auto& record : manager.websitesAllowances())
      if (record.url == site) return record.usageTodayInSeconds;
    return -1;
  }

  static core::SharedDefaultsOptions defaultsOptions() {
    core::SharedDefaultsOptions options;
    options.file = makeTempDir("group") / "defaults.json";
    return options;
  }

  core::AppState state;
  core::SharedDefaults defaults{defaultsOptions()};
  blocking::BlockingPage page{makeTempDir("data")};
  blocking::BrowserWebsiteBlocker browserBlocker;
  allowances::AllowanceWebsiteBlocker blocker{browserBlocker};
  allowances::BrowserWebsiteAllowanceTracker tracker;
  allowances::WebsiteAllowanceManager manager;
};

}  // namespace norv::test
