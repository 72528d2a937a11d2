// The real daemon binary in a temporary root with a browser cache of 80,000
// folders: clearing it once took the daemon's one worker for many minutes, and
// every session, settings change and stop waited behind it. Now the cache leaves
// the browser's reach at once and is removed behind everything else.
#include "tests/daemon/support/DaemonRoot.h"

#include <algorithm>
#include <atomic>
#include <mutex>

using namespace norv::daemon_test;

namespace {

constexpr int kCacheFolders = 80'000;

// Pings the daemon on a connection of its own, one after the other, for as long
// as it lives, and keeps how long each answer took.
class Pinger {
 public:
  explicit Pinger(const fs::path& socket) : link_(socket) {
    thread_ = std::thread([this] {
      while (!stop_) {
        const auto asked = std::chrono::steady_clock::now();
        const bool answered = link_.ping();
        const auto took = std::chrono::steady_clock::now() - asked;
        std::lock_guard lock(mutex_);
        if (!answered) ++unanswered_;
        latencies_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(took));
        std::this_thread::sleep_for(5ms);
      }
    });
  }
  ~Pinger() { finish(); }
  void finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  std::size_t answered() const {
    std::lock_guard lock(mutex_);
    return latencies_.size() - unanswered_;
  }
  int unanswered() const {
    std::lock_guard lock(mutex_);
    return unanswered_;
  }
  // Once finished.
  std::string figures() const {
    auto sorted = latencies_;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return "no pings";
    return std::to_string(sorted.size()) + " pings, median " + std::to_string(sorted[sorted.size() / 2].count()) +
           " us, 99th percentile " + std::to_string(sorted[sorted.size() * 99 / 100].count()) + " us, longest " +
           std::to_string(sorted.back().count()) + " us";
  }

 private:
  LinkClient link_;
  mutable std::mutex mutex_;
  std::vector<std::chrono::microseconds> latencies_;
  int unanswered_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

// Entries below `folder`, at any depth.
std::size_t allEntriesIn(const fs::path& folder) {
  std::error_code ec;
  std::size_t count = 0;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++count;
  return count;
}

TEST(DaemonCacheClearing, TheCacheGoesAtOnceAndBlocksChangeAndLiftWhileItIsRemovedAndPingsAreAnswered) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  d.fillBrowserCache(kCacheFolders);
  const fs::path waiting =
      d.browserCache().parent_path().parent_path().parent_path() / ".cache/com.brindlelabs.norv.cleared";
  // The start-up's block clears the cache; the daemon says it has started at once all the same.
  ASSERT_TRUE(d.startAndWait()) << d.log();
  Pinger pinger(d.socket());
  const auto before = std::chrono::steady_clock::now();
  // Out of the browser's reach in one rename: the browser finds no cache of before.
  ASSERT_TRUE(eventually([&] { return !fs::exists(d.browserCache()); })) << d.log();
  const auto gone = std::chrono::steady_clock::now();
  ASSERT_TRUE(fs::exists(waiting)) << "removed before anything was measured";

  // The browser makes a new cache; a session's start, its stop and the standalone list emptied
  // each change the blocks while the old one is removed.
  d.fillBrowserCache(100);
  LinkClient app(d.socket());
  d.storeKeys(kSessionId, norv::core::iso8601String(std::chrono::system_clock::now() + 1500s));
  ASSERT_TRUE(app.notice(startNotice(kSessionId)));
  ASSERT_TRUE(d.waitForLog("Deep work session start has been handled.")) << d.log();
  ASSERT_TRUE(app.notice(R"({"deepWorkSessionHasStopped":{}})"));
  d.removeKeys();
  ASSERT_TRUE(d.waitForLog("Deep work session stop has been handled.")) << d.log();
  d.writeSettings(standaloneAndOneSession({}, {"session.example"}));
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(eventually([&] { return d.hosts() == kHosts; })) << d.log();
  const auto lifted = std::chrono::steady_clock::now();
  EXPECT_TRUE(eventually([&] { return !fs::exists(d.browserCache()); })) << "the new cache goes too";
  const std::size_t pingsAtTheLift = pinger.answered();

  // The removal goes on after the lift, while pings are answered.
  const std::size_t leftAtTheLift = allEntriesIn(waiting);
  // At the idle I/O class the removal gets what the rest of the machine leaves of the disk: under a
  // busy test suite that can be little. Counted once a second: counting is disk work too.
  EXPECT_TRUE(norv::test::eventually([&] { return allEntriesIn(waiting) < leftAtTheLift; }, 600s, 1s)) << d.log();
  const auto progressed = std::chrono::steady_clock::now();
  EXPECT_GT(pinger.answered(), pingsAtTheLift);
  pinger.finish();
  EXPECT_EQ(pinger.unanswered(), 0);
  // A stop cuts the removal short: the daemon ends at once, and what is left waits for its next start.
  // On a fast disk the removal may be all but done by now: only a good part left shows the cut.
  const bool muchLeft = allEntriesIn(waiting) > 1000;
  d.signal(SIGTERM);
  EXPECT_EQ(d.waitForExit(), 0) << d.log();
  if (muchLeft) {
    EXPECT_TRUE(fs::exists(waiting));
  }
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  std::printf(
      "%d cache folders: out of the browser's reach after %lld ms, blocks changed three times and lifted in %lld ms, "
      "the removal under way by %lld ms; %s\n",
      kCacheFolders, static_cast<long long>(duration_cast<milliseconds>(gone - before).count()),
      static_cast<long long>(duration_cast<milliseconds>(lifted - before).count()),
      static_cast<long long>(duration_cast<milliseconds>(progressed - before).count()), pinger.figures().c_str());
}
