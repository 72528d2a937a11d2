// The real daemon binary in a temporary root, over its life: restarted during a
// session and a session ended while another thread keeps reading the hosts
// file, a standalone setting changed under a session, and no console user until
// a fake logind on a private system bus announces one, then another; and a sleep
// through a session's end, told by logind's PrepareForSleep on that bus.
#include "tests/daemon/support/DaemonRoot.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateDBus.h"

#include <QDBusMessage>

#include <atomic>
#include <sstream>

using namespace norv::daemon_test;

namespace {

const std::string kSessionBlock = "0.0.0.0\tsession.example";

// Reads the hosts file over and over on a thread of its own, far more often
// than once a millisecond, and keeps every sample that lacks `line`.
// Reads of the hosts file that show the sampler watched the whole stop; a
// sanitized build reads far more slowly.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kEnoughSamples = 10;
#else
constexpr long kEnoughSamples = 100;
#endif

class HostsSampler {
 public:
  HostsSampler(fs::path hosts, std::string line) : hosts_(std::move(hosts)), line_(std::move(line)) {
    thread_ = std::thread([this] {
      while (!stop_) {
        std::ifstream file(hosts_);
        std::stringstream text;
        text << file.rdbuf();
        ++samples_;
        if (text.str().find(line_) == std::string::npos) misses_.push_back(text.str());
        std::this_thread::yield();
      }
    });
  }
  ~HostsSampler() { finish(); }
  // Reads on past the event until there are enough of them: on a loaded machine the
  // stop itself may take fewer reads than make the check worth anything.
  void finish(long atLeast = 0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (samples_ <= atLeast && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  long samples() const { return samples_; }
  // Only once finished.
  const std::vector<std::string>& misses() const { return misses_; }

 private:
  fs::path hosts_;
  std::string line_;
  std::atomic<bool> stop_{false};
  std::atomic<long> samples_{0};
  std::vector<std::string> misses_;
  std::thread thread_;
};

// Every filter rule set the root's nft was given, in order.
std::vector<std::string> nftScripts(const std::string& calls) {
  std::vector<std::string> scripts;
  std::istringstream in(calls);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("nft -f -", 0) == 0)
      scripts.emplace_back();
    else if (!scripts.empty())
      scripts.back() += line + "\n";
  }
  return scripts;
}

bool startsASession(DaemonRoot& d) {
  d.storeKeys(kSessionId, norv::core::iso8601String(std::chrono::system_clock::now() + 1500s));
  LinkClient app(d.socket());
  return app.notice(startNotice(kSessionId)) && d.waitForLog("Deep work session start has been handled.") &&
         d.hosts().find(kSessionBlock) != std::string::npos;
}

}  // namespace

TEST(DaemonLifecycle, RestartedDuringASessionTheHostsFileAlwaysHoldsTheSessionsBlock) {
  // Standalone blocking off: a start-up that applied it first would take the block out.
  // On, with another site: a start-up that applied it first would put that block in.
  for (const bool standaloneOn : {false, true}) {
    SCOPED_TRACE(standaloneOn ? "standalone blocking on" : "standalone blocking off");
    DaemonRoot d;
    Settings settings = standaloneAndOneSession({"standalone.example"}, {"session.example"});
    settings.websiteBlockerSettings.isEnabled = standaloneOn;
    d.writeSettings(settings);
    std::ofstream(d.hostsFile(), std::ios::app) << "192.0.2.8 session.example\n";
    ASSERT_TRUE(d.startAndWait()) << d.log();
    ASSERT_TRUE(startsASession(d)) << d.hosts() << d.log();

    HostsSampler sampler(d.hostsFile(), kSessionBlock);
    const std::size_t nftBefore = nftScripts(d.nftCalls()).size();
    d.signal(SIGTERM);
    ASSERT_EQ(d.waitForExit(), 0) << d.log();
    d.start();
    ASSERT_TRUE(d.waitForLog("Norv daemon has started.", 2)) << d.log();
    sampler.finish(kEnoughSamples);
    EXPECT_GT(sampler.samples(), kEnoughSamples);
    EXPECT_TRUE(sampler.misses().empty()) << sampler.misses().size() << " samples without the session's block, e.g.\n"
                                          << sampler.misses().front() << d.log();
    EXPECT_EQ(d.hosts().find("\tstandalone.example"), std::string::npos) << d.hosts();
    // The filter likewise: every rule set loaded at the restart is a whole table, never a bare clear.
    const auto scripts = nftScripts(d.nftCalls());
    ASSERT_GT(scripts.size(), nftBefore) << d.nftCalls();
    for (std::size_t i = nftBefore; i < scripts.size(); ++i) {
      EXPECT_NE(scripts[i].find("table inet norv {"), std::string::npos) << scripts[i];
      EXPECT_NE(scripts[i].find("192.0.2.8"), std::string::npos) << "the session's site: " << scripts[i];
    }
  }
}

TEST(DaemonLifecycle, AStandaloneChangeDuringASessionLeavesTheSessionsBlockAlone) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(startsASession(d)) << d.hosts() << d.log();

  HostsSampler sampler(d.hostsFile(), kSessionBlock);
  LinkClient app(d.socket());
  // Turned off, then on with another site, each told the way the app tells it.
  Settings off = standaloneAndOneSession({"standalone.example"}, {"session.example"});
  off.websiteBlockerSettings.isEnabled = false;
  d.writeSettings(off);
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(app.notice(R"({"applicationBlockingSettingsDidUpdate":{}})"));
  d.writeSettings(standaloneAndOneSession({"changed.example"}, {"session.example"}));
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  // Answered once every notice before it was taken in.
  ASSERT_TRUE(app.ping());
  ASSERT_TRUE(d.waitForLog("Daemon link message received.", 4)) << d.log();
  const std::string hostsNow = d.hosts();
  sampler.finish(kEnoughSamples);
  EXPECT_TRUE(sampler.misses().empty()) << sampler.misses().front();
  EXPECT_NE(hostsNow.find(kSessionBlock), std::string::npos);
  EXPECT_EQ(hostsNow.find("\tchanged.example"), std::string::npos) << hostsNow;
}

TEST(DaemonLifecycle, ASessionsEndGoesStraightToTheStandaloneBlock) {
  // On: the site both lists hold never leaves the hosts file or the filter.
  // Off: the session's block comes out with one write and one cleared filter.
  const std::string shared = "0.0.0.0\tshared.example";
  for (const bool standaloneOn : {true, false}) {
    SCOPED_TRACE(standaloneOn ? "standalone blocking on" : "standalone blocking off");
    DaemonRoot d;
    Settings settings =
        standaloneAndOneSession({"shared.example", "standalone.example"}, {"shared.example", "session.example"});
    settings.websiteBlockerSettings.isEnabled = standaloneOn;
    // Standalone application blocking: put back last of all, so its line marks the stop's end.
    settings.blockedApplicationsSettings.isEnabled = true;
    settings.blockedApplicationsSettings.blockAtSystemLevel = true;
    settings.blockedApplicationsSettings.blockedApps.emplace_back(Uuid::random(), "Blocked", "org.norv.Blocked");
    d.writeSettings(settings);
    std::ofstream(d.hostsFile(), std::ios::app) << "192.0.2.9 shared.example\n";
    fs::create_directories(d.root() / "run/systemd/resolve");
    std::ofstream(d.root() / "run/systemd/resolve/io.systemd.Resolve");
    fs::create_directories(d.root() / "usr/bin");
    d.tool("usr/bin/resolvectl", "printf '%s\\n' \"$*\" >> '" + (d.root() / "calls/resolvectl").string() + "'\n");
    ASSERT_TRUE(d.startAndWait()) << d.log();
    ASSERT_TRUE(startsASession(d)) << d.hosts() << d.log();
    ASSERT_NE(d.hosts().find(shared), std::string::npos) << d.hosts();

    HostsSampler sampler(d.hostsFile(), shared);
    const std::size_t nftBefore = nftScripts(d.nftCalls()).size();
    const std::string flushesBefore = readFile(d.root() / "calls/resolvectl");
    LinkClient app(d.socket());
    ASSERT_TRUE(app.notice(R"({"deepWorkSessionHasStopped":{}})"));
    d.removeKeys();
    ASSERT_TRUE(d.waitForLog("Application blocking service has started.", 2)) << d.log();
    sampler.finish(kEnoughSamples);

    const std::string hosts = d.hosts();
    EXPECT_EQ(hosts.find("\tsession.example"), std::string::npos) << hosts;
    const auto scripts = nftScripts(d.nftCalls());
    ASSERT_GT(scripts.size(), nftBefore) << d.nftCalls();
    EXPECT_EQ(scripts.size(), nftBefore + 1) << "one transaction for the stop:\n" << d.nftCalls();
    if (standaloneOn) {
      EXPECT_GT(sampler.samples(), kEnoughSamples);
      EXPECT_TRUE(sampler.misses().empty()) << sampler.misses().size() << " samples without the shared site, e.g.\n"
                                            << sampler.misses().front() << d.log();
      EXPECT_NE(hosts.find("0.0.0.0\tstandalone.example"), std::string::npos) << hosts;
    } else {
      EXPECT_EQ(hosts.find(kBlockStart), std::string::npos) << hosts;
    }
    // Never a bare clear while the standalone blocker holds the shared site.
    for (std::size_t i = nftBefore; i < scripts.size(); ++i) {
      if (!standaloneOn) {
        EXPECT_EQ(scripts[i].find('{'), std::string::npos) << "a cleared filter: " << scripts[i];
        continue;
      }
      EXPECT_NE(scripts[i].find("table inet norv {"), std::string::npos) << scripts[i];
      EXPECT_NE(scripts[i].find("192.0.2.9"), std::string::npos) << "the shared site: " << scripts[i];
      EXPECT_NE(scripts[i].find("192.0.2.7"), std::string::npos) << "the standalone site: " << scripts[i];
    }
    // The caches forget the session's answers either way.
    EXPECT_GT(readFile(d.root() / "calls/resolvectl").size(), flushesBefore.size()) << d.log();
    EXPECT_NE(d.log().find("Deep work session stop has been handled."), std::string::npos);
  }
}

namespace {

// The daemon is a child process and the fake logind answers from this thread's event loop.
bool eventuallyServing(const std::function<bool()>& condition) {
  return norv::test::eventuallyProcessingEvents(condition, kDeadline);
}

// Alice and Bob, each with blocks of their own, and a fake logind on a private
// system bus that tells the daemon who is at the console.
class DaemonAtTheConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(logind.serveOn(bus.connect("logind")));
    d.addUser("bob");
    d.writeSettings(standaloneAndOneSession({"alice.example"}, {"session.example"}), "alice");
    d.writeSettings(standaloneAndOneSession({"bob.example"}, {"session.example"}), "bob");
  }

  norv::test::PrivateDBus bus;
  norv::test::FakeLogind logind;
  DaemonRoot d;
};

}  // namespace

TEST_F(DaemonAtTheConsole, WithNobodyAtTheConsoleItWaitsAndServesWhoeverComesWithoutARestart) {
  logind.addSession("1", "gdm", "greeter");
  logind.activate("1");
  d.startFollowingLogind(bus.address().toStdString());

  // The login screen: up, said once, nothing applied, nobody served.
  const std::string waiting = "Nobody is logged in at the console; waiting for a user.";
  ASSERT_TRUE(eventuallyServing([&] { return countOf(d.log(), waiting) == 1; })) << d.log();
  const int questions = logind.questions();
  logind.activate("");
  logind.activate("1");
  // Asked again: the seat at least, and the greeter's session.
  ASSERT_TRUE(eventuallyServing([&] { return logind.questions() >= questions + 2; }));
  EXPECT_TRUE(d.running()) << d.log();
  EXPECT_EQ(countOf(d.log(), waiting), 1) << d.log();
  EXPECT_EQ(d.hosts(), kHosts);
  EXPECT_FALSE(fs::exists(d.socket()));

  // Alice logs in: served, her standalone blocking applied.
  logind.addSession("2", "alice");
  logind.activate("2");
  ASSERT_TRUE(eventuallyServing([&] { return d.hosts().find("0.0.0.0\talice.example") != std::string::npos; }))
      << d.log();
  const pid_t pid = d.pid();
  {
    LinkClient app(d.socket());
    ASSERT_TRUE(app.ping());
  }

  // Bob takes the console: served by the same process, his blocking straight in place of hers.
  HostsSampler sampler(d.hostsFile(), "# Norv Block Start");
  logind.addSession("3", "bob");
  logind.activate("3");
  ASSERT_TRUE(eventuallyServing([&] { return d.hosts().find("0.0.0.0\tbob.example") != std::string::npos; }))
      << d.log();
  sampler.finish(kEnoughSamples);
  EXPECT_TRUE(sampler.misses().empty()) << sampler.misses().front();
  EXPECT_EQ(d.hosts().find("\talice.example"), std::string::npos) << d.hosts();
  EXPECT_EQ(d.pid(), pid);
  EXPECT_TRUE(d.running());
  EXPECT_NE(d.log().find("Serving the console user bob."), std::string::npos) << d.log();
  LinkClient bob(d.socket());
  ASSERT_TRUE(bob.ping());

  // Back at the login screen: bob stays served, his block in place.
  const int beforeLogout = logind.questions();
  logind.activate("1");
  ASSERT_TRUE(eventuallyServing([&] { return logind.questions() >= beforeLogout + 2; }));
  ASSERT_TRUE(bob.ping());
  EXPECT_NE(d.hosts().find("0.0.0.0\tbob.example"), std::string::npos);
  EXPECT_EQ(countOf(d.log(), waiting), 1);
}

// Another user takes the console while the last one's browser cache of 20,000
// folders is being cleared (seconds of work at the least): once the main thread
// waited for that clearing, deaf, and the next user kept the last one's blocks
// for over a minute.
TEST_F(DaemonAtTheConsole, AConsoleSwitchDuringACacheClearingServesTheNextUserAtOnce) {
  constexpr int kFolders = 20'000;
  d.fillBrowserCache(kFolders, "alice");
  logind.addSession("2", "alice");
  logind.activate("2");
  d.startFollowingLogind(bus.address().toStdString());
  // Her block takes her cache out of her browser's reach at once; its removal goes on long after.
  const fs::path waiting = d.browserCache("alice").parent_path().parent_path() / "com.brindlelabs.norv.cleared";
  ASSERT_TRUE(eventuallyServing([&] { return d.hosts().find("0.0.0.0\talice.example") != std::string::npos; }))
      << d.log();
  ASSERT_TRUE(eventuallyServing([&] { return !fs::exists(d.browserCache("alice")); })) << d.log();

  const auto switched = std::chrono::steady_clock::now();
  logind.addSession("3", "bob");
  logind.activate("3");
  ASSERT_TRUE(eventuallyServing([&] { return d.hosts().find("0.0.0.0\tbob.example") != std::string::npos; }))
      << d.log();
  const auto served = std::chrono::steady_clock::now();
  // Bob was served before her cache was removed: the removal was cut short, the rest left for later.
  EXPECT_TRUE(fs::exists(waiting));
  EXPECT_TRUE(eventuallyServing([&] {
    return d.log().find("Stopped removing the cleared caches at") != std::string::npos;
  })) << d.log();
  EXPECT_EQ(d.hosts().find("\talice.example"), std::string::npos) << d.hosts();
  LinkClient bob(d.socket());
  EXPECT_TRUE(bob.ping());
  EXPECT_TRUE(d.running());
  std::printf("the next user served %lld ms after the switch\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(served - switched).count()));
}

// At a switch the last user's Daemon is taken down on the worker. It once stayed
// connected to the link server until then: every notice reached it as well, on
// the main thread, while the worker might be destroying it. Here the worker is
// held by a slow filter tool at the switch, then users switch back and forth
// while notices keep coming.
TEST_F(DaemonAtTheConsole, AfterAConsoleSwitchOnlyTheNewUsersDaemonHearsTheApp) {
  d.gateFilterTool();
  logind.addSession("2", "alice");
  logind.addSession("3", "bob");
  logind.activate("2");
  d.startFollowingLogind(bus.address().toStdString());
  ASSERT_TRUE(eventuallyServing([&] { return d.hosts().find("0.0.0.0\talice.example") != std::string::npos; }))
      << d.log();

  const std::string traffic = R"({"trafficMonitoringSettingsDidUpdate":{}})";
  writeFile(d.filterGate(), "");
  d.writeSettings(standaloneAndOneSession({"alice.example", "more.example"}, {"session.example"}), "alice");
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(traffic));
  ASSERT_TRUE(eventuallyServing([&] { return fs::exists(d.filterHeld()); })) << d.log();

  const std::string serving = "Serving the console user ";
  int switches = countOf(d.log(), serving);
  logind.activate("3");
  ASSERT_TRUE(eventuallyServing([&] { return countOf(d.log(), serving) == switches + 1; })) << d.log();
  const std::string heard = "Daemon link message received.";
  const int heardBefore = countOf(d.log(), heard);
  ASSERT_TRUE(app.notice(traffic));
  ASSERT_TRUE(app.ping());
  EXPECT_EQ(countOf(d.log(), heard), heardBefore + 1) << "heard by bob's Daemon alone";
  fs::remove(d.filterGate());

  std::atomic<bool> done{false};
  std::thread sender([&] {
    LinkClient peer(d.socket());
    while (!done && peer.notice(traffic)) std::this_thread::yield();
  });
  switches = countOf(d.log(), serving);
  for (int i = 0; i < 6; ++i) {
    logind.activate(i % 2 ? "3" : "2");
    ++switches;
    ASSERT_TRUE(eventuallyServing([&] { return countOf(d.log(), serving) == switches; })) << d.log().substr(0, 4096);
  }
  done = true;
  sender.join();
  EXPECT_TRUE(d.running());
  LinkClient bob(d.socket());
  EXPECT_TRUE(bob.ping());
  EXPECT_TRUE(eventuallyServing([&] { return d.hosts().find("0.0.0.0\tbob.example") != std::string::npos; }))
      << d.hosts();
}

// A laptop sleeps through a session's end: the worker's timers, on the steady clock,
// did not count the sleep. logind's PrepareForSleep(false) makes the daemon read the
// wall clock at the wake: the session ends then, its block lifted. The worker is held
// by a slow filter tool through the "sleep", so that no look at the keys comes first.
TEST(DaemonLifecycle, ASessionWhoseEndPassedWhileTheMachineSleptEndsAtTheWake) {
  norv::test::PrivateDBus bus;
  QDBusConnection logind = bus.connect("logind");
  ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
  const auto prepareForSleep = [&](bool sleeping) {
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    return logind.send(signal);
  };
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  d.gateFilterTool();
  d.startOnSystemBus(bus.address().toStdString());
  ASSERT_TRUE(d.waitForLog("Norv daemon has started.")) << d.log();
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tstandalone.example") != std::string::npos; }))
      << d.log();

  // The session starts; its block is held in the filter tool while the machine sleeps.
  writeFile(d.filterGate(), "");
  const norv::core::Date end = std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now() + 4s);
  d.storeKeys(kSessionId, norv::core::iso8601String(end));
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(startNotice(kSessionId)));
  ASSERT_TRUE(eventually([&] { return fs::exists(d.filterHeld()); })) << d.log();
  ASSERT_TRUE(prepareForSleep(true));
  ASSERT_TRUE(eventually([&] { return std::chrono::system_clock::now() > end + 1s; }, 30s));
  ASSERT_TRUE(prepareForSleep(false));
  ASSERT_TRUE(d.waitForLog("The machine woke from sleep; looking at the session's end.")) << d.log();

  fs::remove(d.filterGate());
  ASSERT_TRUE(eventually([&] { return d.hosts().find("\tsession.example") == std::string::npos; })) << d.log();
  EXPECT_NE(d.hosts().find("0.0.0.0\tstandalone.example"), std::string::npos) << d.hosts();
  const std::string ended = "Session " + kSessionId + " ended while the machine slept; lifting its block.";
  EXPECT_TRUE(d.waitForLog(ended)) << d.log();
  EXPECT_EQ(countOf(d.log(), "has reached its stored end"), 0) << "the wake ended it, not a later look";
  EXPECT_TRUE(d.running());
}
