/*
 * Checks the browser side of website blocking against a fake browser control. It covers redirects
 * made as reports arrive, stop, restart and destruction turning away late answers, the empty-list
 * case, matching across a shared address table, how the session blocker splits work between the
 * daemon and the browser, and the private-window notice. The fake records navigations, refreshes
 * and listings, and it can hold list answers so a test can deliver them after the blocker has
 * stopped or been replaced. RecordingBrowserBlocker stands in for the browser blocker when only
 * its start and stop arguments matter.
 */
#include <gtest/gtest.h>

#include "focus/website/BlockingPage.h"
#include "focus/website/BrowserWebsiteBlocker.h"
#include "focus/website/PrivateWindowNotice.h"
#include "focus/website/WebsiteBlocker.h"
#include "tests/support/AddressTable.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/TestEnvironment.h"

using norv::core::BlockList;
using norv::focus::BrowserWebsiteBlocker;
using norv::ipc::DaemonLinkMessageKind;
using norv::platform::BrowserTab;

namespace {

// Fixture in which the blocker lists tabs from the fake, navigates through it, and redirects to
// the blocking page's fallback address.
class BrowserBlockingTest : public ::testing::Test {
 protected:
  norv::test::FakeBrowserControl browsers;
  norv::focus::BlockingPage page{norv::test::makeTempDir("data")};
  BrowserWebsiteBlocker blocker{browsers, page};
};

// Records every start and counts stops, so a test can check what the session blocker passed down
// without any browser.
class RecordingBrowserBlocker final : public norv::focus::IBrowserWebsiteBlocker {
 public:
  struct Start {
    BlockList list;
    bool blockAll;
    std::optional<std::string> custom;
  };
  std::vector<Start> starts;
  int stops = 0;
  void start(const BlockList& list, bool blockAll, const std::optional<std::string>& custom) override {
    starts.push_back({list, blockAll, custom});
  }
  void stop() override { ++stops; }
};

}  // namespace

// Only the first listing happens at start; every later redirect comes from a pushed report, and
// listings staying at 1 shows there is no timed re-listing.
TEST_F(BrowserBlockingTest, RedirectsEachReportAsItArrivesWithNoTimer) {
  browsers.tabs = {BrowserTab{"Chromium", "https://www.example.com/feed", "shown"}};
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  // What the browsers showed at the start goes at once; they are asked to report again.
  ASSERT_EQ(browsers.navigations.size(), 1u);
  // Each navigation pairs the tab's identifier, here "shown", with the fallback address.
  EXPECT_EQ(browsers.navigations[0], (std::pair<std::string, std::string>{"shown", page.fallbackURL()}));
  EXPECT_EQ(browsers.refreshes, 1);

  // example.org shares only a suffix with example.com and is not matched, while m.example.com is a
  // subdomain and is matched.
  browsers.report({"Firefox", "https://example.org/", "other"});
  EXPECT_EQ(browsers.navigations.size(), 1u);
  browsers.report({"Firefox", "https://m.example.com/watch", "other"});
  ASSERT_EQ(browsers.navigations.size(), 2u);
  EXPECT_EQ(browsers.navigations[1].first, "other");
  // The blocking page itself, reported back, is left alone.
  browsers.report({"Firefox", page.fallbackURL(), "other"});
  EXPECT_EQ(browsers.navigations.size(), 2u);
  EXPECT_EQ(browsers.listings, 1) << "no pass after the first";
}

// With answers held, each start's listing stays queued in held, one per start, so the test can
// answer it after the blocker has moved on.
TEST_F(BrowserBlockingTest, StopRestartAndDestructionTurnAwayLaterReportsAndLateAnswers) {
  browsers.holdAnswers = true;
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  blocker.stop();
  EXPECT_FALSE(blocker.isBlocking());
  // The answer to the first start arrives after stop and must not navigate, and no tab observer
  // may remain.
  browsers.held.front()({BrowserTab{"b", "https://example.com/", "t"}});
  browsers.report({"b", "https://example.com/", "t"});
  EXPECT_TRUE(browsers.navigations.empty());
  EXPECT_EQ(browsers.tabObservers(), 0u);

  // A new list replaces the old one, for answers and reports alike.
  blocker.start(BlockList({"old.test"}), false, std::nullopt);
  blocker.start(BlockList({"new.test"}), false, std::nullopt);
  // held[1] belongs to the replaced start for old.test and held[2] to the current one for
  // new.test; only the latter redirects, by its tab identifier "u".
  browsers.held[1]({BrowserTab{"b", "https://old.test/", "t"}});
  browsers.report({"b", "https://old.test/", "t"});
  EXPECT_TRUE(browsers.navigations.empty());
  browsers.held[2]({BrowserTab{"c", "https://new.test/", "u"}});
  ASSERT_EQ(browsers.navigations.size(), 1u);
  EXPECT_EQ(browsers.navigations[0].first, "u");

  {
    // A blocker destroyed while its listing is still held must leave nothing that acts on the
    // later answer or report.
    BrowserWebsiteBlocker shortLived(browsers, page);
    shortLived.start(BlockList({"gone.test"}), false, std::nullopt);
  }
  browsers.held.back()({BrowserTab{"b", "https://gone.test/", "t"}});
  browsers.report({"b", "https://gone.test/", "t"});
  EXPECT_EQ(browsers.navigations.size(), 1u);
}

TEST_F(BrowserBlockingTest, EmptyListWithoutBlockAllStaysOff) {
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  // A list holding only an empty entry counts as empty, and starting with it turns blocking off
  // instead of keeping the example.com list.
  blocker.start(BlockList({""}), false, std::nullopt);
  EXPECT_FALSE(blocker.isBlocking());
  browsers.report({"b", "https://example.com/", "t"});
  EXPECT_TRUE(browsers.navigations.empty());

  // blockAll with an empty list still blocks, so the tab shown at the start and any reported
  // address are redirected.
  blocker.start(BlockList(), true, std::nullopt);
  EXPECT_TRUE(blocker.isBlocking());
  EXPECT_EQ(browsers.navigations.size(), 1u) << "the tab shown at the start";
  browsers.report({"b", "https://anything.test/", "t"});
  EXPECT_EQ(browsers.navigations.size(), 2u);
}

// Each address-table case gets fresh fakes, so a navigation count of 1 or 0 belongs to that case's
// entry and address alone.
TEST(SessionBlockingTest, ASessionRedirectsTheAddressTable) {
  for (const auto& c : norv::test::addressTable()) {
    norv::test::FakeBrowserControl browsers;
    norv::test::FakeDaemonMessenger daemon;
    norv::test::FakeAlertManager alerts;
    norv::focus::BlockingPage page{norv::test::makeTempDir("data")};
    BrowserWebsiteBlocker browserBlocker(browsers, page);
    norv::focus::WebsiteBlocker blocker(daemon, browserBlocker, alerts);
    norv::core::WebsiteBlockerSettings settings;
    settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), c.entry);
    // runTask runs the block coroutine to completion before the report is pushed.
    norv::test::runTask(blocker.block(settings));
    browsers.report({"Chromium", c.address, "tab"});
    EXPECT_EQ(browsers.navigations.size(), c.matches ? 1u : 0u) << c.entry << " against " << c.address;
  }
}

TEST(WebsiteBlockerTest, TellsTheDaemonOnlyWhenAskedToBlockAtSystemLevel) {
  norv::test::FakeDaemonMessenger daemon;
  RecordingBrowserBlocker browser;
  norv::test::FakeAlertManager alerts;
  norv::focus::WebsiteBlocker blocker(daemon, browser, alerts);

  norv::core::WebsiteBlockerSettings settings;
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "example.com");
  settings.domainsWhitelist.emplace_back(norv::core::Uuid::random(), "news.example.com");
  settings.customRedirectURL = "file:///tmp/page.html";
  norv::test::runTask(blocker.block(settings));
  // Without blockAtSystemLevel the daemon receives nothing and only the browser blocker starts.
  EXPECT_TRUE(daemon.sent.empty());
  ASSERT_EQ(browser.starts.size(), 1u);
  // customRedirectURL is set but useCustomWebsiteShieldPage is off, so no custom page is passed
  // on.
  EXPECT_EQ(browser.starts[0].custom, std::nullopt) << "the custom page is used only when switched on";
  EXPECT_TRUE(browser.starts[0].list.matches("https://example.com/"));
  EXPECT_FALSE(browser.starts[0].list.matches("https://news.example.com/")) << "the whitelist goes with the list";
  EXPECT_TRUE(browser.starts[0].list.matches("https://mask.icloud.com/")) << "the relay hosts go with every list";

  // With system-level blocking on, one settings-update message goes to the daemon, and blockAll
  // and the custom page reach the browser blocker.
  settings.blockAtSystemLevel = true;
  settings.blockAllWebsites = true;
  settings.useCustomWebsiteShieldPage = true;
  norv::test::runTask(blocker.block(settings));
  ASSERT_EQ(daemon.sent.size(), 1u);
  EXPECT_EQ(daemon.sent[0].kind, DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate);
  EXPECT_TRUE(browser.starts[1].blockAll);
  EXPECT_EQ(browser.starts[1].custom, std::optional<std::string>("file:///tmp/page.html"));

  settings.blockAtSystemLevel = false;
  // unblock stops the browser blocker and still messages the daemon, even with system-level
  // blocking off.
  norv::test::runTask(blocker.unblock());
  EXPECT_EQ(browser.stops, 1);
  ASSERT_EQ(daemon.sent.size(), 2u) << "unblock always tells the daemon";
  EXPECT_EQ(daemon.sent[1].kind, DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate);
  EXPECT_TRUE(alerts.shown().empty()) << "lists within the limits say nothing";
}

// With the flag true nothing is shown; with it false each browser gets exactly one alert across
// two rounds, Chromium's first and Firefox's second.
TEST(PrivateWindowNoticeTest, SaysOncePerBrowserHowToLetTheExtensionIntoPrivateWindows) {
  norv::test::FakeBrowserControl browsers;
  norv::test::FakeAlertManager alerts;
  norv::focus::PrivateWindowNotice notice(browsers, alerts);
  browsers.introduce({"Chromium", true});
  EXPECT_TRUE(alerts.shown().empty());
  for (int i = 0; i < 2; ++i) {
    browsers.introduce({"Chromium", false});
    browsers.introduce({"Firefox", false});
  }
  ASSERT_EQ(alerts.shown().size(), 2u);
  EXPECT_TRUE(alerts.shown()[0].message.contains(QStringLiteral("\"Allow in Incognito\"")));
  EXPECT_TRUE(alerts.shown()[0].message.contains(QStringLiteral("chrome://extensions")));
  EXPECT_TRUE(alerts.shown()[1].message.contains(QStringLiteral("\"Run in Private Windows\" to Allow")));
  EXPECT_TRUE(alerts.shown()[1].message.contains(QStringLiteral("about:addons")));
}
