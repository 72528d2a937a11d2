/*
 * Tests website blocking at two levels. The first is the pure functions that turn user entries
 * into bare lower-case host names and their common prefixes. The second is WebsitesBlockerManager,
 * which writes a block into a hosts file, loads packet-filter rules and flushes the DNS cache. The
 * fake filter and fake flusher append to one shared Calls list, so each test can check the exact
 * order of steps across them, and either fake can be made to throw. ManagerTest pairs a real
 * HostsFileBlocker and HostsFileIntegrityMonitor on a temporary hosts file with a ManualWorker, so
 * reinstall work queued on the worker runs only when a test calls runReady.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "core/domain/BlockList.h"
#include "core/domain/BlockListLimits.h"
#include "core/domain/BlockingSettings.h"
#include "daemon/blocking/BlockedDomains.h"
#include "daemon/blocking/WebsitesBlockerManager.h"
#include "daemon/support/SerialWorker.h"
#include "linux/HostsFileIntegrityMonitor.h"
#include "tests/daemon/support/ManualWorker.h"
#include "tests/support/AddressTable.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::daemon;
using namespace norv::linux;
using namespace norv::ports;
using namespace std::chrono_literals;
using norv::core::WebsiteBlockerSettings;
namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

using norv::test::readFile;
using norv::test::writeFile;

// Wraps a raw entry string as a settings domain with a fresh random id.
WebsiteBlockerSettings::Domain entry(const std::string& value) {
  return WebsiteBlockerSettings::Domain(norv::core::Uuid::random(), value);
}

// Records every call into one shared list, so the order across parts shows.
struct Calls {
  // Calls can arrive from a worker thread in the live test, so both add and take lock.
  std::mutex mutex;
  Strings lines;
  void add(std::string line) {
    std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
  }
  // Returns the lines recorded since the last take and clears them, so each expectation sees only
  // the calls of one step.
  Strings take() {
    std::lock_guard lock(mutex);
    return std::exchange(lines, {});
  }
};

std::string joined(const Strings& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
  return out;
}

struct FakePacketFilter : IPacketFilter {
  Calls& calls;
  std::string failOn;
  // Runs at every call, before it is answered.
  std::function<void(const std::string&)> onCall;
  Strings lastDnsOverHttpsServers;
  explicit FakePacketFilter(Calls& c) : calls(c) {}
  // Records first, then runs onCall, then may throw. A failing call therefore still appears in the
  // list, and onCall reads the hosts file as it was when the call came in. failOn matches as a
  // prefix of the recorded text, so pf.blockDomains fails every blockDomains call whatever its
  // list.
  void record(const std::string& what) {
    calls.add(what);
    if (onCall) onCall(what);
    if (!failOn.empty() && what.rfind(failOn, 0) == 0)
      throw PacketFilterError::commandFailed("/usr/sbin/nft -f -", 1, "boom");
  }
  void blockDomains(const Strings& d, const Strings& dnsOverHttps) override {
    record("pf.blockDomains(" + joined(d) + ")");
    // Kept so a test can check that start passes the DNS-over-HTTPS server list through to the
    // filter.
    lastDnsOverHttpsServers = dnsOverHttps;
  }
  void blockAllExcept(const Strings& w) override { record("pf.blockAllExcept(" + joined(w) + ")"); }
  void clear() override { record("pf.clear"); }
  void resolveNames(const Strings& n) override { record("pf.resolveNames(" + joined(n) + ")"); }
};

struct FakeFlusher : IDnsCacheFlusher {
  Calls& calls;
  bool fail = false;
  explicit FakeFlusher(Calls& c) : calls(c) {}
  // The flush is recorded before it may throw, so tests can see that a flush was tried even when
  // it failed.
  void flush() override {
    calls.add("dns.flush");
    if (fail) throw DNSCacheFlushError("/usr/bin/resolvectl flush-caches", 1, "no");
  }
};

struct Log {
  std::mutex mutex;
  Strings lines;
  // Every sink made here appends to the same lines whichever component logs, and the level is
  // ignored.
  LogSink sink() {
    return [this](LogLevel, const std::string& line) {
      std::lock_guard lock(mutex);
      lines.push_back(line);
    };
  }
  bool contains(const std::string& text) {
    std::lock_guard lock(mutex);
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

// Members are built in declaration order. The monitor and the blocker take the log's sink, and the
// manager takes the blocker, filter, flusher and worker, so reordering these fields would hand
// them objects not yet built.
class ManagerTest : public ::testing::Test {
 protected:
  fs::path dir = norv::test::makeTempDir("manager");
  HostsFilePaths paths{dir / "hosts", dir / "hosts.norv.backup"};
  const std::string original = "127.0.0.1\tlocalhost\n";
  Calls calls;
  Log log;
  HostsFileIntegrityMonitor monitor{log.sink()};
  HostsFileBlocker hosts{monitor, log.sink(), paths};
  FakePacketFilter pf{calls};
  FakeFlusher dns{calls};
  norv::test::ManualWorker worker;
  WebsitesBlockerManager manager{hosts, pf, dns, worker, log.sink()};

  // Each test starts from a one-line hosts file, the original text that a stop must restore.
  void SetUp() override { writeFile(paths.hosts, original); }
  // Ends any watch still running before the fixture's members are destroyed.
  ~ManagerTest() override { monitor.stopMonitoring(); }
};

}  // namespace

TEST(DomainCollection, NormalisesEntriesToBareLowerCaseHosts) {
  struct Case {
    const char* in;
    const char* out;  // "" = dropped
  } cases[] = {
      {"  HTTPS://WWW.Example.COM/path?q=1  ", "example.com"},
      {"example.com/", "example.com"},
      {"Example.COM.", "example.com"},
      {"http://user:pw@news.example.org:8080/x", "news.example.org"},
      {"www.site.net", "site.net"},
      {"\tsub.domain.io\n", "sub.domain.io"},
      {"192.168.1.10", "192.168.1.10"},
      {"*.example.com", ""},
      {"example.com:8080", "example.com"},
      {"exa mple.com", ""},
      {"https:///nohost", ""},
      {"", ""},
      {"   ", ""},
      {"bücher.de", "xn--bcher-kva.de"},
      {"https://x.com@evil.test/", "evil.test"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const auto result = normalizeDomains({c.in});
    // An empty expected string means the entry must be dropped. The streamed front() is evaluated
    // only when the expectation fails.
    if (*c.out)
      EXPECT_EQ(result, Strings{c.out});
    else
      EXPECT_TRUE(result.empty()) << result.front();
  }
  EXPECT_EQ(normalizeDomains({"a.com", "WWW.a.com", "https://a.com/x", "b.com"}), (Strings{"a.com", "b.com"}));
}

TEST(DomainCollection, CollectsEntriesAndCategoriesWithoutTheWhitelist) {
  WebsiteBlockerSettings empty;
  EXPECT_EQ(collectBlockedDomains(empty), Strings{});

  WebsiteBlockerSettings s;
  s.domainsToBlock = {entry("News.example.com"), entry("www.blocked.org"), entry("allowed.net"), entry("")};
  s.domainsWhitelist = {entry("WWW.allowed.net"), entry("blocked.org/page")};
  s.selectedCategories = {"no such category", "streaming websites"};  // names match exactly
  EXPECT_EQ(collectBlockedDomains(s), (Strings{"news.example.com"}));

  // A predefined category, selected by its exact name, contributes at least its first site in
  // normalised form.
  const auto& first = norv::core::PredefinedCategories::categories().front();
  s.selectedCategories = {first.name()};
  const auto withCategory = collectBlockedDomains(s);
  EXPECT_NE(std::find(withCategory.begin(), withCategory.end(), normalizeDomains({first.websites().front()}).front()),
            withCategory.end());
}

// For each row of the shared table, the entry counts as blocked when the parsed address's host
// equals one of the entry's variants, and that must match the row's byDaemon flag.
TEST(DomainCollection, BlocksTheHostsOfTheAddressTableByName) {
  for (const auto& c : norv::test::addressTable()) {
    std::vector<std::string> hosts;
    for (const auto& domain : normalizeDomains({c.entry}))
      for (const auto& variant : domainVariants(domain)) hosts.push_back(variant);
    const auto address = norv::core::parseAddress(c.address);
    const bool blocked = address && std::find(hosts.begin(), hosts.end(), address->host) != hosts.end();
    EXPECT_EQ(blocked, c.byDaemon) << c.entry << " against " << c.address;
  }
}

TEST(DomainCollection, VariantsAddTheCommonPrefixesOnce) {
  EXPECT_EQ(domainVariants("a.com"), (Strings{"a.com", "www.a.com", "m.a.com", "mobile.a.com"}));
  EXPECT_EQ(domainVariants("m.a.com"), (Strings{"m.a.com", "www.m.a.com", "mobile.m.a.com"}));
  EXPECT_EQ(domainVariants("mobile.a.com"), (Strings{"mobile.a.com", "www.mobile.a.com", "m.mobile.a.com"}));
}

// One list block with a whitelist that is ignored in list mode. The hosts file gets the block for
// the four variants, and the monitor starts watching it.
TEST_F(ManagerTest, ListModeWritesTheHostsBlockThenResolvesLoadsAndFlushes) {
  manager.block({"a.com"}, {"ok.com"}, false);
  const Strings expanded{"a.com", "www.a.com", "m.a.com", "mobile.a.com"};
  // The filter is replaced, never cleared first: no moment without rules.
  EXPECT_EQ(calls.take(), (Strings{"pf.resolveNames(" + joined(expanded) + ")",
                                   "pf.blockDomains(" + joined(expanded) + ")", "dns.flush"}));
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, expanded));
  EXPECT_TRUE(manager.isBlockingWebsites());
  EXPECT_EQ(manager.blockedDomains(), expanded);
  EXPECT_TRUE(monitor.isMonitoring());
  EXPECT_TRUE(log.contains("Successfully blocking websites."));

  // stop clears the filter, flushes, restores the original hosts text and stops watching.
  manager.stop();
  EXPECT_EQ(calls.take(), (Strings{"pf.clear", "dns.flush"}));
  EXPECT_EQ(readFile(paths.hosts), original);
  EXPECT_FALSE(manager.isBlockingWebsites());
  EXPECT_FALSE(monitor.isMonitoring());
  EXPECT_TRUE(log.contains("Website blocking stopped"));
}

// start collects from the settings, so the whitelisted ok.com is removed, then expands the
// variants and passes the DNS-over-HTTPS server list to the filter.
TEST_F(ManagerTest, StartBlocksWhatTheSettingsCollectAndTheDnsOverHttpsServers) {
  WebsiteBlockerSettings settings;
  settings.domainsToBlock = {entry("News.A.com"), entry("ok.com")};
  settings.domainsWhitelist = {entry("WWW.ok.com")};
  manager.start(settings);
  Strings expanded;
  for (const auto& domain : collectBlockedDomains(settings))
    for (const auto& variant : domainVariants(domain)) expanded.push_back(variant);
  EXPECT_EQ(manager.blockedDomains(), expanded);
  EXPECT_NE(std::find(expanded.begin(), expanded.end(), "news.a.com"), expanded.end());
  EXPECT_EQ(std::find(expanded.begin(), expanded.end(), "ok.com"), expanded.end()) << "whitelisted";
  EXPECT_EQ(pf.lastDnsOverHttpsServers, dnsOverHttpsServers());
  EXPECT_FALSE(pf.lastDnsOverHttpsServers.empty());
  calls.take();

  // With blockAllWebsites set, only the whitelist reaches the filter through blockAllExcept,
  // followed by a flush; no names are resolved.
  settings.blockAllWebsites = true;
  manager.start(settings);
  EXPECT_EQ(calls.take(), (Strings{"pf.blockAllExcept(ok.com)", "dns.flush"}));
}

TEST_F(ManagerTest, ANewListIsInTheHostsFileBeforeItsNamesAreLookedUp) {
  // The names are looked up in DNS, never through our block, so the new block goes in
  // first, in one write over the old: a slow lookup never holds it back, and the file is
  // never without a block.
  manager.block({"a.com"}, {}, false);
  // The expected new block holds a.com's variants, then b.com's.
  Strings expanded = domainVariants("a.com");
  for (const auto& variant : domainVariants("b.com")) expanded.push_back(variant);
  const std::string newBlock = HostsFileBlocker::withBlock(original, expanded);
  std::string hostsWhenResolving;
  std::string hostsWhenFiltering;
  // Snapshots the hosts file when each filter call arrives, to show it already held the new block.
  pf.onCall = [&](const std::string& what) {
    if (what.rfind("pf.resolveNames", 0) == 0) hostsWhenResolving = readFile(paths.hosts);
    if (what.rfind("pf.blockDomains", 0) == 0) hostsWhenFiltering = readFile(paths.hosts);
  };
  manager.block({"a.com", "b.com"}, {}, false);
  EXPECT_EQ(hostsWhenResolving, newBlock);
  EXPECT_EQ(hostsWhenFiltering, newBlock);
  EXPECT_EQ(readFile(paths.hosts), newBlock);
  EXPECT_TRUE(monitor.isMonitoring());
}

// Switching to block-all loads the filter, then restores the original hosts file and stops
// watching. blockedDomains still reports the last list.
TEST_F(ManagerTest, BlockAllUsesTheFilterAloneAndALateChangeEventBringsNoHostsBlockBack) {
  manager.block({"a.com"}, {}, false);
  calls.take();
  manager.block({"a.com"}, {"ok.com", "www.fine.org"}, true);
  EXPECT_EQ(calls.take(), (Strings{"pf.blockAllExcept(ok.com,www.fine.org)", "dns.flush"}));
  EXPECT_EQ(readFile(paths.hosts), original);
  EXPECT_FALSE(monitor.isMonitoring());
  EXPECT_EQ(manager.blockedDomains(), (Strings{"a.com", "www.a.com", "m.a.com", "mobile.a.com"}));

  manager.hostsFileNeedsReinstall();  // a stale event from before the switch
  // runReady runs the queued reinstall. Because blocking now relies on the filter alone, it must
  // neither write the file nor call anything.
  worker.runReady();
  EXPECT_EQ(readFile(paths.hosts), original);
  EXPECT_TRUE(calls.take().empty());

  manager.block({"b.com"}, {}, false);  // back to a list: new block, new watch
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, domainVariants("b.com")));
  EXPECT_TRUE(monitor.isMonitoring());
}

// hostsWhenFiltering captures the file when the block-all filter loads. The old a.com block is
// still in place then, and only afterwards is the file restored.
TEST_F(ManagerTest, BlockAllKeepsTheOldHostsBlockUntilTheFilterIsLoaded) {
  manager.block({"a.com"}, {}, false);
  const std::string oldBlock = HostsFileBlocker::withBlock(original, domainVariants("a.com"));
  std::string hostsWhenFiltering;
  pf.onCall = [&](const std::string& what) {
    if (what.rfind("pf.blockAllExcept", 0) == 0) hostsWhenFiltering = readFile(paths.hosts);
  };
  manager.block({}, {"a.com"}, true);
  EXPECT_EQ(hostsWhenFiltering, oldBlock);
  EXPECT_EQ(readFile(paths.hosts), original);
  EXPECT_FALSE(monitor.isMonitoring());
  EXPECT_TRUE(manager.isBlockingWebsites());
}

// Three failure points are checked. A failing filter load leaves blocking off, the list empty and
// no flush after it. A failing flush leaves blocking off but the four variants already recorded. A
// failing clear during stop keeps the flag on while the hosts file is already restored.
TEST_F(ManagerTest, AFailingStepIsLoggedAndLeavesTheFlagAsItWas) {
  pf.failOn = "pf.blockDomains";
  manager.block({"a.com"}, {}, false);
  EXPECT_TRUE(
      log.contains("An error occurred when starting to block websites: Command failed (1): /usr/sbin/nft -f -\nboom"));
  EXPECT_FALSE(manager.isBlockingWebsites());
  EXPECT_TRUE(manager.blockedDomains().empty());
  EXPECT_EQ(calls.take().back(), "pf.blockDomains(a.com,www.a.com,m.a.com,mobile.a.com)");  // no flush after it

  pf.failOn.clear();
  dns.fail = true;
  manager.block({"a.com"}, {}, false);
  EXPECT_FALSE(manager.isBlockingWebsites());
  EXPECT_EQ(manager.blockedDomains().size(), 4u);  // set before the failing flush

  dns.fail = false;
  manager.block({"a.com"}, {}, false);
  ASSERT_TRUE(manager.isBlockingWebsites());
  pf.failOn = "pf.clear";
  manager.stop();
  EXPECT_TRUE(log.contains("An error occurred when stopping to block websites: "));
  EXPECT_TRUE(manager.isBlockingWebsites());
  EXPECT_EQ(readFile(paths.hosts), original);  // the steps before the failure stay done
}

// Reinstall requests are queued on the worker. With nothing blocked the first does nothing; while
// blocking, a reinstall writes the last list back and flushes.
TEST_F(ManagerTest, AReinstallWritesTheLastListAndOnlyWhileBlocking) {
  manager.hostsFileNeedsReinstall();
  worker.runReady();
  EXPECT_TRUE(calls.take().empty());
  EXPECT_EQ(readFile(paths.hosts), original);

  manager.block({"a.com"}, {}, false);
  calls.take();
  monitor.stopMonitoring();          // this test plays the watch itself
  writeFile(paths.hosts, original);  // someone removed our block
  manager.hostsFileNeedsReinstall();
  EXPECT_EQ(readFile(paths.hosts), original);  // nothing happens off the worker
  worker.runReady();
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, domainVariants("a.com")));
  EXPECT_EQ(calls.take(), Strings{"dns.flush"});
  EXPECT_TRUE(log.contains("Successfully recreated the rules in the hosts file."));

  dns.fail = true;
  // Called directly rather than through the worker. A failing flush is logged with the flusher's
  // error text.
  manager.reinstallHostsFile();
  EXPECT_TRUE(log.contains("Failed to reinstall hosts file rules: DNS flush command failed (1)"));
}

// Uses a real SerialWorker, so block and stop are posted to it and awaited. Two kinds of tampering
// follow: overwriting the file without the block, and replacing it by rename with other content.
// Each time, the monitor's change event leads the manager to write the block back onto whatever
// text is now there.
TEST(WebsitesBlockerManagerLive, TamperingWithTheHostsFileBringsTheBlockBack) {
  auto dir = norv::test::makeTempDir("live");
  HostsFilePaths paths{dir / "hosts", dir / "hosts.norv.backup"};
  const std::string original = "127.0.0.1\tlocalhost\n";
  writeFile(paths.hosts, original);
  Calls calls;
  Log log;
  HostsFileIntegrityMonitor monitor{log.sink()};
  HostsFileBlocker hosts{monitor, log.sink(), paths};
  FakePacketFilter pf{calls};
  FakeFlusher dns{calls};
  norv::core::SystemClock clock;
  SerialWorker worker(clock);
  WebsitesBlockerManager manager{hosts, pf, dns, worker, log.sink()};
  worker.post([&] { manager.block({"a.com"}, {}, false); });
  worker.waitUntilIdle();
  const std::string blocked = HostsFileBlocker::withBlock(original, domainVariants("a.com"));
  ASSERT_EQ(readFile(paths.hosts), blocked);

  struct Tamper {
    const char* name;
    std::function<void()> act;
  } tampers[] = {
      {"block deleted in place", [&] { writeFile(paths.hosts, original); }},
      {"file replaced",
       [&] {
         writeFile(dir / "other", "10.0.0.1 router\n");
         fs::rename(dir / "other", paths.hosts);
       }},
  };
  for (const auto& t : tampers) {
    SCOPED_TRACE(t.name);
    t.act();
    // The kernel's change events reach the watch's thread.
    EXPECT_TRUE(
        norv::test::eventually([&] { return readFile(paths.hosts).find("0.0.0.0\ta.com\n") != std::string::npos; }));
    // Lets any queued reinstall work finish before the next tamper starts.
    worker.waitUntilIdle();
  }
  // After the rename the kept text is the replacement's, so the block sits on it, and the stop
  // below restores that text rather than the first original.
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock("10.0.0.1 router\n", domainVariants("a.com")));
  worker.post([&] { manager.stop(); });
  worker.waitUntilIdle();
  EXPECT_EQ(readFile(paths.hosts), "10.0.0.1 router\n");
  worker.stop();
}

// The hosts file could not be written: the start says so once, never "Successfully
// blocking websites.", and the filter is not loaded for a list the file lacks.
TEST_F(ManagerTest, AHostsFileThatCannotBeWrittenFailsTheStartAndSaysSoOnce) {
  // Replaces the hosts file with a symlink to a real copy, so the start is expected to fail at the
  // write.
  fs::remove(paths.hosts);
  fs::create_directory(dir / "real");
  writeFile(dir / "real" / "hosts", original);
  fs::create_symlink(dir / "real" / "hosts", paths.hosts);  // never written through
  manager.block({"a.com"}, {}, false);
  // Copies the lines under the log's lock so the count below works on a stable snapshot.
  const Strings lines = [&] {
    std::lock_guard lock(log.mutex);
    return log.lines;
  }();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("error occurred") != std::string::npos; }),
            1)
      << joined(lines);
  EXPECT_TRUE(log.contains("An error occurred when starting to block websites: Failed to write hosts file: "));
  EXPECT_FALSE(log.contains("Successfully blocking websites."));
  EXPECT_FALSE(manager.isBlockingWebsites());
  // None of the recorded calls may be a filter load for the list.
  for (const auto& call : calls.take()) EXPECT_EQ(call.rfind("pf.blockDomains", 0), std::string::npos) << call;
}

// What the daemon writes it must always read back and lift: a list over the limit
// is refused whole, names DNS cannot carry are left out, each with a log line.
TEST_F(ManagerTest, ListsAndNamesOverTheLimitsAreRefusedBeforeAnythingChanges) {
  // A one-entry list is blocked first, and its hosts text is the baseline that the refused start
  // must leave unchanged.
  WebsiteBlockerSettings settings;
  settings.isEnabled = settings.blockAtSystemLevel = true;
  settings.domainsToBlock.push_back(entry("kept.example"));
  manager.start(settings);
  const std::string blocked = readFile(paths.hosts);
  ASSERT_NE(blocked.find("kept.example"), std::string::npos);
  calls.take();

  auto tooMany = settings;
  // Adds kMaxBlockedSites entries on top of kept.example, one more than the limit, which the
  // expected message gives as 5000 against 5001.
  for (std::size_t i = 0; i < norv::core::kMaxBlockedSites; ++i)
    tooMany.domainsToBlock.push_back(entry("site" + std::to_string(i) + ".example"));
  manager.start(tooMany);
  EXPECT_TRUE(log.contains("Refused to block websites: Norv blocks at most 5000 sites at once; this list holds 5001."));
  EXPECT_EQ(readFile(paths.hosts), blocked);
  EXPECT_TRUE(calls.take().empty()) << "the filter is not touched either";

  const std::string label(64, 'a');  // one label over 63
  // 251 characters: fits alone and as "m.", not as "www." or "mobile.".
  const std::string part(62, 'b');
  const std::string longName = part + "." + part + "." + part + "." + part;
  auto tooLong = settings;
  for (const auto& name : {label + ".example", longName, std::string(8'500'000, 'c')})
    tooLong.domainsToBlock.push_back(entry(name));
  manager.start(tooLong);
  const std::string written = readFile(paths.hosts);
  EXPECT_NE(written.find("0.0.0.0\tkept.example\n"), std::string::npos);
  EXPECT_NE(written.find("0.0.0.0\t" + longName + "\n"), std::string::npos);
  EXPECT_EQ(written.find("www." + longName), std::string::npos);
  EXPECT_EQ(written.find(label), std::string::npos);
  // The file stays small, which shows the huge entry never reached it.
  EXPECT_LT(written.size(), 4096u);
  EXPECT_NE(written.find("0.0.0.0\tm." + longName + "\n"), std::string::npos);
  EXPECT_TRUE(log.contains("Left out 10 names longer than DNS allows (253 characters, 63 between dots)."));
}

// Every write reloads the filter and flushes every name cache: rules equal to
// those in force are not written again. A hosts file no longer watched may have
// lost its block unseen, and a stop or a failure leaves nothing known in force.
TEST_F(ManagerTest, TheSameRulesAreNotWrittenAgain) {
  const Strings listWrites{"pf.resolveNames(a.com,www.a.com,m.a.com,mobile.a.com)",
                           "pf.blockDomains(a.com,www.a.com,m.a.com,mobile.a.com)", "dns.flush"};
  const Strings allWrites{"pf.blockAllExcept(ok.com)", "dns.flush"};
  // Each case blocks once, runs before, then blocks the same way again. again lists the calls
  // expected the second time and is empty when nothing needs writing.
  struct Case {
    const char* name;
    std::function<void(WebsitesBlockerManager&)> before;  // what happens between the two blocks
    bool blockAll;
    Strings again;  // the calls of the second, same block
  } cases[] = {
      {"the same list", [](WebsitesBlockerManager&) {}, false, {}},
      {"the same whitelist, blocking all", [](WebsitesBlockerManager&) {}, true, {}},
      {"the same list, the hosts file no longer watched", [&](WebsitesBlockerManager&) { monitor.stopMonitoring(); },
       false, listWrites},
      // Once the watch's thread ended while it still said it watched, and the block was never written again.
      {"the same list, the watch ended by itself (its folder replaced)",
       [&](WebsitesBlockerManager&) {
         // The watched folder is removed and recreated with the same hosts text, so the file still
         // holds the block after the watch has ended.
         const std::string hostsText = readFile(paths.hosts);
         fs::remove_all(dir);
         fs::create_directories(dir);
         writeFile(paths.hosts, hostsText);
         EXPECT_TRUE(norv::test::eventually([&] { return !monitor.isMonitoring(); }));
         EXPECT_TRUE(log.contains("Stopped watching " + paths.hosts.string() + ": its folder is gone"));
       },
       false, listWrites},
      {"the same list after a stop", [](WebsitesBlockerManager& m) { m.stop(); }, false, listWrites},
      {"the same whitelist after a stop", [](WebsitesBlockerManager& m) { m.stop(); }, true, allWrites},
      {"the same list after a failed flush",
       [&](WebsitesBlockerManager& m) {
         // A failed flush on another list leaves nothing known in force, so the a.com block is
         // written in full again.
         dns.fail = true;
         m.block({"b.com"}, {}, false);
         dns.fail = false;
       },
       false, listWrites},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a stop, so its first block is always written.
    manager.stop();
    manager.block({"a.com"}, {"ok.com"}, c.blockAll);
    c.before(manager);
    calls.take();
    manager.block({"a.com"}, {"ok.com"}, c.blockAll);
    EXPECT_EQ(calls.take(), c.again);
    EXPECT_TRUE(manager.isBlockingWebsites());
    if (!c.blockAll) {
      EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, domainVariants("a.com")));
    }
  }

  // Another list, or the other mode, is written.
  manager.block({"a.com"}, {"ok.com"}, false);
  // A changed list writes all three steps, switching mode writes the block-all steps, and a
  // changed whitelist reloads the filter.
  calls.take();
  manager.block({"a.com", "b.com"}, {"ok.com"}, false);
  EXPECT_EQ(calls.take().size(), 3u);
  manager.block({"a.com", "b.com"}, {"ok.com"}, true);
  EXPECT_EQ(calls.take(), allWrites);
  manager.block({"a.com", "b.com"}, {"other.com"}, true);
  EXPECT_EQ(calls.take(), (Strings{"pf.blockAllExcept(other.com)", "dns.flush"}));
}
