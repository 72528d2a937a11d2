// How soon a block comes into force in a real browser after the app starts it, for a list of
// a few sites and for a long one: a page of an allowed site asks a blocked site for something
// every 10 ms, and the figure is how long after the start the blocked site still answered.
// Also the app's own part (reading the list and handing it over) and when the extension said
// the set was in force. Chromium and Firefox ESR, each with the Norv extension and its host;
// loopback servers only. Prints figures with the goal and the machine's load, asserts nothing.
//
//   browser_block_start_bench [--rounds N] [--sites N]...   (5 rounds; 2 and 60,000 sites)

#include <QCoreApplication>
#include <QLoggingCategory>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/Figures.h"
#include "blocking/BlockingPage.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "core/domain/BlockList.h"
#include "core/domain/BlockingSettings.h"
#include "core/time/Clock.h"
#include "core/utils/Uuid.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/FirefoxEsr.h"
#include "tests/support/HeadlessChromium.h"

using namespace std::chrono;
using norv::linux::ExtensionBrowserControl;
using Reply = norv::test::LoopbackHttpServer::Reply;

namespace {

constexpr double kGoalMs = 300;
const norv::core::SystemClock kClock;

double msSince(norv::core::SteadyTime start) {
  return duration<double, std::milli>(kClock.steadyNow() - start).count();
}

// This thread's CPU time in ms: the app's own work, whatever else the machine runs.
double threadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The blocked site's server, with the time each request came.
class Site {
 public:
  Site() {
    server_.route = [](const QByteArray&) { return Reply{200, "ok", "text/plain"}; };
  }
  quint16 port() const { return server_.port(); }
  // Runs events for `ms` or until `until` holds, noting when each request came.
  void run(double ms, const std::function<bool()>& until = {}) {
    const auto start = kClock.steadyNow();
    while (msSince(start) < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      while (seen_ < server_.requests().size()) {
        ++seen_;
        arrivals_.push_back(kClock.steadyNow());
      }
      if (until && until()) return;
    }
  }
  // The last request that came after `since`, in ms after it; 0 when none did.
  double lastAfter(norv::core::SteadyTime since) const {
    double last = 0;
    for (const auto at : arrivals_)
      if (at >= since) last = duration<double, std::milli>(at - since).count();
    return last;
  }
  bool askedSince(norv::core::SteadyTime since) const { return !arrivals_.empty() && arrivals_.back() >= since; }

 private:
  norv::test::LoopbackHttpServer server_;
  qsizetype seen_ = 0;
  std::vector<norv::core::SteadyTime> arrivals_;
};

norv::core::WebsiteBlockerSettings listOf(int sites) {
  norv::core::WebsiteBlockerSettings settings;
  settings.isEnabled = true;
  settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "blocked.test");
  for (int i = 1; i < sites; ++i)
    settings.domainsToBlock.emplace_back(norv::core::Uuid::random(), "site" + std::to_string(i) + ".example");
  return settings;
}

void print(const char* what, std::vector<double> values) {
  if (values.empty()) {
    std::printf("    %-40s no figure\n", what);
    return;
  }
  std::sort(values.begin(), values.end());
  std::printf("    %-40s median %7.1f ms, worst %7.1f ms\n", what, values[values.size() / 2], values.back());
}

void bench(const char* title, std::unique_ptr<norv::test::TestBrowser> browser, ExtensionBrowserControl& app,
           const std::vector<int>& sizes, int rounds) {
  Site site;
  norv::test::LoopbackHttpServer pages;
  const QByteArray probe = "<html><body>probe<script>let n = 0; setInterval(() => fetch('http://blocked.test:" +
                           QByteArray::number(site.port()) +
                           "/ping-' + n++, {mode: 'no-cors', cache: 'no-store'}).catch(() => {}), 10);"
                           "</script></body></html>";
  pages.route = [&](const QByteArray&) { return Reply{200, probe, "text/html"}; };
  const QString start = QStringLiteral("http://allowed.test:%1/probe").arg(pages.port());
  if (const auto why = browser->start(start, "allowed.test"); !why.empty()) {
    std::printf("%s: not measured (%s)\n", title, why.c_str());
    return;
  }
  std::printf("%s\n", title);
  norv::blocking::BlockingPage page(norv::test::makeTempDir("bench-data"));
  norv::blocking::BrowserWebsiteBlocker blocker(app, page);
  // Told when a browser says how much of the set in force it could not take: once it is in force.
  bool armed = false;
  std::optional<norv::core::SteadyTime> appliedAt;
  const auto applied = app.observeUnapplied([&] {
    if (armed && !appliedAt) appliedAt = kClock.steadyNow();
  });
  for (const int sites : sizes) {
    const auto settings = listOf(sites);
    std::vector<double> appPart, appCpu, inForce, answered;
    for (int round = 0; round < rounds; ++round) {
      // The probe asks the blocked site again before each start.
      const auto before = kClock.steadyNow();
      site.run(10000, [&] { return site.askedSince(before) && msSince(before) > 200; });
      if (!site.askedSince(before)) {
        std::printf("    the probe page does not reach the blocked site; stopped\n");
        return;
      }
      appliedAt.reset();
      const auto started = kClock.steadyNow();
      const double cpuBefore = threadCpuMs();
      blocker.start(norv::core::blockListOf(settings), false, std::nullopt);
      appCpu.push_back(threadCpuMs() - cpuBefore);
      appPart.push_back(msSince(started));
      armed = true;
      // Blocked once no request comes for a second.
      site.run(20000, [&] { return msSince(started) > 1000 && !site.askedSince(kClock.steadyNow() - 1s); });
      answered.push_back(site.lastAfter(started));
      if (appliedAt) inForce.push_back(duration<double, std::milli>(*appliedAt - started).count());
      armed = false;
      blocker.stop();
    }
    std::printf("  %d sites, %d rounds (goal: the blocked site answers no later than %.0f ms after the start)\n", sites,
                rounds, kGoalMs);
    print("the app's part", appPart);
    print("the app's part, CPU time", appCpu);
    print("in force, as the extension says", inForce);
    print("the blocked site's last answer", answered);
    std::fflush(stdout);
  }
  browser.reset();
  site.run(10000, [&] { return app.connectedBrowsers() == 0; });
}

}  // namespace

int main(int argc, char** argv) {
  norv::test::setUpProcessEnvironment();
  QCoreApplication application(argc, argv);
  int rounds = 5;
  std::vector<int> sizes;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[++i]));
    if (i + 1 < argc && std::strcmp(argv[i], "--sites") == 0) sizes.push_back(std::max(1, std::atoi(argv[++i])));
  }
  if (sizes.empty()) sizes = {2, 60000};
  std::printf("block start -> in force in the browser; load before: %s\n", norv::bench::machineLoad().c_str());
  QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.app.info=false"));
  ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
  if (!app.listen()) return 1;
  bench("Chromium (headless), Norv extension and host", std::make_unique<norv::test::HeadlessChromium>(app), app, sizes,
        rounds);
  bench("Firefox ESR (headless), Norv extension and host", std::make_unique<norv::test::FirefoxEsr>(app), app, sizes,
        rounds);
  std::printf("load after: %s\n", norv::bench::machineLoad().c_str());
  return 0;
}
