// The real daemon binary in a temporary root under what a console user can put
// in its way: settings that would make a hosts file it could never lift, a cache
// nested deep enough to overflow a stack, keys stored without a notice, a lock
// a stopped daemon's full socket queue, a hosts file of any size.
#include "tests/daemon/support/DaemonRoot.h"

#include "core/domain/BlockListLimits.h"
#include "core/fs/FileDescriptor.h"

#include <atomic>
#include <thread>

using namespace norv::daemon_test;

namespace {

// The block as the daemon writes it for one site.
std::string blockOf(const std::string& site) {
  std::string block = "\n# Norv Block Start\n";
  for (const auto& name : {site, "m." + site, "mobile." + site, "www." + site})
    block += "0.0.0.0\t" + name + "\n::\t" + name + "\n";
  return block + "# Norv Block End\n";
}

bool holds(const std::string& hosts, const std::string& site) {
  return hosts.find("0.0.0.0\t" + site + "\n") != std::string::npos;
}

}  // namespace

TEST(DaemonHostileInput, ASiteListOverTheLimitIsRefusedAndTheBlockInForceCanStillBeLifted) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "standalone.example"); })) << d.log();
  const std::string blocked = d.hosts();

  std::vector<std::string> many{"standalone.example"};
  for (std::size_t i = 0; i < norv::core::kMaxBlockedSites; ++i) many.push_back("s" + std::to_string(i) + ".example");
  d.writeSettings(standaloneAndOneSession(many, {"session.example"}));
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(d.waitForLog("Refused to block websites: Norv blocks at most 5000 sites at once")) << d.log();
  EXPECT_EQ(d.hosts(), blocked) << "nothing half-written";

  auto off = standaloneAndOneSession(many, {"session.example"});
  off.websiteBlockerSettings.isEnabled = false;
  d.writeSettings(off);
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  EXPECT_TRUE(eventually([&] { return d.hosts() == kHosts; })) << d.log();
}

TEST(DaemonHostileInput, ANameLongerThanDnsAllowsIsLeftOutOfTheHostsFile) {
  DaemonRoot d;
  // 8.5 million characters: once a 70 MB hosts file the daemon refused to read back. The
  // app's mending, which the daemon reads the file with, may drop an entry that long; one
  // of a thousand characters is within the entries' limit and past what DNS allows.
  d.writeSettings(standaloneAndOneSession(
      {"standalone.example", std::string(1000, 'y') + ".example", std::string(8'500'000, 'x') + ".example"}, {}));
  // Reading 8.5 MB of settings takes a sanitized daemon on a busy machine far longer than usual.
  ASSERT_TRUE(d.startAndWait(std::chrono::minutes(2))) << d.log();
  ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "standalone.example"); }, std::chrono::minutes(2))) << d.log();
  EXPECT_LT(d.hosts().size(), 4096u);
  EXPECT_TRUE(d.waitForLog("names longer than DNS allows")) << d.log().substr(0, 4096);
}

TEST(DaemonHostileInput, ClearLiftsItsBlockFromAHostsFileOfAnySize) {
  DaemonRoot d;
  // Over the 64 MiB the daemon reads: sparse, so it costs no disk until rewritten.
  const off_t userBytes = (70LL << 20);
  writeFile(d.hostsFile(), kHosts);
  ASSERT_EQ(::truncate(d.hostsFile().c_str(), userBytes), 0);
  std::ofstream(d.hostsFile(), std::ios::app) << blockOf("blocked.example");
  writeFile(d.root() / "etc/hosts.norv.backup", kHosts);

  EXPECT_EQ(d.clear(), 0) << d.clearLog();
  EXPECT_EQ(fs::file_size(d.hostsFile()), static_cast<std::uintmax_t>(userBytes));
  const std::string hosts = d.hosts();
  EXPECT_EQ(hosts.substr(0, kHosts.size()), kHosts);
  EXPECT_EQ(hosts.find("Norv Block"), std::string::npos);
  EXPECT_FALSE(fs::exists(d.root() / "etc/hosts.norv.backup"));
}

TEST(DaemonHostileInput, ClearDoesNotWaitOnAStoppedDaemonsFullSocketQueue) {
  DaemonRoot d;
  // A daemon that listens but never accepts (stopped): its queue fills.
  const norv::core::FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", d.socket().c_str());
  ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener.get(), 0), 0);
  std::vector<norv::core::FileDescriptor> queued;
  for (int i = 0; i < 8; ++i) {
    queued.emplace_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (::connect(queued.back().get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) break;
  }
  ASSERT_EQ(errno, EAGAIN) << "the queue did not fill";

  EXPECT_EQ(d.clear(), 1) << "it hung, or lifted the blocks under a daemon";
  EXPECT_NE(d.clearLog().find("The daemon is running: stop it first"), std::string::npos) << d.clearLog();
}

// 60,000 nested folders in the browser's cache overflowed the stack of the root
// daemon at the flush of every block start: it crashed, and again at each restart.
// Scaled down: 4,000 levels under a stack of 512 KiB.
#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer keeps its state of each thread in the thread's own stack space.
constexpr rlim_t kSanitizerStackShare = 1024 * 1024;
#else
constexpr rlim_t kSanitizerStackShare = 0;
#endif

TEST(DaemonHostileInput, ACacheNestedDeeperThanAnyStackIsClearedAndTheDaemonAnswers) {
  DaemonRoot d;
  const fs::path cache = d.root() / "home/alice/.cache/chromium/Default";
  fs::create_directories(cache);
  for (fs::path p = cache; p != d.root() / "home/alice"; p = p.parent_path()) d.chownToAlice(p);
  {
    norv::core::FileDescriptor dir(::open(cache.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int i = 0; i < 4000; ++i) {
      ASSERT_EQ(::mkdirat(dir.get(), "d", 0700), 0) << i;
      norv::core::FileDescriptor next(::openat(dir.get(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (::getuid() == 0) {
        ASSERT_EQ(::fchown(next.get(), d.uid(), d.uid()), 0);
      }
      dir = std::move(next);
    }
  }
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  d.stackBytes = 512 * 1024 + kSanitizerStackShare;
  d.start();
  ASSERT_TRUE(eventually([&] { return !fs::exists(cache); }, 120s)) << d.log();
  ASSERT_TRUE(d.waitForLog("Norv daemon has started.")) << d.log();
  EXPECT_TRUE(d.running());
  LinkClient app(d.socket());
  EXPECT_TRUE(app.ping());
  EXPECT_TRUE(holds(d.hosts(), "standalone.example"));
  d.signal(SIGTERM);
  EXPECT_EQ(d.waitForExit(), 0) << d.log();
}

// The console user's settings file turns unreadable during a session: damaged, or
// nested deeper than the document goes (16 MiB of "[", once 1.9 GB of the daemon's
// memory). The daemon says so, and at the session's end the standalone block read
// last goes back in. Once it read as "no settings" in silence, and the end lifted all.
TEST(DaemonHostileInput, AnUnreadableSettingsFileIsSaidAndTheBlockReadLastStays) {
  const struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"cut short", "{\"deepWorkSessions\":["},
      {"16 MiB of [", std::string(16 * 1024 * 1024, '[')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DaemonRoot d;
    d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
    ASSERT_TRUE(d.startAndWait()) << d.log();
    d.storeKeys(kSessionId, norv::core::iso8601String(std::chrono::system_clock::now() + 1500s));
    LinkClient app(d.socket());
    ASSERT_TRUE(app.notice(startNotice(kSessionId)));
    ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "session.example"); })) << d.log();

    d.writeSettingsText(c.text);
    d.removeKeys();
    ASSERT_TRUE(app.notice(R"({"deepWorkSessionHasStopped":{}})"));
    ASSERT_TRUE(d.waitForLog("Deep work session stop has been handled.")) << d.log().substr(0, 4096);
    EXPECT_TRUE(eventually([&] { return holds(d.hosts(), "standalone.example"); })) << d.hosts();
    EXPECT_FALSE(holds(d.hosts(), "session.example")) << d.hosts();
    EXPECT_TRUE(d.waitForLog("Cannot read the console user's settings (")) << d.log().substr(0, 4096);
    EXPECT_NE(d.log().find("the settings read last stay in force."), std::string::npos);
    EXPECT_TRUE(d.running());
  }
}

// The app writes a session's keys, then tells the daemon; killed in between, it
// never told. The daemon follows the keys: they name a session it can read.
TEST(DaemonHostileInput, KeysStoredWithoutANoticeBringTheirSessionsBlock) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "standalone.example"); })) << d.log();

  const std::string end = norv::core::iso8601String(std::chrono::system_clock::now() + 20min);
  d.storeKeys(kSessionId, end);
  ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "session.example"); })) << d.log();
  EXPECT_FALSE(holds(d.hosts(), "standalone.example"));
  EXPECT_NE(d.log().find("of which no notice came; enforcing it."), std::string::npos) << d.log();
  EXPECT_EQ(d.defaults().string("sessionExpiresAt"), end) << "the stored end stands";
}

// A peer that asks and leaves at once: the reply finds it gone, and its
// connection is closed in the middle of being handled. Once a crash of the
// root daemon with one connection.
TEST(DaemonHostileInput, PeersThatPingAndCloseAtOnceLeaveItAnswering) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  for (const int clients : {1, 50}) {
    SCOPED_TRACE(std::to_string(clients) + " clients");
    for (int round = 0; round < 3; ++round) {
      std::vector<std::unique_ptr<LinkClient>> peers;
      for (int i = 0; i < clients; ++i) {
        peers.push_back(std::make_unique<LinkClient>(d.socket()));
        ASSERT_TRUE(peers.back()->connected());
        ASSERT_TRUE(peers.back()->writeRaw("{\"ping\":{}}\n{\"ping\":{}}\n"));
      }
      peers.clear();  // closed before any reply is read
    }
    LinkClient app(d.socket());
    ASSERT_TRUE(app.ping()) << d.log();
    EXPECT_TRUE(d.running());
  }
  // And it still acts on what it hears.
  LinkClient app(d.socket());
  d.writeSettings(standaloneAndOneSession({}, {"session.example"}));
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  EXPECT_TRUE(eventually([&] { return d.hosts() == kHosts; })) << d.log();
  EXPECT_TRUE(d.running());
}

// A user's process floods the daemon with valid notices of every kind over several
// connections: settings notices, stops and breaks. Once each stop (and each notice
// after another kind) was a task of its own (the settings read, the hosts file, the
// filter and the name caches): memory grew without end, and a session's start waited
// minutes behind them. Held by a slow filter tool, the worker must find the whole
// flood folded into one task, the start with it.
TEST(DaemonHostileInput, AFloodOfNoticesOfEveryKindIsOneTaskWithASessionsStart) {
  DaemonRoot d;
  d.gateFilterTool();
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "standalone.example"); })) << d.log();

  writeFile(d.filterGate(), "");
  d.writeSettings(standaloneAndOneSession({"standalone.example", "more.example"}, {"session.example"}));
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(eventually([&] { return fs::exists(d.filterHeld()); })) << d.log();

  // Each settings task that gets as far as the block says so.
  const int blocksBefore = countOf(d.log(), "Starting to block websites...");

  constexpr int kConnections = 4;
  constexpr int kNoticesEach = 5000;
  const int receivedBefore = countOf(d.log(), "Daemon link message received.");
  std::atomic<int> written{0};
  std::vector<std::thread> peers;
  for (int c = 0; c < kConnections; ++c) {
    peers.emplace_back([&, c] {
      LinkClient peer(d.socket());
      const char* kinds[] = {R"({"trafficMonitoringSettingsDidUpdate":{}})", R"({"deepWorkSessionHasStopped":{}})",
                             R"({"applicationBlockingSettingsDidUpdate":{}})",
                             R"({"deepWorkSessionBreakHasStarted":{}})"};
      std::string batch;
      for (int i = 0; i < 100; ++i) batch += nlohmann::json{{"handleMessage", kinds[(c + i) % 4]}}.dump() + "\n";
      bool ok = true;
      for (int i = 0; i < kNoticesEach / 100 && ok; ++i) ok = peer.writeRaw(batch);
      if (ok) ++written;
      // Open until the daemon has heard every line.
      eventually(
          [&] {
            return countOf(d.log(), "Daemon link message received.") >= receivedBefore + kConnections * kNoticesEach;
          },
          120s);
    });
  }
  for (auto& peer : peers) peer.join();
  ASSERT_EQ(written, kConnections);
  ASSERT_GE(countOf(d.log(), "Daemon link message received."), receivedBefore + kConnections * kNoticesEach);
  ASSERT_TRUE(app.notice(startNotice(kSessionId)));
  ASSERT_TRUE(app.ping());

  fs::remove(d.filterGate());
  ASSERT_TRUE(eventually([&] { return holds(d.hosts(), "session.example"); }, 120s)) << d.log().substr(0, 4096);
  // The folded task: the last stop (the standalone block again, unchanged), and the start.
  EXPECT_LE(countOf(d.log(), "Starting to block websites..."), blocksBefore + 2) << d.log().substr(0, 4096);
  EXPECT_TRUE(d.running());
  EXPECT_TRUE(app.ping());
}
