#include <gtest/gtest.h>

#include "core/time/ManualClock.h"
#include "focus/website/BlockingPage.h"
#include "focus/website/BrowserWebsiteBlocker.h"
#include "focus/website/WebsiteBlocker.h"
#include "platform/linux/DevToolsBrowserControl.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/HeadlessChromium.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::platform::BrowserTab;
using norv::platform::DevToolsBrowserControl;
using norv::platform::frontPageOf;

namespace {

std::uint16_t freePort() { return norv::test::freeLoopbackPort(); }

std::vector<BrowserTab> listOnce(DevToolsBrowserControl& control) { return norv::test::listFrontTabsOnce(control); }

}  // namespace

TEST(DevToolsPortsTest, ReadsACommaSeparatedListAndDropsWhatIsNoPort) {
  EXPECT_EQ(norv::platform::parseDebuggingPorts("9222, 9223,9222"), (std::vector<std::uint16_t>{9222, 9223}));
  EXPECT_EQ(norv::platform::parseDebuggingPorts("0,70000,abc,12x, 9229 "), (std::vector<std::uint16_t>{9229}));
  EXPECT_TRUE(norv::platform::parseDebuggingPorts("").empty());
}

TEST(DevToolsListTest, TakesTheFirstPageAndOnlyALoopbackDebuggerOnTheAskedPort) {
  const auto page = [](const char* debugger) {
    return std::string(
               R"([{"type":"browser_ui","url":"chrome://x","webSocketDebuggerUrl":"ws://127.0.0.1:9222/devtools/page/U"},
                          {"type":"page","url":"https://first.test/","webSocketDebuggerUrl":")") +
           debugger + R"("},{"type":"page","url":"https://second.test/"}])";
  };
  struct Case {
    const char* name;
    std::string json;
    std::optional<std::string> target;
  };
  const std::vector<Case> cases = {
      {"loopback page", page("ws://127.0.0.1:9222/devtools/page/AB12"), "ws://127.0.0.1:9222/devtools/page/AB12"},
      {"localhost is loopback too", page("ws://localhost:9222/devtools/page/AB12"),
       "ws://127.0.0.1:9222/devtools/page/AB12"},
      {"another host", page("ws://198.51.100.7:9222/devtools/page/AB12"), std::nullopt},
      {"another port", page("ws://127.0.0.1:9333/devtools/page/AB12"), std::nullopt},
      {"not a page endpoint", page("ws://127.0.0.1:9222/devtools/browser/AB12"), std::nullopt},
      {"secure scheme", page("wss://127.0.0.1:9222/devtools/page/AB12"), std::nullopt},
      {"not a list", R"({"type":"page"})", std::nullopt},
      {"broken text", "[{", std::nullopt},
      {"no pages", R"([{"type":"worker","url":"x"}])", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto tab = frontPageOf(c.json, 9222);
    ASSERT_EQ(tab.has_value(), c.target.has_value()) << c.name;
    if (!tab) continue;
    EXPECT_EQ(tab->target, *c.target) << c.name;
    EXPECT_EQ(tab->url, "https://first.test/") << c.name;
  }
}

TEST(DevToolsBrowserControlTest, ListsEveryAnsweringPortAndSaysOnceThatAPortIsUnreachable) {
  norv::test::LoopbackHttpServer browser;
  const std::string list = R"([{"type":"page","url":"https://a.test/","webSocketDebuggerUrl":"ws://127.0.0.1:)" +
                           std::to_string(browser.port()) + R"(/devtools/page/P1"}])";
  for (int i = 0; i < 3; ++i) browser.enqueue(200, QByteArray::fromStdString(list));
  const std::uint16_t closed = freePort();
  norv::core::ManualClock clock;
  DevToolsBrowserControl control(clock, {{closed, browser.port()}, 800ms, 2000ms});
  norv::test::QtLogCapture log;

  for (int pass = 0; pass < 3; ++pass) {
    const auto tabs = listOnce(control);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].url, "https://a.test/");
  }
  EXPECT_EQ(browser.requestLine(0), "GET /json/list HTTP/1.1");
  EXPECT_EQ(log.lines().filter(QStringLiteral("debugging port %1").arg(closed)).size(), 1);
}

TEST(DevToolsBrowserControlTest, APortThatNeverAnswersEndsThePassAtItsTimeout) {
  norv::test::LoopbackHttpServer silent;
  silent.enqueue(norv::test::LoopbackHttpServer::Reply{200, {}, {}, true});
  norv::core::ManualClock clock;
  DevToolsBrowserControl control(clock, {{silent.port()}, 800ms, 2000ms});
  std::optional<std::vector<BrowserTab>> answer;
  control.frontTabs([&](std::vector<BrowserTab> tabs) { answer = std::move(tabs); });
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !silent.requests().isEmpty(); },
                                                     std::chrono::milliseconds(10000)));
  EXPECT_FALSE(answer.has_value());
  clock.advance(800ms);
  ASSERT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return answer.has_value(); }, std::chrono::milliseconds(10000)));
  EXPECT_TRUE(answer->empty());
}

// A real browser: Debian's Chromium, headless, with a debugging port and its own profile.
class ChromiumBlockingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pages.enqueue(200, "<html><body>first</body></html>");
    for (int i = 0; i < 20; ++i)
      pages.enqueue(norv::test::LoopbackHttpServer::Reply{200, "<html><body>page</body></html>", "text/html"});
    if (const auto why = chromium.start(pageUrl("allowed.test", "/"), "allowed.test"); !why.empty())
      GTEST_SKIP() << why;
    control = &chromium.control();
  }

  QString pageUrl(const char* host, const char* path) const {
    return QStringLiteral("http://%1:%2%3").arg(QLatin1String(host)).arg(pages.port()).arg(QLatin1String(path));
  }

  std::string frontUrl() { return chromium.frontUrl(); }
  void openTab(const QString& url) { ASSERT_EQ(chromium.openTab(url), ""); }

  norv::test::LoopbackHttpServer pages;
  norv::core::ManualClock clock;
  norv::test::HeadlessChromium chromium{clock};
  DevToolsBrowserControl* control = nullptr;
};

TEST_F(ChromiumBlockingTest, RedirectsABlockedFrontTabWithinTwoSecondsAndLeavesAWhitelistedOne) {
  norv::core::WebsiteBlockerSettings settings;
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "blocked.test");
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "allowed.test");
  settings.domainsWhitelist.emplace_back(norv::core::Uuid::random(), "allowed.test");
  norv::focus::BlockingPage page(norv::test::makeTempDir("data"));
  norv::focus::BrowserWebsiteBlocker blocker(*control, clock, page);
  const std::string target = page.fallbackURL();

  const auto passTo = [&](std::uint64_t passes) {
    return norv::test::eventuallyProcessingEvents([&] { return blocker.finishedPasses() >= passes; },
                                                  std::chrono::milliseconds(10000));
  };
  blocker.start(norv::focus::WebsiteBlocker::domainsToBlock(settings), false, std::nullopt);
  ASSERT_TRUE(passTo(1));
  clock.advance(1s);
  ASSERT_TRUE(passTo(2));
  EXPECT_NE(frontUrl().find("allowed.test"), std::string::npos) << "the whitelisted host stays";

  const auto requestsBefore = pages.requests().size();
  openTab(pageUrl("blocked.test", "/watch?v=1"));
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return pages.requests().size() > requestsBefore; },
                                                     std::chrono::milliseconds(10000)));
  ASSERT_NE(frontUrl().find("blocked.test"), std::string::npos);

  // Two seconds on the blocker's clock: at most two passes.
  bool redirected = false;
  for (int second = 1; second <= 2 && !redirected; ++second) {
    clock.advance(1s);
    ASSERT_TRUE(passTo(2 + second));
    redirected =
        norv::test::eventuallyProcessingEvents([&] { return frontUrl() == target; }, std::chrono::milliseconds(5000));
  }
  EXPECT_TRUE(redirected) << "front tab still shows " << frontUrl();
}
