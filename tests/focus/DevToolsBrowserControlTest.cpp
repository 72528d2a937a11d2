/*
 * Tests the Linux browser control that lists front tabs through Chromium's remote debugging HTTP
 * endpoint. It covers parsing the port list and its environment variable, choosing the front page
 * from a /json/list answer, and passes over several ports, some unreachable or silent. The manual
 * clock drives the control's timeouts, so a test waits on the event loop for HTTP traffic and then
 * advances the clock to end a pass. listOnce turns the callback form of frontTabs into a blocking
 * call for the tests.
 */
#include <gtest/gtest.h>

#include "core/time/ManualClock.h"
#include "platform/linux/DevToolsBrowserControl.h"

#include <QTcpServer>
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/QtLogCapture.h"

using namespace std::chrono_literals;
using norv::platform::BrowserTab;
using norv::platform::DevToolsBrowserControl;
using norv::platform::frontPageOf;

namespace {

// Binds port 0 so the system picks a free port, which is released when the probe is destroyed,
// leaving a port nothing listens on.
std::uint16_t freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// One pass of the control's front tabs, waited for on the event loop.
std::vector<BrowserTab> listOnce(DevToolsBrowserControl& control) {
  // If no answer comes within ten seconds, an empty list is returned, which the callers' size
  // checks then reject.
  std::optional<std::vector<BrowserTab>> answer;
  control.frontTabs([&](std::vector<BrowserTab> tabs) { answer = std::move(tabs); });
  norv::test::eventuallyProcessingEvents([&] { return answer.has_value(); }, std::chrono::milliseconds(10000));
  return answer.value_or(std::vector<BrowserTab>{});
}

}  // namespace

TEST(DevToolsPortsTest, ReadsACommaSeparatedListAndDropsWhatIsNoPort) {
  // Duplicates are dropped while keeping first-seen order, and spaces around entries are ignored.
  EXPECT_EQ(norv::platform::parseDebuggingPorts("9222, 9223,9222"), (std::vector<std::uint16_t>{9222, 9223}));
  // 0, values over 65535, and anything that is not wholly digits are discarded, so only 9229
  // survives.
  EXPECT_EQ(norv::platform::parseDebuggingPorts("0,70000,abc,12x, 9229 "), (std::vector<std::uint16_t>{9229}));
  EXPECT_TRUE(norv::platform::parseDebuggingPorts("").empty());
}

// With the variable unset, no port is tried, so debugging ports are used only when the user sets
// them.
TEST(DevToolsPortsTest, NoPortIsTriedUnlessTheUserListsOne) {
  ::unsetenv(DevToolsBrowserControl::kPortsVariable);
  EXPECT_TRUE(DevToolsBrowserControl::portsFromEnvironment().empty());
  ::setenv(DevToolsBrowserControl::kPortsVariable, "9333,9444", 1);
  EXPECT_EQ(DevToolsBrowserControl::portsFromEnvironment(), (std::vector<std::uint16_t>{9333, 9444}));
  ::unsetenv(DevToolsBrowserControl::kPortsVariable);
}

// Each list starts with a browser_ui entry, which is skipped in favour of the first "page" entry.
// That entry's debugger URL must be plain ws, on loopback, at the asked port 9222, with a
// /devtools/page/ path.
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

// The closed port is listed first, yet every pass still returns the one tab from the answering
// port, and the closed port is logged once across three passes rather than on each pass.
TEST(DevToolsBrowserControlTest, ListsEveryAnsweringPortAndSaysOnceThatAPortIsUnreachable) {
  norv::test::LoopbackHttpServer browser;
  const std::string list = R"([{"type":"page","url":"https://a.test/","webSocketDebuggerUrl":"ws://127.0.0.1:)" +
                           std::to_string(browser.port()) + R"(/devtools/page/P1"}])";
  for (int i = 0; i < 3; ++i) browser.enqueue(200, QByteArray::fromStdString(list));
  const std::uint16_t closed = freePort();
  norv::core::ManualClock clock;
  // 800ms is the wait after which a silent port's pass ends, as the next test shows by advancing
  // exactly that much.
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
  // The reply's last field makes the server take the request but never answer it.
  silent.enqueue(norv::test::LoopbackHttpServer::Reply{200, {}, {}, true});
  norv::core::ManualClock clock;
  DevToolsBrowserControl control(clock, {{silent.port()}, 800ms, 2000ms});
  std::optional<std::vector<BrowserTab>> answer;
  control.frontTabs([&](std::vector<BrowserTab> tabs) { answer = std::move(tabs); });
  // Waits until the request reaches the server, so the pass is known to be outstanding before the
  // clock moves.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !silent.requests().isEmpty(); },
                                                     std::chrono::milliseconds(10000)));
  EXPECT_FALSE(answer.has_value());
  // Advancing the manual clock by 800ms ends the pass, and it answers with no tabs.
  clock.advance(800ms);
  ASSERT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return answer.has_value(); }, std::chrono::milliseconds(10000)));
  EXPECT_TRUE(answer->empty());
}
