// Tab blocking and allowances in real browsers: Debian's Chromium and, where it runs,
// Firefox ESR, each with the Norv extension and the real native messaging host,
// read and redirected through the app's extension form.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

#include <QUrl>

#include "blocking/BlockedSites.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/PrivateWindowNotice.h"
#include "core/domain/BlockList.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "tests/blocking/support/AllowanceRig.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FirefoxEsr.h"
#include "tests/support/HeadlessChromium.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::linux::ExtensionBrowserControl;
using norv::test::frontTabsOf;

namespace {

enum class Browser { chromium, firefox };

// A loaded machine (a sanitizer build beside the suite) can take tens of seconds per step.
constexpr std::chrono::milliseconds kBrowserLimit{60000};
// How long a page that must ask no server is watched once it shows.
constexpr std::chrono::milliseconds kQuietWindow{5000};

class RealBrowserTest : public ::testing::TestWithParam<Browser> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.listen());
    for (int i = 0; i < 40; ++i)
      pages.enqueue(norv::test::LoopbackHttpServer::Reply{200, "<html><body>page</body></html>", "text/html"});
  }

  std::unique_ptr<norv::test::TestBrowser> makeBrowser(Browser kind) {
    if (kind == Browser::firefox) return std::make_unique<norv::test::FirefoxEsr>(app);
    auto chromium = std::make_unique<norv::test::HeadlessChromium>(app);
    // Its pages' console in its log: what a page's policy refused shows there.
    chromium->addArguments({QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0")});
    return chromium;
  }

  // Starts a browser of the test's kind on `url`; false when the test must end (skipped or failed).
  bool startBrowser(const QString& url, const std::string& expected) {
    browser = makeBrowser(GetParam());
    const auto why = browser->start(url, expected);
    if (why.empty()) return true;
    if (browser->cannotRunHere()) {
      skipReason = why;
      return false;
    }
    ADD_FAILURE() << why;
    return false;
  }

  QString pageUrl(const char* host, const char* path) const {
    return QStringLiteral("http://%1:%2%3").arg(QLatin1String(host)).arg(pages.port()).arg(QLatin1String(path));
  }

  // The address of the one browser's front tab, as the app last heard it.
  std::string frontUrl() {
    const auto tabs = frontTabsOf(app);
    return tabs.size() == 1 ? tabs[0].url : std::string();
  }

  // The front tab goes to `url`, as when the user types it, and the app hears of it.
  bool visit(const QString& url) {
    const auto tabs = frontTabsOf(app);
    if (tabs.size() != 1) return false;
    app.navigate(tabs[0], url.toStdString());
    return norv::test::eventuallyProcessingEvents([&] { return frontUrl() == url.toStdString(); }, kBrowserLimit);
  }

  norv::test::LoopbackHttpServer pages;
  norv::core::ManualClock clock;
  ExtensionBrowserControl app{ExtensionBrowserControl::socketPathFromEnvironment()};
  std::unique_ptr<norv::test::TestBrowser> browser;
  std::string skipReason;
};

#define START_BROWSER(url, expected)                       \
  do {                                                     \
    if (!startBrowser((url), (expected))) {                \
      if (!skipReason.empty()) GTEST_SKIP() << skipReason; \
      return;                                              \
    }                                                      \
  } while (false)

TEST_P(RealBrowserTest, RedirectsABlockedTabAsSoonAsItIsReportedAndLeavesAWhitelistedOne) {
  START_BROWSER(pageUrl("allowed.test", "/"), "allowed.test");
  norv::core::WebsiteBlockerSettings settings;
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "blocked.test");
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "allowed.test");
  settings.domainsWhitelist.emplace_back(norv::core::Uuid::random(), "allowed.test");
  norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
  norv::blocking::BrowserWebsiteBlocker blocker(app, page);
  const std::string target = page.fallbackURL();

  blocker.start(norv::core::blockListOf(settings), false, std::nullopt);
  ASSERT_TRUE(visit(pageUrl("allowed.test", "/next"))) << "the whitelisted host stays; front tab shows " << frontUrl();

  // No clock moves: the report of the blocked page alone sends it away.
  const auto tabs = frontTabsOf(app);
  ASSERT_EQ(tabs.size(), 1u);
  app.navigate(tabs[0], pageUrl("blocked.test", "/watch?v=1").toStdString());
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(frontUrl(), target); },
                                                     kBrowserLimit))
      << "front tab still shows " << frontUrl();
  EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST_P(RealBrowserTest, CountsAnAllowedSiteAndRedirectsItOnceTheAllowanceIsSpent) {
  START_BROWSER(pageUrl("news.allowed.test", "/today"), "allowed.test");
  norv::test::AllowanceRig allowances(app, clock, "allowed.test", 3);

  allowances.manager.start();
  // One second per pass: each pass is answered before the clock moves on.
  std::uint64_t passes = 0;
  for (int second = 0; second < 4; ++second) {
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return allowances.tracker.finishedPasses() > passes; },
                                                       kBrowserLimit))
        << "second " << second;
    passes = allowances.tracker.finishedPasses();
    EXPECT_EQ(allowances.usage("allowed.test"), second) << "second " << second;
    if (second < 3) {
      EXPECT_FALSE(allowances.browserBlocker.isBlocking()) << "second " << second;
      clock.advance(1s);
    }
  }
  EXPECT_TRUE(allowances.browserBlocker.isBlocking());
  // The allowance's own blocker sends the spent site away at once.
  const std::string target = allowances.page.fallbackURL();
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(frontUrl(), target); },
                                                     kBrowserLimit))
      << "front tab still shows " << frontUrl();
  EXPECT_NE(allowances.defaults.string(norv::core::defaults_keys::kWebsitesAllowances)
                .value_or("")
                .find(R"("usageTodayInSeconds":3)"),
            std::string::npos);
  allowances.manager.stop();
}

// During a session the blocked site's server hears nothing: not from a tab that showed it before,
// nor from an address typed in, a link followed, a page's script or a redirect that leads there.
// Each visit that set out for it is told once (for the history), by its host alone where the
// browser turned it away itself; a server's redirect starts no navigation of its own and is not told.
TEST_P(RealBrowserTest, DuringASessionTheBlockedSitesServerIsNeverAskedAndEachVisitIsToldOnce) {
  using Reply = norv::test::LoopbackHttpServer::Reply;
  norv::test::LoopbackHttpServer site;
  site.route = [](const QByteArray&) { return Reply{200, "<html><title>the site</title></html>", "text/html"}; };
  const QString blocked = QStringLiteral("http://blocked.test:%1/watch").arg(site.port());
  pages.route = [&](const QByteArray& path) {
    if (path == "/link")
      return Reply{200,
                   "<html><body><a id=l href='" + blocked.toUtf8() +
                       "?from=link'>go</a><script>setTimeout(() => document.getElementById('l').click(), "
                       "300)</script></body></html>",
                   "text/html"};
    if (path == "/go")
      return Reply{200,
                   "<html><body><script>setTimeout(() => { location.href = '" + blocked.toUtf8() +
                       "?from=script'; }, 300)</script></body></html>",
                   "text/html"};
    if (path == "/hop") return Reply{302, {}, "text/html", false, pageUrl("other.test", "/hop-again").toUtf8()};
    if (path == "/hop-again") return Reply{302, {}, "text/html", false, (blocked + "?from=redirect").toUtf8()};
    return Reply{200, "<html><body>page</body></html>", "text/html"};
  };
  // Open before the session starts.
  START_BROWSER(blocked + QStringLiteral("?from=before"), "blocked.test");
  norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
  norv::blocking::BlockedSites sites(app);
  norv::blocking::BrowserWebsiteBlocker blocker(app, page, &sites);
  const std::string target = page.fallbackURL();
  const auto blockingPageInFront = [&] {
    return norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(frontUrl(), target); },
                                                  kBrowserLimit);
  };

  std::vector<std::string> told;
  QObject::connect(&blocker, &norv::blocking::BrowserWebsiteBlocker::visitBlocked, &blocker,
                   [&](const QString& host) { told.push_back(host.toStdString()); });
  QObject::connect(&blocker, &norv::blocking::BrowserWebsiteBlocker::tabSentAway, &blocker,
                   [&](const QString& address) { told.push_back(QUrl(address).host().toStdString()); });

  blocker.start(norv::core::BlockList({"blocked.test"}), false, std::nullopt);
  ASSERT_TRUE(blockingPageInFront()) << "the tab open before still shows " << frontUrl();
  const auto asked = site.requests().size();
  EXPECT_EQ(told, std::vector<std::string>{"blocked.test"}) << "the tab open before";

  struct Way {
    const char* name;
    QString address;
    std::size_t told;
  };
  // The test "types" through the extension, which opens the blocking page in its place: no visit.
  const std::vector<Way> ways = {
      {"typed", blocked + QStringLiteral("?from=typed"), 0},
      {"link", pageUrl("allowed.test", "/link"), 1},
      {"a page's script", pageUrl("allowed.test", "/go"), 1},
      {"redirect", pageUrl("allowed.test", "/hop"), 0},
  };
  int step = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(visit(pageUrl("allowed.test", "/between-") + QString::number(++step)));
    const auto tabs = frontTabsOf(app);
    ASSERT_EQ(tabs.size(), 1u);
    const auto before = told.size();
    app.navigate(tabs[0], way.address.toStdString());
    EXPECT_TRUE(blockingPageInFront()) << "front tab shows " << frontUrl();
    // The browser tells of the visit before the blocking page's report, on the same line.
    EXPECT_EQ(told.size() - before, way.told);
    for (auto i = before; i < told.size(); ++i) EXPECT_EQ(told[i], "blocked.test");
  }
  for (auto i = asked; i < site.requests().size(); ++i)
    ADD_FAILURE() << "the blocked site was asked: " << site.requestLine(static_cast<int>(i)).toStdString();
}

// The user's own page (a local file, which neither browser lets the extension open) shows inside
// the extension's page, and reaches no server: a page copied from the web that names eight hosts
// for its pictures, styles, prefetch, video, frames and fonts asks none of them when a blocked
// site is visited (what it carries itself, a data: picture, it may show).
TEST_P(RealBrowserTest, TheUsersOwnPageShowsInPlaceOfABlockedSiteAndReachesNoServer) {
  using Reply = norv::test::LoopbackHttpServer::Reply;
  norv::test::LoopbackHttpServer web;
  web.route = [](const QByteArray&) { return Reply{200, "GIF89a", "image/gif"}; };
  START_BROWSER(pageUrl("allowed.test", "/"), "allowed.test");
  const auto host = [&](int n, const char* path) {
    return QStringLiteral("http://host%1.test:%2%3").arg(n).arg(web.port()).arg(QLatin1String(path)).toStdString();
  };
  const auto folder = norv::test::makeTempDir("own-page");
  const auto file = folder / "away.html";
  std::ofstream(file) << "<!DOCTYPE html><html><head><title>Away</title>"
                      << "<link rel=stylesheet href='" << host(1, "/site.css") << "'>"
                      << "<link rel=prefetch href='" << host(2, "/next") << "'>"
                      << "<style>@import url('" << host(3, "/more.css") << "'); body { background: url('"
                      << host(4, "/back.png") << "') } @font-face { font-family: f; src: url('" << host(5, "/f.woff2")
                      << "') } p { font-family: f }</style></head>"
                      << "<body><p style='color: #246'>Back later</p><img src='" << host(6, "/seen.gif") << "'>"
                      << "<img src='data:image/gif;base64,R0lGODlhAQABAAAAACw='>"
                      << "<video autoplay muted src='" << host(7, "/clip.webm") << "'></video>"
                      << "<iframe src='" << host(8, "/frame") << "'></iframe></body></html>";
  const std::string own = QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
  norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
  norv::blocking::BrowserWebsiteBlocker blocker(app, page);
  blocker.start(norv::core::BlockList({"blocked.test"}), false, own);

  ASSERT_TRUE(visit(pageUrl("allowed.test", "/before")));
  const auto tabs = frontTabsOf(app);
  ASSERT_EQ(tabs.size(), 1u);
  app.navigate(tabs[0], pageUrl("blocked.test", "/watch").toStdString());
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(frontUrl(), own); },
                                                     kBrowserLimit))
      << "front tab shows " << frontUrl();
  // Chromium says in its log what the page's policy refused: the page showed and asked.
  if (GetParam() == Browser::chromium) {
    EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return browser->refusedByPolicy(host(6, "/seen.gif")); },
                                                       kBrowserLimit))
        << "the user's page never showed";
  }
  // Firefox tells nobody outside, so the page stays in front a while: without the policy both
  // browsers ask the first hosts within half a second.
  EXPECT_FALSE(norv::test::eventuallyProcessingEvents([&] { return !web.requests().empty(); }, kQuietWindow));
  std::set<std::string> hosts;
  for (const QByteArray& request : web.requests())
    for (const QByteArray& line : request.split('\n'))
      if (line.toLower().startsWith("host:")) hosts.insert(line.mid(5).trimmed().toStdString());
  EXPECT_EQ(web.requests().size(), 0) << hosts.size() << " hosts reached";
}

INSTANTIATE_TEST_SUITE_P(Browsers, RealBrowserTest, ::testing::Values(Browser::chromium, Browser::firefox),
                         [](const auto& run) { return run.param == Browser::chromium ? "Chromium" : "FirefoxEsr"; });

// A set with a rule past a message's limit on its own (a site with thousands of allowed
// subdomains) and an address no message can carry: the rest still comes into force, so an image
// of a blocked site on another page is never asked for.
TEST_P(RealBrowserTest, ASetWithRulesPastAMessagesLimitStillBlocksBeforeARequest) {
  using Reply = norv::test::LoopbackHttpServer::Reply;
  norv::test::LoopbackHttpServer site;
  site.route = [](const QByteArray&) { return Reply{200, "GIF89a", "image/gif"}; };
  pages.route = [&](const QByteArray& path) {
    const QByteArray n = path.mid(path.indexOf('?') + 1);
    if (path.startsWith("/with-image"))
      return Reply{200,
                   "<html><body><img src='http://blocked.test:" + QByteArray::number(site.port()) + "/img?" + n +
                       "'><script>addEventListener('load', () => location.replace('/loaded?" + n +
                       "'))</script></body></html>",
                   "text/html"};
    return Reply{200, "<html><body>page</body></html>", "text/html"};
  };
  START_BROWSER(pageUrl("allowed.test", "/"), "allowed.test");
  norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
  norv::blocking::BlockedSites sites(app);
  norv::blocking::BrowserWebsiteBlocker blocker(app, page, &sites);
  std::vector<std::string> allowed;
  for (int i = 0; i < 4000; ++i) allowed.push_back("sub-" + std::to_string(i) + ".big.test");
  blocker.start(
      norv::core::BlockList({"blocked.test", "big.test", "https://path.test/" + std::string(70000, 'p')}, allowed),
      false, std::nullopt);

  // Until the set is in force a try may still ask; once it is, none does.
  bool neverAsked = false;
  const auto end = std::chrono::steady_clock::now() + kBrowserLimit;
  for (int n = 0; !neverAsked && std::chrono::steady_clock::now() < end; ++n) {
    const auto asked = site.requests().size();
    const auto tabs = frontTabsOf(app);
    ASSERT_EQ(tabs.size(), 1u);
    app.navigate(tabs[0], pageUrl("allowed.test", "/with-image?").append(QString::number(n)).toStdString());
    const std::string loaded = pageUrl("allowed.test", "/loaded?").append(QString::number(n)).toStdString();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return frontUrl() == loaded; }, kBrowserLimit))
        << "front tab shows " << frontUrl();
    neverAsked = site.requests().size() == asked;
  }
  EXPECT_TRUE(neverAsked) << "the blocked site's image was asked for at every try: the set never came into force";
}

// At the browser's limits on request rules: thousands of sites, each with an allowed subdomain.
// Every site is blocked before a request and every allowed subdomain still loads.
TEST_P(RealBrowserTest, ThousandsOfSitesEachWithAnAllowedSubdomainAreAllBlocked) {
  using Reply = norv::test::LoopbackHttpServer::Reply;
  norv::test::LoopbackHttpServer site;
  site.route = [](const QByteArray&) { return Reply{200, "GIF89a", "image/gif"}; };
  const auto image = [&](const std::string& host, int n) {
    return "<img src='http://" + QByteArray::fromStdString(host) + ":" + QByteArray::number(site.port()) + "/" +
           QByteArray::fromStdString(host) + "?" + QByteArray::number(n) + "'>";
  };
  const std::vector<std::string> blockedHosts = {"site-0.test", "www.site-1299.test", "site-2599.test"};
  const std::string allowedHost = "ok.site-7.test";
  pages.route = [&](const QByteArray& path) {
    const int n = path.mid(path.indexOf('?') + 1).toInt();
    if (!path.startsWith("/with-images")) return Reply{200, "<html><body>page</body></html>", "text/html"};
    QByteArray body = "<html><body>";
    for (const auto& host : blockedHosts) body += image(host, n);
    body += image(allowedHost, n);
    body += "<script>addEventListener('load', () => location.replace('/loaded?" + QByteArray::number(n) +
            "'))</script></body></html>";
    return Reply{200, body, "text/html"};
  };
  START_BROWSER(pageUrl("allowed.test", "/"), "allowed.test");
  norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
  norv::blocking::BlockedSites sites(app);
  norv::blocking::BrowserWebsiteBlocker blocker(app, page, &sites);
  std::vector<std::string> blocked;
  std::vector<std::string> allowed;
  for (int i = 0; i < 2600; ++i) {
    blocked.push_back("site-" + std::to_string(i) + ".test");
    allowed.push_back("ok." + blocked.back());
  }
  blocker.start(norv::core::BlockList(blocked, allowed), false, std::nullopt);

  // Until the set is in force a try may still ask; once it is, only the allowed subdomain is.
  std::set<std::string> asked;
  const auto end = std::chrono::steady_clock::now() + kBrowserLimit;
  for (int n = 0; std::chrono::steady_clock::now() < end; ++n) {
    const auto before = site.requests().size();
    const auto tabs = frontTabsOf(app);
    ASSERT_EQ(tabs.size(), 1u);
    app.navigate(tabs[0], pageUrl("allowed.test", "/with-images?").append(QString::number(n)).toStdString());
    const std::string loaded = pageUrl("allowed.test", "/loaded?").append(QString::number(n)).toStdString();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return frontUrl() == loaded; }, kBrowserLimit))
        << "front tab shows " << frontUrl();
    asked.clear();
    for (auto i = before; i < site.requests().size(); ++i) {
      const QByteArray line = site.requestLine(static_cast<int>(i));
      asked.insert(line.mid(line.indexOf('/') + 1, line.indexOf('?') - line.indexOf('/') - 1).toStdString());
    }
    if (asked == std::set<std::string>{allowedHost}) break;
  }
  EXPECT_EQ(asked, std::set<std::string>{allowedHost}) << "the images asked for at the last try";
  EXPECT_TRUE(app.unappliedEntries().empty());
}

// More addresses than the browser takes patterns: those it takes block, and the app hears how
// many it could not.
TEST_P(RealBrowserTest, AddressesPastTheBrowsersPatternsAreCountedAndTheRestBlock) {
  START_BROWSER(pageUrl("allowed.test", "/"), "allowed.test");
  norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
  norv::blocking::BlockedSites sites(app);
  norv::blocking::BrowserWebsiteBlocker blocker(app, page, &sites);
  std::vector<std::string> entries;
  for (int i = 0; i < 1200; ++i) entries.push_back(pageUrl("blocked.test", "/page-").toStdString() + std::to_string(i));
  blocker.start(norv::core::BlockList(entries), false, std::nullopt);
  ASSERT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return app.unappliedEntries().size() == 1; }, kBrowserLimit));
  EXPECT_EQ(app.unappliedEntries()[0].entries, 200u);
  ASSERT_TRUE(visit(pageUrl("allowed.test", "/between")));
  const auto tabs = frontTabsOf(app);
  ASSERT_EQ(tabs.size(), 1u);
  const auto asked = pages.requests().size();
  app.navigate(tabs[0], pageUrl("blocked.test", "/page-999").toStdString());
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return norv::test::isBlockingPage(frontUrl(), page.fallbackURL()); }, kBrowserLimit))
      << "front tab shows " << frontUrl();
  // Sent away by the browser's own rules, before a request.
  for (auto i = asked; i < pages.requests().size(); ++i)
    EXPECT_FALSE(pages.requestLine(static_cast<int>(i)).contains("/page-999"));
}

TEST(PrivateWindowTest, AnIncognitoTabIsBlockedWhereTheExtensionMayRunThereAndTheUserIsToldWhereNot) {
  norv::test::LoopbackHttpServer pages;
  for (int i = 0; i < 10; ++i)
    pages.enqueue(norv::test::LoopbackHttpServer::Reply{200, "<html><body>page</body></html>", "text/html"});
  const QString blocked = QStringLiteral("http://blocked.test:%1/private").arg(pages.port());
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed ? "allowed in Incognito" : "kept out of Incognito");
    ExtensionBrowserControl app{ExtensionBrowserControl::socketPathFromEnvironment()};
    ASSERT_TRUE(app.listen());
    norv::test::FakeAlertManager alerts;
    norv::core::SharedDefaultsOptions options;
    options.file = norv::test::makeTempDir("group") / "defaults.json";
    norv::core::SharedDefaults defaults(options);
    norv::blocking::PrivateWindowNotice notice(app, alerts, defaults);
    norv::blocking::BlockingPage page(norv::test::makeTempDir("data"));
    norv::blocking::BrowserWebsiteBlocker blocker(app, page);
    // The user's page asks for a picture, which its policy refuses: the blocking page showed, not
    // the browser's error page.
    const std::string picture = "http://127.0.0.1:9/shown.gif";
    const auto file = norv::test::makeTempDir("own-page") / "away.html";
    std::ofstream(file) << "<img src='" << picture << "'>";
    const std::string own = QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
    blocker.start(norv::core::BlockList({"blocked.test"}), false, own);

    norv::test::HeadlessChromium chromium(app);
    chromium.addArguments(
        {QStringLiteral("--incognito"), QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0")});
    if (allowed) chromium.allowInPrivateWindows();
    if (const auto why = chromium.start(blocked, ""); !why.empty()) {
      if (chromium.cannotRunHere()) GTEST_SKIP() << why;
      FAIL() << why;
    }
    const auto front = [&] {
      const auto tabs = frontTabsOf(app);
      return tabs.size() == 1 ? tabs[0].url : std::string();
    };
    if (allowed) {
      EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(front(), own); },
                                                         kBrowserLimit))
          << "front tab shows " << front();
      EXPECT_TRUE(
          norv::test::eventuallyProcessingEvents([&] { return chromium.refusedByPolicy(picture); }, kBrowserLimit))
          << "the blocking page never showed in the Incognito window";
      EXPECT_TRUE(alerts.shown().empty());
    } else {
      ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return alerts.shown().size() == 1; }, kBrowserLimit));
      EXPECT_TRUE(alerts.shown()[0].message.contains(QStringLiteral("Allow in Incognito")));
      EXPECT_TRUE(frontTabsOf(app).empty()) << "the extension saw the private window";
    }
  }
}

class TwoBrowsersTest : public RealBrowserTest {};

TEST_P(TwoBrowsersTest, BothAreReadAndOneThatQuitsIsDropped) {
  START_BROWSER(pageUrl("allowed.test", "/first"), "/first");
  norv::test::HeadlessChromium second(app);
  if (const auto why = second.start(pageUrl("other.test", "/second"), "/second"); !why.empty()) FAIL() << why;

  std::set<std::string> shown;
  for (const auto& tab : frontTabsOf(app)) shown.insert(tab.url);
  EXPECT_EQ(shown, (std::set<std::string>{pageUrl("allowed.test", "/first").toStdString(),
                                          pageUrl("other.test", "/second").toStdString()}));

  browser.reset();
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return app.connectedBrowsers() == 1; }, kBrowserLimit));
  const auto left = frontTabsOf(app);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].url, pageUrl("other.test", "/second").toStdString());
}

// The first browser of either kind, the second always Chromium.
INSTANTIATE_TEST_SUITE_P(Browsers, TwoBrowsersTest, ::testing::Values(Browser::chromium, Browser::firefox),
                         [](const auto& run) { return run.param == Browser::chromium ? "Chromium" : "FirefoxEsr"; });

}  // namespace
