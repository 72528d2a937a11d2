#include <gtest/gtest.h>

#include "core/time/ManualClock.h"
#include "focus/website/BlockingPage.h"
#include "focus/website/BrowserWebsiteBlocker.h"
#include "focus/website/WebsiteBlocker.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::focus::BrowserWebsiteBlocker;
using norv::ipc::XPCMessageKind;
using norv::platform::BrowserTab;

namespace {

class BrowserBlockingTest : public ::testing::Test {
 protected:
  norv::core::ManualClock clock;
  norv::test::FakeBrowserControl browsers;
  norv::focus::BlockingPage page{norv::test::makeTempDir("data")};
  BrowserWebsiteBlocker blocker{browsers, clock, page};

  void show(std::string url) { browsers.tabs = {BrowserTab{"browser", std::move(url), "tab-1"}}; }
};

class RecordingBrowserBlocker final : public norv::focus::IBrowserWebsiteBlocker {
 public:
  struct Start {
    std::vector<std::string> domains;
    bool blockAll;
    std::optional<std::string> custom;
  };
  std::vector<Start> starts;
  int stops = 0;
  void start(const std::vector<std::string>& domains, bool blockAll,
             const std::optional<std::string>& custom) override {
    starts.push_back({domains, blockAll, custom});
  }
  void stop() override { ++stops; }
};

}  // namespace

TEST_F(BrowserBlockingTest, ChecksAtOnceAndThenOneSecondAfterEachPass) {
  show("https://example.org/");
  blocker.start({"example.com"}, false, std::nullopt);
  EXPECT_EQ(browsers.refreshes, 1);
  EXPECT_EQ(browsers.listings, 1) << "the first pass runs at start";

  clock.advance(999ms);
  EXPECT_EQ(browsers.listings, 1);
  show("https://www.example.com/feed");
  clock.advance(1ms);
  EXPECT_EQ(browsers.listings, 2);
  ASSERT_EQ(browsers.navigations.size(), 1u);
  EXPECT_EQ(browsers.navigations[0].first, "tab-1");
  EXPECT_EQ(browsers.navigations[0].second, page.fallbackURL());

  // Once on the blocking page the tab is left alone.
  clock.advance(3s);
  EXPECT_EQ(browsers.listings, 5);
  EXPECT_EQ(browsers.navigations.size(), 1u);
  EXPECT_EQ(browsers.refreshes, 1) << "browsers are looked for once per start";
}

TEST_F(BrowserBlockingTest, NextPassWaitsForTheSlowOneToFinish) {
  browsers.holdAnswers = true;
  blocker.start({"example.com"}, false, std::nullopt);
  clock.advance(5s);
  EXPECT_EQ(browsers.listings, 1) << "a pass still waiting for its answers is not overlapped";
  browsers.tabs = {BrowserTab{"b", "https://example.com/", "t"}};
  browsers.held.front()(browsers.tabs);
  EXPECT_EQ(browsers.navigations.size(), 1u);
  clock.advance(1s);
  EXPECT_EQ(browsers.listings, 2);
}

TEST_F(BrowserBlockingTest, StopAndRestartTurnAwayAnswersOfThePassUnderWay) {
  browsers.holdAnswers = true;
  blocker.start({"example.com"}, false, std::nullopt);
  blocker.stop();
  EXPECT_FALSE(blocker.isBlocking());
  browsers.held.front()({BrowserTab{"b", "https://example.com/", "t"}});
  EXPECT_TRUE(browsers.navigations.empty());
  clock.advance(5s);
  EXPECT_EQ(browsers.listings, 1);

  // A new list replaces the old one; the old pass's answer changes nothing.
  blocker.start({"old.test"}, false, std::nullopt);
  blocker.start({"new.test"}, false, std::nullopt);
  browsers.held[1]({BrowserTab{"b", "https://old.test/", "t"}});
  EXPECT_TRUE(browsers.navigations.empty());
  browsers.held[2]({BrowserTab{"b", "https://old.test/", "t"}, BrowserTab{"c", "https://new.test/", "u"}});
  ASSERT_EQ(browsers.navigations.size(), 1u);
  EXPECT_EQ(browsers.navigations[0].first, "u");
}

TEST_F(BrowserBlockingTest, EmptyListWithoutBlockAllStaysOffAndStopsTheRunningLoop) {
  blocker.start({"example.com"}, false, std::nullopt);
  blocker.start({}, false, std::nullopt);
  EXPECT_FALSE(blocker.isBlocking());
  clock.advance(5s);
  EXPECT_EQ(browsers.listings, 1);

  blocker.start({}, true, std::nullopt);
  EXPECT_TRUE(blocker.isBlocking());
}

TEST_F(BrowserBlockingTest, ADestroyedBlockerIgnoresLateAnswers) {
  browsers.holdAnswers = true;
  {
    BrowserWebsiteBlocker shortLived(browsers, clock, page);
    shortLived.start({"example.com"}, false, std::nullopt);
  }
  browsers.held.front()({BrowserTab{"b", "https://example.com/", "t"}});
  EXPECT_TRUE(browsers.navigations.empty());
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(WebsiteBlockerTest, TellsTheDaemonOnlyWhenAskedToBlockAtSystemLevel) {
  norv::test::FakeDaemonMessenger daemon;
  RecordingBrowserBlocker browser;
  norv::test::FakeAlertManager alerts;
  norv::focus::WebsiteBlocker blocker(daemon, browser, alerts);

  norv::core::WebsiteBlockerSettings settings;
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "example.com");
  settings.customRedirectURL = "file:///tmp/page.html";
  norv::test::runTask(blocker.block(settings));
  EXPECT_TRUE(daemon.sent.empty());
  ASSERT_EQ(browser.starts.size(), 1u);
  EXPECT_EQ(browser.starts[0].custom, std::nullopt) << "the custom page is used only when switched on";

  settings.blockAtSystemLevel = true;
  settings.blockAllWebsites = true;
  settings.useCustomWebsiteShieldPage = true;
  norv::test::runTask(blocker.block(settings));
  ASSERT_EQ(daemon.sent.size(), 1u);
  EXPECT_EQ(daemon.sent[0].kind, XPCMessageKind::trafficMonitoringSettingsDidUpdate);
  EXPECT_TRUE(browser.starts[1].blockAll);
  EXPECT_EQ(browser.starts[1].custom, std::optional<std::string>("file:///tmp/page.html"));

  settings.blockAtSystemLevel = false;
  norv::test::runTask(blocker.unblock());
  EXPECT_EQ(browser.stops, 1);
  ASSERT_EQ(daemon.sent.size(), 2u) << "unblock always tells the daemon";
  EXPECT_EQ(daemon.sent[1].kind, XPCMessageKind::trafficMonitoringSettingsDidUpdate);
  EXPECT_TRUE(alerts.shown().empty()) << "lists within the limits say nothing";
}
