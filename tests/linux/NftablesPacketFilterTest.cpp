/*
 * Tests the nftables packet filter in two ways. With a fake command runner and a fake host
 * resolver, it checks the script handed to nft: one nft -f - call that rebuilds only the filter's
 * own table, puts resolved and given addresses into sets, and reports the tool's error text when
 * nft refuses. With the real nft inside a private network namespace holding a veth pair, it loads
 * through the tool and through the in-process library. Sending UDP and ICMPv6 shows what the rules
 * drop, while a foreign table stays as it was. The namespace tests skip when nft or namespaces are
 * missing.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "linux/LibNftables.h"
#include "linux/NftablesPacketFilter.h"
#include "linux/ProcessCommandRunner.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeCommandRunner.h"

using namespace norv::linux;
using namespace norv::ports;
namespace fs = std::filesystem;

namespace {

// Answers only the names found in `answers`, leaving the others out of the result. It records each
// batch asked so tests can count lookups, and it ignores the timeout.
class FakeResolver : public IHostResolver {
 public:
  std::map<std::string, std::vector<std::string>> answers;
  std::vector<std::vector<std::string>> queries;
  std::map<std::string, std::vector<std::string>> resolve(const std::vector<std::string>& names,
                                                          std::chrono::milliseconds) override {
    queries.push_back(names);
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& n : names)
      if (answers.count(n)) out[n] = answers[n];
    return out;
  }
};

}  // namespace

TEST(NftablesPacketFilter, LoadsOneTransactionForOurTableOnly) {
  norv::test::FakeCommandRunner runner;
  FakeResolver resolver;
  // Besides usable addresses, the answers include unspecified and loopback ones; the checks below
  // show these never reach the script.
  resolver.answers = {{"example.com", {"93.184.216.34", "2606:2800:220:1::1", "0.0.0.0", "::"}},
                      {"www.example.com", {"93.184.216.34"}},
                      {"localhost.test", {"127.0.0.1", "::1"}}};
  norv::test::TestLog log;
  NftablesPacketFilter filter(runner, resolver, log.sink());
  // One name has no answer and one resolver entry is no address at all; the filter still loads in
  // a single call.
  filter.blockDomains({"example.com", "www.example.com", "nxdomain.example", "localhost.test"},
                      {"9.9.9.9", "1.1.1.1", "2606:4700::1111", "not an address"});

  // nft -f is one transaction: no separate check run before it.
  const auto calls = runner.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].line(), "/usr/sbin/nft -f -");
  ASSERT_TRUE(calls[0].stdinText.has_value());
  const std::string& script = *calls[0].stdinText;
  // rfind(…, 0) == 0 is a prefix test. Declaring the table before deleting it lets the delete
  // succeed even when the table does not exist yet, so one script serves both a first load and a
  // reload.
  EXPECT_EQ(script.rfind("table inet norv\ndelete table inet norv\ntable inet norv {\n", 0), 0u) << script;
  EXPECT_NE(script.find("elements = { 93.184.216.34 }"), std::string::npos) << script;
  EXPECT_NE(script.find("elements = { 2606:2800:220:1::1 }"), std::string::npos) << script;
  // The given resolver addresses come out sorted, with the IPv4 ones in a set of their own.
  EXPECT_NE(script.find("elements = { 1.1.1.1, 9.9.9.9 }"), std::string::npos) << "the resolvers given, IPv4";
  EXPECT_EQ(script.find("0.0.0.0"), std::string::npos);  // what our own hosts block answers
  EXPECT_EQ(script.find("127.0.0.1"), std::string::npos);
  // Everything sits in the inet family table, so there is no separate ip table.
  EXPECT_EQ(script.find("table ip "), std::string::npos);

  // Names resolved ahead are not looked up again, and only once.
  resolver.queries.clear();
  // Given twice but queried once; the following blockAllExcept reuses that answer without a new
  // query.
  filter.resolveNames({"example.com", "example.com"});
  filter.blockAllExcept({"example.com"});
  ASSERT_EQ(resolver.queries.size(), 1u);
  EXPECT_EQ(resolver.queries[0], std::vector<std::string>{"example.com"});
  filter.blockAllExcept({"example.com"});
  // The answers resolved ahead serve a single call only; the second call queries again.
  EXPECT_EQ(resolver.queries.size(), 2u);  // looked up afresh for a later call
}

TEST(NftablesPacketFilter, ARefusedRuleSetFailsWithTheToolsError) {
  norv::test::FakeCommandRunner runner;
  // The fake runner answers the nft load with exit status 1 and the error text.
  runner.on("/usr/sbin/nft -f", CommandResult{1, "", "Error: syntax error", false});
  FakeResolver resolver;
  NftablesPacketFilter filter(runner, resolver, {});
  try {
    filter.clear();
    ADD_FAILURE() << "no failure";
  } catch (const PacketFilterError& e) {
    // The message joins the exit status, the command line and the tool's stderr.
    EXPECT_STREQ(e.what(), "Command failed (1): /usr/sbin/nft -f -\nError: syntax error");
  }
  // Only the failed load runs: no retry and no further command.
  EXPECT_EQ(runner.lines(), std::vector<std::string>{"/usr/sbin/nft -f -"});
}

// The real nft, inside a private network namespace of this test process: the
// host's own ruleset is never seen, let alone changed.
namespace {

// Returns an empty string on success, otherwise the reason, which SetUp uses as the skip message.
// The inode of /proc/self/ns/net identifies the namespace, so a changed inode confirms the switch.
std::string enterPrivateNetworkNamespace() {
  struct stat before {};
  if (::stat("/proc/self/ns/net", &before) != 0) return "no /proc/self/ns/net";
  // A plain unshare needs CAP_SYS_ADMIN; failing that, a new user namespace made in the same call
  // grants it inside.
  if (::unshare(CLONE_NEWNET) != 0) {
    // errno is saved because the second unshare overwrites it; both reasons go into the message.
    const int asIs = errno;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
      return std::string("no private network namespace (not root, and no user namespace): ") + std::strerror(asIs) +
             " / " + std::strerror(errno);
    // setgroups must be denied before an unprivileged process may write gid_map; each map makes
    // the caller's one id root inside.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  struct stat after {};
  if (::stat("/proc/self/ns/net", &after) != 0 || after.st_ino == before.st_ino) return "namespace did not change";
  return {};
}

// Both ways of loading: the `nft` tool and libnftables in this process.
class NftablesInNamespace : public ::testing::TestWithParam<bool> {
 protected:
  ProcessCommandRunner runner;
  FakeResolver resolver;
  norv::test::TestLog log;
  // Built in SetUp, after the namespace is entered, because the in-process choice comes from the
  // test parameter.
  std::unique_ptr<NftablesPacketFilter> filter;

  void SetUp() override {
    if (!fs::exists("/usr/sbin/nft")) GTEST_SKIP() << "nft is not installed (package nftables)";
    if (auto why = enterPrivateNetworkNamespace(); !why.empty()) GTEST_SKIP() << why;
    NftablesOptions options;
    options.inProcess = GetParam();
    filter = std::make_unique<NftablesPacketFilter>(runner, resolver, log.sink(), options);
    resolver.answers = {{"blocked.test", {"10.9.9.9", "2001:db8::9"}}, {"allowed.test", {"10.9.9.7"}}};
    // Someone else's table, which must come through untouched.
    nft("add table ip other\nadd chain ip other c { type filter hook output priority 10; }\n"
        "add rule ip other c ip daddr 192.0.2.1 accept\n");
    // The veth pair with addresses gives routes, so test packets reach the output hook instead of
    // failing for lack of a route.
    ip({"link", "add", "v0", "type", "veth", "peer", "name", "v1"});
    ip({"addr", "add", "10.9.9.1/24", "dev", "v0"});
    // nodad skips duplicate address detection so the address is usable at once.
    ip({"addr", "add", "2001:db8:9::1/64", "dev", "v0", "nodad"});
    ip({"link", "set", "v0", "up"});
    ip({"link", "set", "v1", "up"});
    // The kernel brings the pair up on its own time: IPv6 on the link answers once it has.
    ASSERT_TRUE(norv::test::eventually([] { return sendIcmp6(ICMP6_ECHO_REQUEST) == 0; }));
  }
  // Loads a script with the real tool, fails the test on a non-zero exit, and returns its stdout.
  std::string nft(const std::string& script) {
    auto r = runner.run("/usr/sbin/nft", {"-f", "-"}, CommandOptions{script, std::chrono::seconds(30)});
    EXPECT_EQ(r.exitStatus, 0) << r.stderrText;
    return r.stdoutText;
  }
  // Splits the words into separate arguments for nft list.
  std::string list(const std::string& what) {
    auto args = std::vector<std::string>{"list"};
    std::istringstream words(what);
    for (std::string w; words >> w;) args.push_back(w);
    return runner.run("/usr/sbin/nft", args).stdoutText;
  }
  void ip(const std::vector<std::string>& args) {
    const fs::path tool = fs::exists("/usr/sbin/ip") ? "/usr/sbin/ip" : "/sbin/ip";
    auto r = runner.run(tool, args);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
  }
  // errno of a UDP datagram sent to the address: EPERM when our output chain drops it.
  static int sendTo(const char* address) {
    // Port 9 needs no listener, only a route. A drop in the output hook makes sendto fail with
    // EPERM, while a packet let through gives 0.
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    ::inet_pton(AF_INET, address, &to.sin_addr);
    const int rc = static_cast<int>(::sendto(fd, "x", 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
    const int error = rc < 0 ? errno : 0;
    ::close(fd);
    return error;
  }
  // errno of an ICMPv6 message of the given type sent on v0 to all nodes of the link.
  static int sendIcmp6(std::uint8_t type) {
    int fd = ::socket(AF_INET6, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMPV6);
    if (fd < 0) return errno;
    // A zeroed 24-byte message with only the type set; on raw ICMPv6 sockets the kernel fills in
    // the checksum.
    unsigned char message[24]{};
    message[0] = type;
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    // The destination is link-local multicast, so the scope id must name v0 for the kernel to pick
    // the interface.
    to.sin6_scope_id = ::if_nametoindex("v0");
    ::inet_pton(AF_INET6, "ff02::1", &to.sin6_addr);
    const int rc =
        static_cast<int>(::sendto(fd, message, sizeof message, 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
    const int error = rc < 0 ? errno : 0;
    ::close(fd);
    return error;
  }
};

}  // namespace

TEST_P(NftablesInNamespace, LoadsReplacesAndClearsItsOwnTable) {
  // Snapshot of the foreign table, compared again after the clears.
  const std::string other = list("table ip other");
  EXPECT_EQ(sendTo("10.9.9.9"), 0);
  EXPECT_EQ(sendIcmp6(ICMP6_ECHO_REQUEST), 0);

  filter->blockDomains({"blocked.test"}, {"192.0.2.53"});
  std::string table = list("table inet norv");
  EXPECT_NE(table.find("10.9.9.9"), std::string::npos) << table;
  EXPECT_NE(table.find("2001:db8::9"), std::string::npos) << table;
  EXPECT_NE(table.find("192.0.2.53"), std::string::npos) << table;
  EXPECT_EQ(sendTo("10.9.9.9"), EPERM);
  EXPECT_EQ(sendTo("10.9.9.7"), 0);

  filter->blockAllExcept({"allowed.test"});
  table = list("table inet norv");
  EXPECT_EQ(table.find("10.9.9.9"), std::string::npos) << table;
  EXPECT_NE(table.find("10.9.9.7"), std::string::npos) << table;
  // blockAllExcept switches to a drop policy, so any address not listed is blocked by default
  // rather than through a set.
  EXPECT_NE(table.find("policy drop"), std::string::npos) << table;
  EXPECT_EQ(sendTo("10.9.9.9"), EPERM);
  EXPECT_EQ(sendTo("10.9.9.7"), 0);
  // Neighbour discovery still gets out, other ICMPv6 does not.
  EXPECT_EQ(sendIcmp6(ND_NEIGHBOR_SOLICIT), 0);
  EXPECT_EQ(sendIcmp6(ND_ROUTER_SOLICIT), 0);
  EXPECT_EQ(sendIcmp6(ICMP6_ECHO_REQUEST), EPERM);

  filter->clear();
  // After clear only the foreign table remains, and its traffic passes again.
  EXPECT_EQ(list("tables"), "table ip other\n");
  EXPECT_EQ(sendTo("10.9.9.9"), 0);
  filter->clear();  // clearing twice is fine
  EXPECT_EQ(list("table ip other"), other);
}

TEST_P(NftablesInNamespace, ARuleSetNftRefusesLeavesTheLoadedOneUnchanged) {
  filter->blockDomains({"blocked.test"}, {"192.0.2.53"});
  const std::string loaded = list("ruleset");
  // Our script with a line nft refuses at its end, after the table was deleted and rebuilt.
  const std::string broken =
      filter->makeBlockAllRuleset({"10.9.9.7"}) + "add rule inet norv output ip daddr @missing drop\n";
  if (GetParam()) {
    // In-process loading signals the refusal by returning a value.
    EXPECT_TRUE(runNftScriptInProcess(broken).has_value());
  } else {
    auto r = runner.run("/usr/sbin/nft", {"-f", "-"}, CommandOptions{broken, std::chrono::seconds(30)});
    EXPECT_NE(r.exitStatus, 0);
  }
  // The ruleset loaded before is unchanged and still drops blocked traffic.
  EXPECT_EQ(list("ruleset"), loaded);
  EXPECT_EQ(sendTo("10.9.9.9"), EPERM);
}

// Runs each namespace test once through the tool and once in process, naming the instances Tool
// and InProcess.
INSTANTIATE_TEST_SUITE_P(Loaders, NftablesInNamespace, ::testing::Values(false, true),
                         [](const auto& run) { return run.param ? "InProcess" : "Tool"; });
