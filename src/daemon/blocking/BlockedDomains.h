#pragma once

#include <string>
#include <vector>

namespace norv::core {
struct WebsiteBlockerSettings;
}

// What website blocking blocks: plain functions over the user's settings.
namespace norv::daemon {

// The two hosts of the platform vendor's private relay, blocked with every list.
inline constexpr const char* kPrivateRelayHosts[] = {"mask.icloud.com", "mask-h2.icloud.com"};

// Public resolvers whose DNS-over-HTTPS would answer around the hosts block;
// the packet filter drops HTTPS to them while a list is blocked.
const std::vector<std::string>& dnsOverHttpsServers();

// Trimmed, lower case, the host of an address, without "www." and a final dot;
// only [a-z0-9.-]+ passes. Sorted, without duplicates.
std::vector<std::string> normalizeDomains(const std::vector<std::string>& domains);
// Entries, chosen categories and relay hosts, normalised, whitelist taken out.
std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings);
// The whitelist's entries, normalised.
std::vector<std::string> collectWhitelist(const core::WebsiteBlockerSettings& settings);
// D, www.D, m.D, mobile.D (a prefix D already has is not added again).
std::vector<std::string> domainVariants(const std::string& domain);

}  // namespace norv::daemon
