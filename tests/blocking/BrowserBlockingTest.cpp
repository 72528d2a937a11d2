/*
 * Checks website blocking on the browser side: the rules a block list becomes for the browsers,
 * and the tabs a blocker redirects based on the browsers' reports. It also covers how
 * WebsiteBlocker splits work between the browser blocker and the daemon, and the once-per-browser
 * notice about private windows. A FakeBrowserControl stands in for the browsers. Tests push tab
 * reports and blocked visits into it and read back the navigations, rule sets, refreshes and
 * listings it recorded. blockedBefore reads a rule set independently, the way the browsers would,
 * so the generated rules can be compared with BlockList::matches and the shared address table.
 */
#include <gtest/gtest.h>

#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/PrivateWindowNotice.h"
#include "blocking/WebsiteBlocker.h"
#include "core/storage/SharedDefaults.h"
#include "tests/support/AddressTable.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/TestEnvironment.h"

#include <QUrl>

#include <regex>

using norv::blocking::BrowserWebsiteBlocker;
using norv::core::BlockList;
using norv::daemonlink::DaemonLinkMessageKind;
using norv::ports::BrowserTab;

namespace {

// Each test gets its own fake browsers and a blocking page in a temporary data folder. The blocker
// is declared last because it is built from both.
class BrowserBlockingTest : public ::testing::Test {
 protected:
  norv::test::FakeBrowserControl browsers;
  norv::blocking::BlockingPage page{norv::test::makeTempDir("data")};
  BrowserWebsiteBlocker blocker{browsers, page};
};

// Records each start's arguments and counts stops, so WebsiteBlocker's choices can be read without
// any browser.
class RecordingBrowserBlocker final : public norv::blocking::IBrowserWebsiteBlocker {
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

// Whether a browser holding `rules` blocks `address` before its request, read as the browsers
// read their rules: the host of the address as they write it (lower case, xn--), at a label
// boundary, a pattern over the address without its fragment, an allowed pattern above all.
bool blockedBefore(const std::vector<norv::browser::BlockRule>& rules, const std::string& address) {
  using Kind = norv::browser::BlockRule::Kind;
  QUrl url(QString::fromStdString(address));
  // Only web addresses can be blocked; file addresses and other schemes never are.
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return false;
  if (url.port() == (url.scheme() == QLatin1String("http") ? 80 : 443)) url.setPort(-1);
  // The host in ASCII-compatible form, lower-cased, for comparison with listed domains.
  std::string host = url.host(QUrl::EncodeUnicode).toLower().toStdString();
  // A trailing dot is dropped, so example.com. counts as example.com.
  if (host.ends_with('.')) host.pop_back();
  // Patterns run over the whole fully encoded address, without its fragment.
  const std::string whole = url.toString(QUrl::RemoveFragment | QUrl::FullyEncoded).toStdString();
  const auto within = [&](const std::vector<std::string>& domains) {
    return std::any_of(domains.begin(), domains.end(),
                       [&](const std::string& d) { return norv::core::isWithin(host, d); });
  };
  const auto matches = [&](const std::string& pattern) {
    // Patterns are ECMAScript regular expressions matched anywhere in the address, without regard
    // to case.
    return std::regex_search(whole, std::regex(pattern, std::regex::ECMAScript | std::regex::icase));
  };
  // Allowed addresses are checked first, so any one of them outweighs every blocking rule.
  for (const auto& rule : rules)
    if (rule.kind == Kind::allowedAddress && matches(rule.pattern)) return false;
  return std::any_of(rules.begin(), rules.end(), [&](const norv::browser::BlockRule& rule) {
    switch (rule.kind) {
      case Kind::address:
        return matches(rule.pattern);
      case Kind::allowedAddress:
        return false;
      // Everything is blocked except hosts within the exceptions; a hosts rule blocks within its
      // hosts, again unless excepted.
      case Kind::everything:
        return !within(rule.except);
      case Kind::hosts:
        return within(rule.hosts) && !within(rule.except);
    }
    // Reached only for a kind outside the enumeration.
    return false;
  });
}

}  // namespace

TEST(BlockRulesTest, TheBrowsersRulesBlockWhatTheTabRuleRedirects) {
  // For each row of the address table, the rules made from that one entry must block exactly when
  // the row says it matches.
  for (const auto& c : norv::test::addressTable()) {
    const auto rules = norv::blocking::blockRulesOf(BlockList({c.entry}), false);
    EXPECT_EQ(blockedBefore(rules, c.address), c.matches) << c.entry << " against " << c.address;
  }
  // Allowed hosts lift the wider entries, never a narrower one; an allowed address lifts itself.
  const BlockList list({"x.com", "deep.news.x.com", "https://y.com/page", "lifted.test"},
                       {"news.x.com", "https://x.com/ok", "lifted.test"});
  const auto rules = norv::blocking::blockRulesOf(list, false);
  for (const char* address : {"https://x.com/", "https://news.x.com/today", "https://live.news.x.com/",
                              "https://deep.news.x.com/", "https://x.com/ok", "https://www.x.com/ok/",
                              "https://x.com/ok/more", "https://y.com/page", "https://lifted.test/"})
    EXPECT_EQ(blockedBefore(rules, address), list.matches(address)) << address;
  // Every web address but the product's own and 0.0.0.0; the product's domain never, in any list.
  const auto all = norv::blocking::blockRulesOf(BlockList(), true);
  EXPECT_TRUE(blockedBefore(all, "https://anything.test/"));
  EXPECT_FALSE(blockedBefore(all, "https://norv.brindlelabs.com/help"));
  EXPECT_FALSE(blockedBefore(all, "http://0.0.0.0/"));
  EXPECT_FALSE(blockedBefore(all, "file:///home/u/page.html"));
  // The product's domain stays unblocked even when it is listed.
  EXPECT_FALSE(blockedBefore(norv::blocking::blockRulesOf(BlockList({"brindlelabs.com"}), false),
                             "https://norv.brindlelabs.com/"));
}

TEST(BlockRulesTest, EveryBlockerOnHandsTheBrowsersOneWholeSet) {
  norv::test::FakeBrowserControl browsers;
  norv::blocking::BlockingPage page{norv::test::makeTempDir("data")};
  // Two blockers share one BlockedSites, so each start or stop sends the browsers the union of
  // both lists.
  norv::blocking::BlockedSites sites(browsers);
  BrowserWebsiteBlocker session(browsers, page, &sites);
  BrowserWebsiteBlocker allowances(browsers, page, &sites);
  const auto custom = norv::test::makeTempDir("custom") / "mine.html";
  norv::test::writeFile(custom, "<title>mine</title>");
  const std::string customUrl = "file://" + custom.string();

  session.start(BlockList({"a.test"}), false, customUrl);
  allowances.start(BlockList({"b.test"}), false, std::nullopt);
  // One set is sent per start. The latest covers both lists and carries the first blocker's custom
  // page.
  ASSERT_EQ(browsers.blockedSets.size(), 2u);
  const auto& both = browsers.blockedSets.back();
  EXPECT_TRUE(blockedBefore(both.rules, "https://a.test/") && blockedBefore(both.rules, "https://b.test/"));
  EXPECT_EQ(both.page, customUrl);

  // After the first blocker stops, only b.test remains, and an empty page means the shipped page.
  session.stop();
  const auto& left = browsers.blockedSets.back();
  EXPECT_FALSE(blockedBefore(left.rules, "https://a.test/"));
  EXPECT_TRUE(blockedBefore(left.rules, "https://b.test/"));
  EXPECT_EQ(left.page, "") << "the shipped page";
  // A list holding only an empty entry counts as nothing, so the set sent is empty.
  allowances.start(BlockList({""}), false, std::nullopt);
  EXPECT_TRUE(browsers.blockedSets.back().empty());
}

TEST_F(BrowserBlockingTest, ATabIsSentAwayOncePerAddress) {
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  // A browser that reports one address twice (its load, then its title) sees one redirect.
  browsers.report({"b", "https://example.com/", "t"});
  browsers.report({"b", "https://example.com/", "t"});
  EXPECT_EQ(browsers.navigations.size(), 1u);
  // Back on the site after the blocking page: sent away again.
  browsers.report({"b", page.fallbackURL(), "t"});
  browsers.report({"b", "https://example.com/", "t"});
  EXPECT_EQ(browsers.navigations.size(), 2u);
}

// Each navigation to a blocked site is told once, whether the browser sent the tab away itself
// (it says the host) or the app did from the tab's report (the address).
TEST_F(BrowserBlockingTest, EachBlockedNavigationIsToldOnceWhoeverSentItAway) {
  // Both signals log into one list, in the order they fire.
  std::vector<std::string> told;
  QObject::connect(&blocker, &BrowserWebsiteBlocker::visitBlocked, &blocker,
                   [&](const QString& host) { told.push_back("host " + host.toStdString()); });
  QObject::connect(&blocker, &BrowserWebsiteBlocker::tabSentAway, &blocker,
                   [&](const QString& address) { told.push_back("address " + address.toStdString()); });
  // Before start, a blocked visit is ignored.
  browsers.blockedVisit({"b", "example.com", "t"});
  EXPECT_TRUE(told.empty()) << "nothing is blocked yet";

  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  // The browser's rules sent it away: its report shows the blocking page.
  browsers.blockedVisit({"b", "www.example.com", "t"});
  // The report of the extension's own page is not redirected and tells nothing more.
  browsers.report({"b", "chrome-extension://x/blocking-page.html", "t"});
  // Its rules could not: the report of the site follows, and the app sends it away, told once.
  browsers.blockedVisit({"b", "example.com", "t"});
  // The app redirects this report, yet tabSentAway stays quiet because the blocked visit just
  // before already told it.
  browsers.report({"b", "https://example.com/watch", "t"});
  EXPECT_EQ(browsers.navigations.size(), 1u);
  // A browser that said nothing: the app's redirect tells it.
  browsers.report({"b", "https://example.com/later", "u"});
  EXPECT_EQ(told, (std::vector<std::string>{"host www.example.com", "host example.com",
                                            "address https://example.com/later"}));

  blocker.stop();
  // Once stopped, blocked visits tell nothing.
  browsers.blockedVisit({"b", "example.com", "t"});
  EXPECT_EQ(told.size(), 3u) << "nothing is told once blocking stopped";
}

TEST_F(BrowserBlockingTest, RedirectsEachReportAsItArrivesWithNoTimer) {
  // One tab is already showing a blocked site when blocking starts.
  browsers.tabs = {BrowserTab{"Chromium", "https://www.example.com/feed", "shown"}};
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  // What the browsers showed at the start goes at once; they are asked to report again.
  ASSERT_EQ(browsers.navigations.size(), 1u);
  EXPECT_EQ(browsers.navigations[0], (std::pair<std::string, std::string>{"shown", page.fallbackURL()}));
  // One refresh is asked for, so the browsers send fresh reports.
  EXPECT_EQ(browsers.refreshes, 1);

  // example.org is not within example.com, so it stays.
  browsers.report({"Firefox", "https://example.org/", "other"});
  EXPECT_EQ(browsers.navigations.size(), 1u);
  browsers.report({"Firefox", "https://m.example.com/watch", "other"});
  ASSERT_EQ(browsers.navigations.size(), 2u);
  EXPECT_EQ(browsers.navigations[1].first, "other");
  // The blocking page itself, reported back, is left alone.
  browsers.report({"Firefox", page.fallbackURL(), "other"});
  EXPECT_EQ(browsers.navigations.size(), 2u);
  // Tabs are listed once at start; later reports are handled as they come.
  EXPECT_EQ(browsers.listings, 1) << "no pass after the first";
}

TEST_F(BrowserBlockingTest, StopRestartAndDestructionTurnAwayLaterReportsAndLateAnswers) {
  // Answers to the tab listing are held as callbacks and run only when the test calls them.
  browsers.holdAnswers = true;
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  blocker.stop();
  EXPECT_FALSE(blocker.isBlocking());
  // The held answer for a stopped blocker, and a later report, redirect nothing, and the blocker
  // no longer observes tabs.
  browsers.held.front()({BrowserTab{"b", "https://example.com/", "t"}});
  browsers.report({"b", "https://example.com/", "t"});
  EXPECT_TRUE(browsers.navigations.empty());
  EXPECT_EQ(browsers.tabObservers(), 0u);

  // A new list replaces the old one, for answers and reports alike.
  blocker.start(BlockList({"old.test"}), false, std::nullopt);
  blocker.start(BlockList({"new.test"}), false, std::nullopt);
  // held[1] answers the listing asked for by the old.test start and held[2] the new one; only the
  // new list redirects.
  browsers.held[1]({BrowserTab{"b", "https://old.test/", "t"}});
  browsers.report({"b", "https://old.test/", "t"});
  EXPECT_TRUE(browsers.navigations.empty());
  browsers.held[2]({BrowserTab{"c", "https://new.test/", "u"}});
  ASSERT_EQ(browsers.navigations.size(), 1u);
  EXPECT_EQ(browsers.navigations[0].first, "u");

  {
    // A blocker destroyed while its listing is still held.
    BrowserWebsiteBlocker shortLived(browsers, page);
    shortLived.start(BlockList({"gone.test"}), false, std::nullopt);
  }
  // Running its held answer and then a report redirects nothing new.
  browsers.held.back()({BrowserTab{"b", "https://gone.test/", "t"}});
  browsers.report({"b", "https://gone.test/", "t"});
  EXPECT_EQ(browsers.navigations.size(), 1u);
}

TEST_F(BrowserBlockingTest, EmptyListWithoutBlockAllStaysOff) {
  blocker.start(BlockList({"example.com"}), false, std::nullopt);
  // Restarting with only an empty entry stops blocking instead of keeping example.com.
  blocker.start(BlockList({""}), false, std::nullopt);
  EXPECT_FALSE(blocker.isBlocking());
  browsers.report({"b", "https://example.com/", "t"});
  EXPECT_TRUE(browsers.navigations.empty());

  // Block all needs no list, and the tab listed at start is redirected.
  blocker.start(BlockList(), true, std::nullopt);
  EXPECT_TRUE(blocker.isBlocking());
  EXPECT_EQ(browsers.navigations.size(), 1u) << "the tab shown at the start";
  browsers.report({"b", "https://anything.test/", "t"});
  EXPECT_EQ(browsers.navigations.size(), 2u);
}

TEST(SessionBlockingTest, ASessionRedirectsTheAddressTable) {
  for (const auto& c : norv::test::addressTable()) {
    // A fresh set of fakes per row, so every count starts at zero.
    norv::test::FakeBrowserControl browsers;
    norv::test::FakeDaemonMessenger daemon;
    norv::test::FakeAlertManager alerts;
    norv::blocking::BlockingPage page{norv::test::makeTempDir("data")};
    BrowserWebsiteBlocker browserBlocker(browsers, page);
    norv::blocking::WebsiteBlocker blocker(daemon, browserBlocker, alerts);
    norv::core::WebsiteBlockerSettings settings;
    settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), c.entry);
    // runTask drives the coroutine from block until it finishes.
    norv::test::runTask(blocker.block(settings));
    browsers.report({"Chromium", c.address, "tab"});
    // Exactly one redirect when the row matches, none otherwise.
    EXPECT_EQ(browsers.navigations.size(), c.matches ? 1u : 0u) << c.entry << " against " << c.address;
  }
}

TEST(WebsiteBlockerTest, TellsTheDaemonOnlyWhenAskedToBlockAtSystemLevel) {
  norv::test::FakeDaemonMessenger daemon;
  RecordingBrowserBlocker browser;
  norv::test::FakeAlertManager alerts;
  norv::blocking::WebsiteBlocker blocker(daemon, browser, alerts);

  norv::core::WebsiteBlockerSettings settings;
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "example.com");
  settings.domainsWhitelist.emplace_back(norv::core::Uuid::random(), "news.example.com");
  settings.customRedirectURL = "file:///tmp/page.html";
  // With system level off, the daemon hears nothing, and the custom URL is held back because
  // useCustomWebsiteShieldPage is off.
  norv::test::runTask(blocker.block(settings));
  EXPECT_TRUE(daemon.sent.empty());
  ASSERT_EQ(browser.starts.size(), 1u);
  EXPECT_EQ(browser.starts[0].custom, std::nullopt) << "the custom page is used only when switched on";
  EXPECT_TRUE(browser.starts[0].list.matches("https://example.com/"));
  EXPECT_FALSE(browser.starts[0].list.matches("https://news.example.com/")) << "the whitelist goes with the list";

  // With all three switches on, one daemon message is sent and the browser blocker gets block-all
  // and the custom page.
  settings.blockAtSystemLevel = true;
  settings.blockAllWebsites = true;
  settings.useCustomWebsiteShieldPage = true;
  norv::test::runTask(blocker.block(settings));
  ASSERT_EQ(daemon.sent.size(), 1u);
  EXPECT_EQ(daemon.sent[0].kind, DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate);
  EXPECT_TRUE(browser.starts[1].blockAll);
  EXPECT_EQ(browser.starts[1].custom, std::optional<std::string>("file:///tmp/page.html"));

  settings.blockAtSystemLevel = false;
  // unblock stops the browser blocker once.
  norv::test::runTask(blocker.unblock());
  EXPECT_EQ(browser.stops, 1);
  ASSERT_EQ(daemon.sent.size(), 2u) << "unblock always tells the daemon";
  EXPECT_EQ(daemon.sent[1].kind, DaemonLinkMessageKind::trafficMonitoringSettingsDidUpdate);
  EXPECT_TRUE(alerts.shown().empty()) << "lists within the limits say nothing";
}

TEST(PrivateWindowNoticeTest, SaysOncePerBrowserHowToLetTheExtensionIntoPrivateWindowsUntilToldNotTo) {
  norv::test::FakeBrowserControl browsers;
  norv::test::FakeAlertManager alerts;
  norv::core::SharedDefaultsOptions options;
  options.file = norv::test::makeTempDir("group") / "defaults.json";
  norv::core::SharedDefaults defaults(options);
  {
    // The notice is scoped so it is destroyed before the next run is simulated.
    norv::blocking::PrivateWindowNotice notice(browsers, alerts, defaults);
    // A browser whose extension already runs in private windows raises no notice.
    browsers.introduce({"Chromium", true});
    EXPECT_TRUE(alerts.shown().empty());
    // Each browser is introduced twice, yet there is only one notice each.
    for (int i = 0; i < 2; ++i) {
      browsers.introduce({"Chromium", false});
      browsers.introduce({"Firefox", false});
    }
    ASSERT_EQ(alerts.shown().size(), 2u);
    EXPECT_TRUE(alerts.shown()[0].message.contains(QStringLiteral("\"Allow in Incognito\"")));
    EXPECT_TRUE(alerts.shown()[0].message.contains(QStringLiteral("chrome://extensions")));
    EXPECT_TRUE(alerts.shown()[1].message.contains(QStringLiteral("\"Run in Private Windows\" to Allow")));
    EXPECT_TRUE(alerts.shown()[1].message.contains(QStringLiteral("about:addons")));
    // Each notice offers OK and a button to stop it.
    EXPECT_EQ(alerts.shown()[1].buttons,
              (std::vector<QString>{QStringLiteral("OK"), QStringLiteral("Don't show again")}));
    alerts.press(1);  // Firefox's: don't show again
    alerts.press(0);  // Chromium's: OK
  }
  // The next run: only the browser the user kept the notice for is named.
  alerts.clear();
  // The choice persists in the shared defaults file, and a new SharedDefaults rereads it, so only
  // the browser whose notice got OK is named again.
  norv::core::SharedDefaults reread(options);
  norv::blocking::PrivateWindowNotice notice(browsers, alerts, reread);
  browsers.introduce({"Firefox", false});
  browsers.introduce({"Chromium", false});
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_TRUE(alerts.shown()[0].message.contains(QStringLiteral("Chromium")));
}
