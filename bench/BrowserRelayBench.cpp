// How fast tabs travel between a real browser and the app through the Norv extension and
// its native messaging host: from a page's request to its address reaching the app, from a
// redirect request to the new page (its request, and its address at the app), and from Enter on
// a blocked site during a session to the blocking page's address at the app, with how many
// requests the blocked site received meanwhile (none is the goal). Loopback pages only; Firefox
// ESR too where it runs. Prints figures and the machine's load, asserts nothing.
//
//   build/dev/bin/browser_relay_bench [--rounds N]

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QUrl>

#include "bench/Figures.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "core/domain/BlockList.h"
#include "core/time/Clock.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/FirefoxEsr.h"
#include "tests/support/HeadlessChromium.h"

using namespace std::chrono;
using norv::linux::ExtensionBrowserControl;

namespace {

const norv::core::SystemClock kClock;

// Runs events until `condition` holds; the time it first held, or nothing after ten seconds.
std::optional<norv::core::SteadyTime> whenHolds(const std::function<bool()>& condition) {
  const auto deadline = kClock.steadyNow() + seconds(10);
  while (kClock.steadyNow() < deadline) {
    if (condition()) return kClock.steadyNow();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return std::nullopt;
}

void print(const char* label, std::vector<double> times) {
  if (times.empty()) {
    std::printf("  %-48s no figure\n", label);
    return;
  }
  std::sort(times.begin(), times.end());
  std::printf("  %-48s min %6.1f ms  median %6.1f ms  max %6.1f ms  (%zu rounds)\n", label, times.front(),
              times[times.size() / 2], times.back(), times.size());
}

double between(norv::core::SteadyTime start, norv::core::SteadyTime end) {
  return duration<double, std::milli>(end - start).count();
}

void bench(const char* title, std::unique_ptr<norv::test::TestBrowser> browser, ExtensionBrowserControl& app,
           int rounds) {
  norv::test::LoopbackHttpServer pages;
  for (int i = 0; i < rounds * 10 + 10; ++i)
    pages.enqueue(norv::test::LoopbackHttpServer::Reply{200, "<html><body>page</body></html>", "text/html"});
  const auto url = [&](const char* host, int round) {
    return QStringLiteral("http://%1:%2/page-%3").arg(QLatin1String(host)).arg(pages.port()).arg(round);
  };
  // Whether a request for `path` came after the first `before` requests.
  const auto requestedAfter = [&](qsizetype before, const QString& path) {
    const auto& all = pages.requests();
    for (qsizetype i = before; i < all.size(); ++i)
      if (all[i].contains(" " + path.toUtf8() + " ")) return true;
    return false;
  };
  const auto frontUrl = [&] {
    const auto tabs = norv::test::frontTabsOf(app);
    return tabs.size() == 1 ? tabs[0].url : std::string();
  };
  if (const auto why = browser->start(url("allowed.test", 0), "allowed.test"); !why.empty()) {
    std::printf("%s: not measured (%s)\n", title, why.c_str());
    return;
  }
  std::vector<double> loadToApp, redirectToRequest, redirectToApp;
  for (int round = 1; round <= rounds; ++round) {
    // Alternate two sites, so every round is a new address.
    const QString target = url(round % 2 ? "blocked.test" : "allowed.test", round);
    const auto tabs = norv::test::frontTabsOf(app);
    if (tabs.size() != 1) break;
    const auto requestsBefore = pages.requests().size();
    const auto asked = kClock.steadyNow();
    app.navigate(tabs[0], target.toStdString());
    const auto requested = whenHolds([&] { return pages.requests().size() > requestsBefore; });
    const auto reported = whenHolds([&] { return frontUrl() == target.toStdString(); });
    if (!requested || !reported) continue;
    redirectToRequest.push_back(between(asked, *requested));
    redirectToApp.push_back(between(asked, *reported));
    loadToApp.push_back(between(*requested, *reported));
  }
  // Enter on a blocked address during a session: the browser's own rules, which the app's blocker
  // handed over, send it to the blocking page before any request. Timed from Enter (the tab told
  // to go there) to the blocking page's address at the app.
  std::vector<double> enterToBlockingPage;
  int blockedRequests = 0;
  {
    norv::blocking::BlockingPage page(norv::test::makeTempDir("bench-data"));
    norv::blocking::BrowserWebsiteBlocker blocker(app, page);
    blocker.start(norv::core::BlockList({"blocked.test"}), false, std::nullopt);
    for (int round = 1; round <= rounds; ++round) {
      const auto tabs = norv::test::frontTabsOf(app);
      if (tabs.size() != 1) break;
      app.navigate(tabs[0], url("allowed.test", 2000 + round).toStdString());  // away from the blocking page
      whenHolds([&] { return frontUrl().find("allowed.test") != std::string::npos; });
      const auto now = norv::test::frontTabsOf(app);
      if (now.size() != 1) break;
      const qsizetype before = pages.requests().size();
      const auto entered = kClock.steadyNow();
      app.navigate(now[0], url("blocked.test", 3000 + round).toStdString());
      const auto shown = whenHolds([&] { return norv::test::isBlockingPage(frontUrl(), page.fallbackURL()); });
      if (shown) enterToBlockingPage.push_back(between(entered, *shown));
      if (requestedAfter(before, QStringLiteral("/page-%1").arg(3000 + round))) ++blockedRequests;
    }
  }
  // The page navigates itself, as a typed address or a followed link does (the browser's own
  // request rules, not the app, send a blocked one away): from the page that asks for the address
  // being served to the new address at the app, for a blocked site and an allowed one in turn.
  std::vector<double> toBlocked, toAllowed;
  {
    std::optional<norv::core::SteadyTime> goServed;
    pages.route = [&](const QByteArray& path) {
      if (path.startsWith("/go")) {
        goServed = kClock.steadyNow();
        return norv::test::LoopbackHttpServer::Reply{
            200, "<html><body><script>location.replace(new URLSearchParams(location.search).get('to'))</script>",
            "text/html"};
      }
      return norv::test::LoopbackHttpServer::Reply{200, "<html><body>page</body></html>", "text/html"};
    };
    norv::blocking::BlockingPage page(norv::test::makeTempDir("bench-data-go"));
    norv::blocking::BrowserWebsiteBlocker blocker(app, page);
    blocker.start(norv::core::BlockList({"blocked.test"}), false, std::nullopt);
    for (int round = 0; round < 2 * rounds; ++round) {
      const bool blocked = round % 2 == 0;
      const QString target = url(blocked ? "blocked.test" : "other.test", 5000 + round);
      // From a page of its own each time, so the address that arrives is this round's.
      const auto before = norv::test::frontTabsOf(app);
      if (before.size() != 1) break;
      const QString start = url("allowed.test", 7000 + round);
      app.navigate(before[0], start.toStdString());
      whenHolds([&] { return frontUrl() == start.toStdString(); });
      const auto tabs = norv::test::frontTabsOf(app);
      if (tabs.size() != 1) break;
      goServed.reset();
      const QString go = QStringLiteral("http://allowed.test:%1/go-%2?to=%3")
                             .arg(pages.port())
                             .arg(round)
                             .arg(QString::fromUtf8(QUrl::toPercentEncoding(target)));
      app.navigate(tabs[0], go.toStdString());
      const auto arrived = whenHolds([&] {
        const auto front = frontUrl();
        return goServed &&
               (blocked ? norv::test::isBlockingPage(front, page.fallbackURL()) : front == target.toStdString());
      });
      if (arrived && goServed) (blocked ? toBlocked : toAllowed).push_back(between(*goServed, *arrived));
    }
    pages.route = nullptr;
  }
  std::printf("%s\n", title);
  print("page requested -> its address at the app", loadToApp);
  print("redirect asked -> new page requested", redirectToRequest);
  print("redirect asked -> new page's address at the app", redirectToApp);
  print("Enter on a blocked site -> blocking page at the app", enterToBlockingPage);
  std::printf("  %-48s %d of %zu\n", "requests the blocked site received", blockedRequests, enterToBlockingPage.size());
  print("the page goes to an allowed site -> at the app", toAllowed);
  print("the page goes to a blocked site -> at the app", toBlocked);
  if (!toAllowed.empty() && !toBlocked.empty())
    std::printf("  %-48s %+6.1f ms (goal: at most +10 ms)\n", "blocking adds, median against median",
                norv::bench::median(toBlocked) - norv::bench::median(toAllowed));
  browser.reset();
  whenHolds([&] { return app.connectedBrowsers() == 0; });
}

}  // namespace

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QCoreApplication application(argc, argv);
  int rounds = 20;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  if (std::FILE* load = std::fopen("/proc/loadavg", "r")) {
    char line[128] = {};
    if (std::fgets(line, sizeof line, load)) std::printf("load average: %s", line);
    std::fclose(load);
  }
  QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.app.info=false"));
  ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
  if (!app.listen()) return 1;
  bench("Chromium (headless), Norv extension and host", std::make_unique<norv::test::HeadlessChromium>(app), app,
        rounds);
  bench("Firefox ESR (headless), Norv extension and host", std::make_unique<norv::test::FirefoxEsr>(app), app, rounds);
  return 0;
}
