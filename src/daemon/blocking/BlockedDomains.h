#pragma once

#include <string>
#include <vector>

namespace norv::core {
struct WebsiteBlockerSettings;
}

// What website blocking blocks: the core's block list, read for the hosts file.
namespace norv::daemon {

// Public resolvers whose DNS-over-HTTPS would answer around the hosts block;
// the packet filter drops HTTPS to them while a list is blocked.
const std::vector<std::string>& dnsOverHttpsServers();

// The hosts the entries name (the block list's reading), sorted, without duplicates.
std::vector<std::string> normalizeDomains(const std::vector<std::string>& domains);
// Entries and chosen categories, as hosts, whitelist taken out.
std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings);
// The whitelist's entries, as hosts.
std::vector<std::string> collectWhitelist(const core::WebsiteBlockerSettings& settings);
// D, www.D, m.D, mobile.D (a prefix D already has is not added again).
std::vector<std::string> domainVariants(const std::string& domain);

}  // namespace norv::daemon
