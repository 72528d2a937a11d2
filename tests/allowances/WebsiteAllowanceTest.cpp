/*
 * Runs the allowance pipeline end to end on fakes and a ManualClock. FakeBrowserControl supplies
 * tab addresses, BrowserWebsiteAllowanceTracker reports them as the clock advances, and
 * WebsiteAllowanceManager charges usage against the allowances in AppState and stores it in
 * SharedDefaults under kKey. AllowanceWebsiteBlocker hands spent sites to BrowserWebsiteBlocker,
 * which navigates their tabs to the BlockingPage. The tests cover host normalization, per-report
 * charging and blocking at the budget, usage kept across restarts and reset at local midnight,
 * dropping undecodable stored values, and the switch.
 */
#include <gtest/gtest.h>

#include "allowances/AllowanceHosts.h"
#include "allowances/AllowanceWebsiteBlocker.h"
#include "allowances/BrowserWebsiteAllowanceTracker.h"
#include "allowances/WebsiteAllowanceManager.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "tests/support/AddressTable.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/LocalTime.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::allowances::AllowanceHosts;
using norv::allowances::WebsiteAllowanceManager;
using norv::core::WebsiteAllowance;
using norv::test::localTime;

namespace {

// Stored usage lives under this key; tests read it back and remove it between cases.
constexpr std::string_view kKey = norv::core::defaults_keys::kWebsitesAllowances;

// normalizedHost trims and lowercases the address, drops scheme, port, path and a trailing dot,
// and keeps the registrable domain. An IP address stays whole, and localhost, file URLs and empty
// input yield nullopt.
TEST(AllowanceHostsTest, KeepsEachSiteByItsRegistrableDomain) {
  AllowanceHosts hosts;
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"https://www.example.com/feed", "example.com"},
      {"  HTTPS://Mail.Example.COM./inbox ", "example.com"},
      {"news.bbc.co.uk", "bbc.co.uk"},
      {"https://www.itv.co.uk/", "itv.co.uk"},  // not "co.uk": its own budget
      {"https://shop.example.co.uk/basket", "example.co.uk"},
      {"https://foo.github.io/page", "foo.github.io"},
      {"co.uk", "co.uk"},  // a public suffix alone stays itself
      {"http://a.b.allowed.test:8080/x", "allowed.test"},
      {"http://127.0.0.1:8080/", "127.0.0.1"},
      {"http://localhost/", std::nullopt},
      {"file:///tmp/blocked.html", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [address, expected] : cases) EXPECT_EQ(hosts.normalizedHost(address), expected) << address;
}

// An address counts as a site when nothing but slashes follows the host once the spaces are
// trimmed; any path makes it a page, and empty input is neither.
TEST(AllowanceHostsTest, TellsASiteFromAPage) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"example.com", true},        {"https://example.com/", true},     {" example.com// ", true},
      {"example.com/watch", false}, {"https://example.com/a/b", false}, {"", false},
  };
  for (const auto& [url, domainOnly] : cases) EXPECT_EQ(AllowanceHosts::isDomainOnly(url), domainOnly) << url;
}

class WebsiteAllowanceTest : public ::testing::Test {
 protected:
  explicit WebsiteAllowanceTest(norv::core::WallTime start = localTime(2027, 1, 15, 9, 0, 0)) : clock(start) {}

  static norv::core::SharedDefaultsOptions defaultsOptions() {
    norv::core::SharedDefaultsOptions options;
    // Stored usage goes to a defaults file in a temporary directory, not the real one.
    options.file = norv::test::makeTempDir("group") / "defaults.json";
    return options;
  }

  // The one ManualClock is passed for both clock parameters, so a single advance moves both.
  std::unique_ptr<WebsiteAllowanceManager> makeManager() {
    return std::make_unique<WebsiteAllowanceManager>(state, blocker, tracker, defaults, clock, clock);
  }
  // Adding an allowance also turns the feature on, which every charging test needs.
  void allow(const std::string& url, std::int64_t seconds) {
    state.editSettings([&](norv::core::Settings& s) {
      s.websiteAllowanceSettings.isEnabled = true;
      s.websiteAllowanceSettings.allowances.emplace_back(norv::core::Uuid::random(), url, seconds);
    });
  }
  void allowList(const std::string& name, std::vector<std::string> websites, std::int64_t seconds) {
    state.editSettings([&](norv::core::Settings& s) {
      s.websiteAllowanceSettings.isEnabled = true;
      s.websiteAllowanceSettings.allowanceLists.emplace_back(norv::core::Uuid::random(), name, websites, seconds);
    });
  }
  // Replaces every tab; each new one is a chromium tab with its own id, tab0, tab1 and so on.
  void show(std::vector<std::string> urls) {
    browsers.tabs.clear();
    for (std::size_t i = 0; i < urls.size(); ++i)
      browsers.tabs.push_back({"chromium", urls[i], "tab" + std::to_string(i)});
  }
  const WebsiteAllowance* record(const std::string& key) const {
    for (const auto& r : manager->websitesAllowances())
      if (r.url == key) return &r;
    return nullptr;
  }
  // Returns -1 when there is no record, so "never charged" differs from zero use.
  std::int64_t usage(const std::string& key) const {
    const auto* r = record(key);
    return r ? r->usageTodayInSeconds : -1;
  }

  norv::core::ManualClock clock;
  norv::core::AppState state;
  norv::test::FakeBrowserControl browsers;
  norv::blocking::BlockingPage page{norv::test::makeTempDir("data")};
  norv::blocking::BrowserWebsiteBlocker browserBlocker{browsers, page};
  norv::allowances::AllowanceWebsiteBlocker blocker{browserBlocker};
  norv::allowances::BrowserWebsiteAllowanceTracker tracker{browsers, clock};
  norv::core::SharedDefaults defaults{defaultsOptions()};
  // The manager is the last member, so makeManager runs only after the clock, state, fakes,
  // blockers and defaults above it are built.
  std::unique_ptr<WebsiteAllowanceManager> manager = makeManager();
};

// Each one-second advance is one more report. The first report only creates the day's record, so
// report n shows n - 1 seconds; at report 61 the usage reaches the 60-second budget and the tab is
// sent to the fallback page.
TEST_F(WebsiteAllowanceTest, SixtySecondsOfASiteBlockItAtTheSixtyFirstReportAndStoreTheUsage) {
  allow("example.com", 60);
  show({"https://www.example.com/feed"});
  manager->start();  // report 1: the day's record, at zero

  struct Step {
    int report;
    std::int64_t usage;
    bool blocked;
  };
  const std::vector<Step> steps = {{1, 0, false}, {2, 1, false}, {31, 30, false}, {60, 59, false}, {61, 60, true}};
  int report = 1;
  for (const auto& step : steps) {
    // Advances the clock one second per missing report until the step's report number is reached.
    while (report < step.report) {
      clock.advance(1s);
      ++report;
    }
    EXPECT_EQ(usage("example.com"), step.usage) << "report " << step.report;
    EXPECT_EQ(browsers.navigations.size(), step.blocked ? 1u : 0u) << "report " << step.report;
  }
  EXPECT_EQ(browsers.navigations[0].second, page.fallbackURL());
  EXPECT_EQ(blocker.websitesToBlock().size(), 1u);
  EXPECT_EQ(blocker.websitesToBlock()[0], "example.com");
  // The golden stored form: seconds since 2001-01-01 of the local day's start.
  EXPECT_EQ(defaults.string(kKey),
            R"([{"url":"example.com","allowanceInSeconds":60,"usageTodayInSeconds":60,"lastResetDate":821660400.0}])");

  // The tab now shows the blocking page: nothing more is counted.
  clock.advance(5s);
  EXPECT_EQ(usage("example.com"), 60);
}

// Both tabs normalize to example.com, so both are charged to one record.
TEST_F(WebsiteAllowanceTest, TwoBrowsersOnTheSameSiteChargeTwoSecondsPerSecond) {
  allow("example.com", 600);
  show({"https://example.com/a", "https://m.example.com/b"});
  manager->start();  // the first report creates the record, the second counts
  clock.advance(1s);
  EXPECT_EQ(usage("example.com"), 3);
}

// Each address is shown for two one-second advances and charges 1 second. localhost gets no
// record, and the list, with a 2-second budget, reaches it on the extra advance after
// old.reddit.com, which blocks both of its websites.
TEST_F(WebsiteAllowanceTest, ChargesTheSiteAPageOrAListAsTheSettingsSay) {
  allow("bbc.co.uk", 600);
  allow("example.com/watch", 600);
  allowList("Social", {"reddit.com", "twitter.com"}, 2);
  manager->start();
  for (const char* address : {"https://news.bbc.co.uk/sport", "https://www.itv.co.uk/", "https://example.com/watch",
                              "http://localhost/", "https://old.reddit.com/r/cpp"}) {
    show({address});
    clock.advance(1s);
    clock.advance(1s);
  }
  EXPECT_EQ(usage("bbc.co.uk"), 1) << "a sub-domain counts for its site";
  EXPECT_EQ(record("itv.co.uk"), nullptr) << "another site under the same public suffix has its own budget";
  EXPECT_EQ(usage("https://example.com/watch"), 1) << "a page allowance keys each address";
  EXPECT_EQ(manager->websitesAllowances().size(), 2u);
  ASSERT_EQ(manager->websitesAllowancesLists().size(), 1u);
  EXPECT_EQ(manager->websitesAllowancesLists()[0].usageTodayInSeconds, 1);

  // The list's budget spent: every one of its websites is blocked.
  clock.advance(1s);
  EXPECT_EQ(blocker.websitesToBlock(), (std::vector<std::string>{"reddit.com", "twitter.com"}));
}

// Every table row gets its own state, browser, blockers and manager with a 1-second site and list
// allowance. The page and defaults are shared, so the stored usage is removed at the end of each
// row.
TEST_F(WebsiteAllowanceTest, ChargesAndBlocksTheAddressTable) {
  for (const auto& c : norv::test::addressTable()) {
    SCOPED_TRACE(std::string(c.entry) + " against " + c.address);
    norv::core::AppState cases;
    cases.editSettings([&](norv::core::Settings& s) {
      s.websiteAllowanceSettings.isEnabled = true;
      s.websiteAllowanceSettings.allowances.emplace_back(norv::core::Uuid::random(), c.entry, 1);
      s.websiteAllowanceSettings.allowanceLists.emplace_back(norv::core::Uuid::random(), "list",
                                                             std::vector<std::string>{c.entry}, 1);
    });
    norv::test::FakeBrowserControl shown;
    shown.tabs = {{"chromium", c.address, "tab"}};
    norv::blocking::BrowserWebsiteBlocker spent(shown, page);
    norv::allowances::AllowanceWebsiteBlocker spentSites(spent);
    norv::allowances::BrowserWebsiteAllowanceTracker reader(shown, clock);
    WebsiteAllowanceManager allowances(cases, spentSites, reader, defaults, clock, clock);
    allowances.start();  // the day's records
    clock.advance(1s);   // the one second of the budget
    EXPECT_EQ(allowances.websitesAllowances().size(), c.matches ? 1u : 0u);
    EXPECT_EQ(allowances.websitesAllowancesLists().size(), c.matches ? 1u : 0u);
    EXPECT_EQ(shown.navigations.size(), c.matches ? 1u : 0u);
    allowances.stop();
    defaults.removeObject(kKey);
  }
}

// A new manager picks up the stored 10 seconds, and its first report on start adds one, giving 11.
// On the next day the tabs are cleared first, so the reset to zero is all that happens.
TEST_F(WebsiteAllowanceTest, UsageGoesOnAfterARestartWithinTheDayAndStartsAfreshTheNextDay) {
  allow("example.com", 600);
  show({"https://example.com/"});
  manager->start();
  clock.advance(10s);
  EXPECT_EQ(usage("example.com"), 10);
  manager.reset();  // the app quits

  manager = makeManager();
  manager->start();
  EXPECT_EQ(usage("example.com"), 11);
  manager->stop();
  EXPECT_EQ(WebsiteAllowanceManager::decodeUsage(*defaults.string(kKey)).at(0).usageTodayInSeconds, 11);

  // Launched the next morning: yesterday's usage is reset before anything counts.
  manager.reset();
  clock.setWallTime(localTime(2027, 1, 16, 8, 0, 0));
  browsers.tabs.clear();
  manager = makeManager();
  manager->start();
  EXPECT_EQ(usage("example.com"), 0);
  EXPECT_EQ(WebsiteAllowanceManager::decodeUsage(*defaults.string(kKey)).at(0).usageTodayInSeconds, 0);
}

// Each case stores a malformed value before the manager is built. The manager logs the drop and
// counts from zero, so one second later usage is 1. After stop, whatever is stored must decode
// without throwing.
TEST_F(WebsiteAllowanceTest, AStoredValueThatDoesNotDecodeIsDroppedWithALogLine) {
  allow("example.com", 600);
  const std::vector<std::pair<const char*, norv::core::DefaultsValue>> cases = {
      {"not JSON", std::string("[{")},
      {"not an array", std::string("{}")},
      {"a record without its keys", std::string(R"([{"url":"example.com"}])")},
      {"a date out of range", std::string(R"([{"url":"a.com","allowanceInSeconds":1,"usageTodayInSeconds":0,)"
                                          R"("lastResetDate":1e300}])")},
      {"not a text", std::int64_t(5)},
  };
  for (const auto& [name, value] : cases) {
    manager.reset();
    defaults.set(kKey, value);
    norv::test::QtLogCapture log;
    manager = makeManager();
    show({"https://example.com/"});
    manager->start();
    clock.advance(1s);
    EXPECT_TRUE(log.contains(QStringLiteral("Dropped the stored website allowance usage"))) << name;
    EXPECT_EQ(usage("example.com"), 1) << name << ": counting goes on";
    manager->stop();
    EXPECT_NO_THROW(WebsiteAllowanceManager::decodeUsage(defaults.string(kKey).value_or("x"))) << name;
  }
}

// Starts 90 seconds before midnight and spends the 3-second budget. The reset checks noted below
// the start run a minute apart; the one after midnight lifts the block and zeroes usage, and
// showing the site again charges and blocks anew.
TEST_F(WebsiteAllowanceTest, MidnightLiftsYesterdaysBlocksWhileRunning) {
  clock.setWallTime(localTime(2027, 1, 15, 23, 58, 30));
  allow("example.com", 3);
  show({"https://example.com/"});
  manager->start();
  clock.advance(3s);
  ASSERT_TRUE(browserBlocker.isBlocking());
  ASSERT_EQ(browsers.tabs[0].url, page.fallbackURL());

  clock.advance(60s);  // 23:59:33, the reset of 23:59:30 changed nothing
  EXPECT_TRUE(browserBlocker.isBlocking());
  clock.advance(60s);  // 00:00:33: the reset of 00:00:30 found a new day
  EXPECT_FALSE(browserBlocker.isBlocking());
  EXPECT_TRUE(blocker.websitesToBlock().empty());
  EXPECT_EQ(usage("example.com"), 0);

  show({"https://example.com/"});
  clock.advance(3s);
  EXPECT_EQ(usage("example.com"), 3);
  EXPECT_TRUE(browserBlocker.isBlocking()) << "today's budget blocks again";
}

// later is how long after the 5 counted seconds the usage is read; reset says whether local
// midnight has passed by then.
struct DayCase {
  const char* name;
  norv::core::WallTime start;
  std::chrono::hours later;
  bool reset;
};

// The spring day lasts 23 hours and the autumn day 25, so 22 h against 23 h, and 24 h against 25
// h, fall on either side of midnight. Tabs are cleared after 5 seconds so nothing more is counted.
TEST_F(WebsiteAllowanceTest, TheDayEndsAtLocalMidnightAlsoOnDaylightSavingDays) {
  const std::vector<DayCase> cases = {
      {"spring day, 23:30 the same evening", localTime(2027, 3, 28, 0, 30), 23h - 1h, false},
      {"spring day, 00:30 the next morning", localTime(2027, 3, 28, 0, 30), 23h, true},
      {"autumn day, 23:10 the same evening", localTime(2027, 10, 31, 0, 10), 24h, false},
      {"autumn day, 00:10 the next morning", localTime(2027, 10, 31, 0, 10), 25h, true},
  };
  allow("example.com", 100000);
  for (const auto& c : cases) {
    manager.reset();
    defaults.removeObject(kKey);
    clock.setWallTime(c.start);
    manager = makeManager();
    show({"https://example.com/"});
    manager->start();
    clock.advance(5s);
    browsers.tabs.clear();
    clock.advance(c.later);
    EXPECT_EQ(usage("example.com"), c.reset ? 0 : 5) << c.name;
  }
}

// With the switch on but no allowances, reports create no records and stop halts the tracker. With
// the switch off, start neither runs the manager nor starts tracking.
TEST_F(WebsiteAllowanceTest, ReportsAreDroppedWithoutAllowancesAndNothingRunsWhenSwitchedOff) {
  state.editSettings([](norv::core::Settings& s) { s.websiteAllowanceSettings.isEnabled = true; });
  show({"https://example.com/"});
  manager->start();
  clock.advance(3s);
  EXPECT_TRUE(manager->websitesAllowances().empty());
  manager->stop();
  EXPECT_FALSE(tracker.isTracking());

  state.editSettings([](norv::core::Settings& s) { s.websiteAllowanceSettings.isEnabled = false; });
  manager->start();
  EXPECT_FALSE(manager->isRunning());
  EXPECT_FALSE(tracker.isTracking());
}

}  // namespace
