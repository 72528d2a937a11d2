/*
 * Turns domain names into an nftables table of its own and loads it. Names are resolved through
 * the resolver, possibly ahead of time via resolveNames, and cached in resolved_ under mutex_. The
 * addresses are split into IPv4 and IPv6 sets, one of three scripts is built as text, and load
 * hands it to nft or libnftables. Each public block call resolves, then empties the cache, then
 * loads, so a prefetch serves one load at most. Every script starts by deleting the table, so each
 * load replaces the whole earlier table.
 */
#include "linux/NftablesPacketFilter.h"

#include "linux/LibNftables.h"

#include <arpa/inet.h>
#include <set>

#include "core/utils/Strings.h"

namespace norv::linux {
namespace {

// Only well-formed addresses reach the script; 0.0.0.0, :: and loopback are what
// a blocked name resolves to through our own hosts block, never a real server.
struct AddressSets {
  std::vector<std::string> v4;
  std::vector<std::string> v6;
};

// Sets drop duplicates and sort, and inet_ntop rewrites each address in canonical form, so
// "2001:DB8::1" and "2001:db8:0::1" become one element; text that parses as neither family is
// dropped silently.
AddressSets splitAddresses(const std::vector<std::string>& addresses) {
  std::set<std::string> v4;
  std::set<std::string> v6;
  for (const auto& text : addresses) {
    in_addr a4{};
    in6_addr a6{};
    char canonical[INET6_ADDRSTRLEN] = {};
    if (::inet_pton(AF_INET, text.c_str(), &a4) == 1) {
      const uint32_t host = ntohl(a4.s_addr);
      if (host == 0 || (host >> 24) == 127) continue;
      ::inet_ntop(AF_INET, &a4, canonical, sizeof canonical);
      v4.insert(canonical);
    } else if (::inet_pton(AF_INET6, text.c_str(), &a6) == 1) {
      if (IN6_IS_ADDR_UNSPECIFIED(&a6) || IN6_IS_ADDR_LOOPBACK(&a6)) continue;
      // IPv4-mapped addresses are left out of the IPv6 sets.
      if (IN6_IS_ADDR_V4MAPPED(&a6)) continue;
      ::inet_ntop(AF_INET6, &a6, canonical, sizeof canonical);
      v6.insert(canonical);
    }
  }
  return {{v4.begin(), v4.end()}, {v6.begin(), v6.end()}};
}

// Produces one named set; the elements line is left out when there are none, so an empty set is
// still declared and the rules that name it still load.
std::string setDefinition(const std::string& name, const char* type, const std::vector<std::string>& elements) {
  std::string text = "  set " + name + " {\n    type " + type + "\n";
  if (!elements.empty()) text += "    elements = { " + core::join(elements, ", ") + " }\n";
  return text + "  }\n";
}

}  // namespace

NftablesPacketFilter::NftablesPacketFilter(ports::ICommandRunner& runner, ports::IHostResolver& resolver,
                                           ports::LogSink log, NftablesOptions options)
    : runner_(runner), resolver_(resolver), log_(std::move(log)), options_(std::move(options)) {}

// The answers replace the whole cache; names the resolver gave nothing for get an empty list, so
// addressesOf counts them as skipped instead of asking again.
void NftablesPacketFilter::resolveNames(const std::vector<std::string>& names) {
  std::set<std::string> unique(names.begin(), names.end());
  // The lookup runs without the lock held; only the store is locked.
  auto answers = resolver_.resolve({unique.begin(), unique.end()}, options_.resolveTimeout);
  std::lock_guard lock(mutex_);
  resolved_ = std::move(answers);
  for (const auto& name : unique)
    if (!resolved_.count(name)) resolved_[name] = {};  // looked up, no address: skipped
}

// Names not yet cached are resolved in one batch outside the lock, then addresses are gathered in
// the order of names. Example: names {a, b, a}, with a cached as two addresses and b unknown: b is
// looked up, and if it gets none the result holds a's two addresses twice (splitAddresses merges
// them) and skipped is 1.
std::vector<std::string> NftablesPacketFilter::addressesOf(const std::vector<std::string>& names) {
  std::vector<std::string> missing;
  {
    std::lock_guard lock(mutex_);
    for (const auto& name : names)
      if (!resolved_.count(name)) missing.push_back(name);
  }
  if (!missing.empty()) {
    std::set<std::string> unique(missing.begin(), missing.end());
    auto answers = resolver_.resolve({unique.begin(), unique.end()}, options_.resolveTimeout);
    std::lock_guard lock(mutex_);
    // A name with no answer is stored with an empty list, so every name in names has an entry
    // before the gathering below.
    for (const auto& name : unique) resolved_[name] = answers[name];
  }
  std::vector<std::string> addresses;
  std::size_t skipped = 0;
  std::lock_guard lock(mutex_);
  for (const auto& name : names) {
    const auto& found = resolved_[name];
    if (found.empty()) ++skipped;
    addresses.insert(addresses.end(), found.begin(), found.end());
  }
  if (skipped)
    ports::logTo(log_, ports::LogLevel::debug,
                 std::to_string(skipped) + " names without addresses left out of the filter.");
  return addresses;
}

std::string NftablesPacketFilter::makeBlockListRuleset(const std::vector<std::string>& addresses,
                                                       const std::vector<std::string>& dnsOverHttpsServers) const {
  const auto blocked = splitAddresses(addresses);
  const auto dns = splitAddresses(dnsOverHttpsServers);
  const std::string table = "inet " + options_.tableName;
  // Same declare-then-delete preamble as the cleared rule set, so the table below replaces any
  // earlier one within the same script.
  std::string text = "table " + table + "\ndelete table " + table + "\n";
  text += "table " + table + " {\n";
  text += setDefinition("blocked4", "ipv4_addr", blocked.v4);
  text += setDefinition("blocked6", "ipv6_addr", blocked.v6);
  text += setDefinition("dns_servers4", "ipv4_addr", dns.v4);
  // Loopback traffic is accepted before any drop; UDP to ports 80 and 443 is dropped for every
  // destination, not just blocked ones; blocked addresses are dropped both outgoing and incoming.
  text +=
      "  chain output {\n"
      "    type filter hook output priority filter; policy accept;\n"
      "    oif \"lo\" accept\n"
      "    # QUIC/HTTP3, which would bypass the hosts block with DNS over HTTPS\n"
      "    udp dport { 80, 443 } drop\n"
      "    # DNS over HTTPS to common providers\n"
      "    ip daddr @dns_servers4 tcp dport 443 drop\n"
      "    ip daddr @dns_servers4 udp dport 443 drop\n"
      "    ip daddr @blocked4 drop\n"
      "    ip6 daddr @blocked6 drop\n"
      "  }\n"
      "  chain input {\n"
      "    type filter hook input priority filter; policy accept;\n"
      "    iif \"lo\" accept\n"
      "    ip saddr @blocked4 drop\n"
      "    ip6 saddr @blocked6 drop\n"
      "  }\n"
      "}\n";
  return text;
}

std::string NftablesPacketFilter::makeBlockAllRuleset(const std::vector<std::string>& addresses) const {
  const auto allowed = splitAddresses(addresses);
  const std::string table = "inet " + options_.tableName;
  std::string text = "table " + table + "\ndelete table " + table + "\n";
  text += "table " + table + " {\n";
  text += setDefinition("allow_out4", "ipv4_addr", allowed.v4);
  text += setDefinition("allow_out6", "ipv6_addr", allowed.v6);
  // With output policy drop, anything not matched by an accept rule is refused; there is no input
  // chain, so incoming traffic is not filtered by this table.
  text +=
      "  chain output {\n"
      "    type filter hook output priority filter; policy drop;\n"
      "    oif \"lo\" accept\n"
      "    # Replies of connections this machine accepted, as pf's state keeping allows\n"
      "    ct direction reply accept\n"
      "    # Name lookups and address leases, or no whitelisted name stays reachable\n"
      "    meta l4proto { tcp, udp } th dport 53 accept\n"
      "    udp dport { 67, 547 } accept\n"
      "    # Without neighbour discovery no IPv6 packet, whitelisted or not, reaches the router\n"
      "    icmpv6 type { nd-router-solicit, nd-neighbor-solicit, nd-neighbor-advert } accept\n"
      "    ip daddr @allow_out4 accept\n"
      "    ip6 daddr @allow_out6 accept\n"
      "  }\n"
      "}\n";
  return text;
}

std::string NftablesPacketFilter::makeClearedRuleset() const {
  const std::string table = "inet " + options_.tableName;
  // Declaring the table first makes the delete succeed when it does not exist yet.
  return "table " + table + "\ndelete table " + table + "\n";
}

// Passes the script on standard input with a 60-second limit; any nonzero exit status becomes a
// PacketFilterError carrying the command line and nft's error output.
void NftablesPacketFilter::runNft(const std::vector<std::string>& arguments, const std::string& script) {
  auto result = runner_.run(options_.nft, arguments, ports::CommandOptions{script, std::chrono::seconds(60)});
  if (result.exitStatus != 0)
    throw ports::PacketFilterError::commandFailed(ports::commandLine(options_.nft, arguments), result.exitStatus,
                                                  result.stderrText);
}

void NftablesPacketFilter::load(const std::string& ruleset) {
  // One transaction: a rule set nft refuses changes nothing, so no separate check run.
  if (!options_.inProcess) {
    // "-f -" makes nft read the script from standard input.
    runNft({"-f", "-"}, ruleset);
    return;
  }
  // The in-process form reports failure as error text, which is raised as status 1.
  if (auto errors = runNftScriptInProcess(ruleset))
    throw ports::PacketFilterError::commandFailed("libnftables -f -", 1, *errors);
}

void NftablesPacketFilter::forgetResolvedNames() {
  std::lock_guard lock(mutex_);
  resolved_.clear();
}

void NftablesPacketFilter::blockDomains(const std::vector<std::string>& domains,
                                        const std::vector<std::string>& dnsOverHttpsServers) {
  ports::logTo(log_, ports::LogLevel::info, "Starting to block blacklisted websites...");
  // Uses names prefetched by resolveNames where present; any others are resolved now.
  const auto addresses = addressesOf(domains);
  forgetResolvedNames();  // the next call looks names up afresh
  load(makeBlockListRuleset(addresses, dnsOverHttpsServers));
  ports::logTo(log_, ports::LogLevel::info, "Successfully blocking blacklisted websites.");
}

void NftablesPacketFilter::blockAllExcept(const std::vector<std::string>& whitelist) {
  ports::logTo(log_, ports::LogLevel::info, "Starting to block all websites except the whitelisted ones...");
  const auto addresses = addressesOf(whitelist);
  forgetResolvedNames();
  load(makeBlockAllRuleset(addresses));
  ports::logTo(log_, ports::LogLevel::info, "Successfully blocking all websites, except the whitelisted ones.");
}

// Loading only the preamble leaves no table of ours behind, whether or not one existed.
void NftablesPacketFilter::clear() { load(makeClearedRuleset()); }

}  // namespace norv::linux
