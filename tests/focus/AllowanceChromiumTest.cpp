/*
 * Drives a headless Chromium that shows a loopback page of an allowed site through the real
 * allowance stack. The manager counts seconds through the tracker, and the allowance blocker hands
 * over to the browser blocker once the three-second allowance is used. One manual clock is shared
 * by the browser, the blocker, the tracker and the manager, so a second passes only when the test
 * advances it, and each check first waits for a tracker pass to finish. The test is skipped when
 * Chromium cannot start, and it ends by checking that the usage was written to the user defaults
 * file.
 */
#include <gtest/gtest.h>

#include "core/state/AppState.h"
#include "core/storage/UserDefaults.h"
#include "core/time/ManualClock.h"
#include "focus/allowances/AllowanceWebsiteBlocker.h"
#include "focus/allowances/BrowserWebsiteAllowanceTracker.h"
#include "focus/allowances/WebsiteAllowanceManager.h"
#include "focus/website/BlockingPage.h"
#include "focus/website/BrowserWebsiteBlocker.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/HeadlessChromium.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;

namespace {

// A real browser on a loopback page of an allowed site: its seconds are counted
// through the DevTools form, and the tab is sent to the blocking page once spent.
TEST(AllowanceChromiumTest, CountsAnAllowedSiteAndRedirectsItOnceTheAllowanceIsSpent) {
  norv::test::LoopbackHttpServer pages;
  // Twenty queued replies give the browser enough page loads for the whole test.
  for (int i = 0; i < 20; ++i)
    pages.enqueue(norv::test::LoopbackHttpServer::Reply{200, "<html><body>news</body></html>", "text/html"});
  const QString start = QStringLiteral("http://news.allowed.test:%1/today").arg(pages.port());
  norv::core::ManualClock clock;
  norv::test::HeadlessChromium chromium(clock);
  // chromium.start returns a non-empty reason when it cannot run, and the test is then skipped
  // rather than failed.
  if (const auto why = chromium.start(start, "allowed.test"); !why.empty()) GTEST_SKIP() << why;

  norv::core::AppState state;
  state.editSettings([](norv::core::Settings& s) {
    s.websiteAllowanceSettings.isEnabled = true;
    // One allowance of 3 seconds is set for allowed.test, while the browser opens
    // news.allowed.test, a subdomain whose time the test expects to count against it.
    s.websiteAllowanceSettings.allowances.emplace_back(norv::core::Uuid::random(), "allowed.test", 3);
  });
  norv::core::UserDefaultsOptions options;
  options.file = norv::test::makeTempDir("group") / "defaults.json";
  norv::core::UserDefaults defaults(options);
  norv::focus::BlockingPage page(norv::test::makeTempDir("data"));
  norv::focus::BrowserWebsiteBlocker browserBlocker(chromium.control(), clock, page);
  norv::focus::AllowanceWebsiteBlocker blocker(browserBlocker);
  norv::focus::BrowserWebsiteAllowanceTracker tracker(chromium.control(), clock);
  norv::focus::WebsiteAllowanceManager manager(state, blocker, tracker, defaults, clock, clock);
  // Looks up allowed.test's usage in the manager's report; -1 means the entry is absent, which
  // would fail every usage check.
  const auto usage = [&]() -> std::int64_t {
    for (const auto& r : manager.websitesAllowances())
      if (r.url == "allowed.test") return r.usageTodayInSeconds;
    return -1;
  };

  manager.start();
  // One second per pass: each pass is answered before the clock moves on.
  std::uint64_t passes = 0;
  // Four passes trace the usage 0, 1, 2, 3. Seconds 0 to 2 check that the site is still open and
  // then advance the clock. At second 3 the allowance is spent, so the clock stays put and
  // blocking is expected.
  for (int second = 0; second < 4; ++second) {
    // Waits for a pass newer than the last one seen, so each usage reading reflects the clock's
    // latest advance.
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return tracker.finishedPasses() > passes; },
                                                       std::chrono::milliseconds(10000)))
        << "second " << second;
    passes = tracker.finishedPasses();
    EXPECT_EQ(usage(), second) << "second " << second;
    if (second < 3) {
      EXPECT_FALSE(browserBlocker.isBlocking()) << "second " << second;
      clock.advance(1s);
    }
  }
  // With 3 of 3 seconds used, the browser blocker must be on.
  EXPECT_TRUE(browserBlocker.isBlocking());
  const std::string target = page.fallbackURL();
  // The redirect happens asynchronously, so the front tab is polled until it shows the blocking
  // page's fallback address.
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return chromium.frontUrl() == target; },
                                                     std::chrono::milliseconds(10000)))
      << "front tab still shows " << chromium.frontUrl();
  // The usage is persisted as JSON text, and a substring search is enough to find the count of 3.
  EXPECT_NE(
      defaults.string(norv::core::defaults_keys::kWebsitesAllowances).value_or("").find(R"("usageTodayInSeconds":3)"),
      std::string::npos);
  manager.stop();
}

}  // namespace
