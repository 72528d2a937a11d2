/*
 * Thin wrappers that read host lists through the core block list: entries and whitelists become
 * sorted, unique hosts, and each domain expands to its variants.
 */
#include "daemon/blocking/BlockedDomains.h"

#include "core/domain/BlockList.h"
#include "core/domain/BlockingSettings.h"

namespace norv::daemon {

std::vector<std::string> normalizeDomains(const std::vector<std::string>& domains) {
  return core::BlockList(domains).hosts();
}

const std::vector<std::string>& dnsOverHttpsServers() {
  // A function-local static, built once on the first call and shared by every caller; its
  // initialization is thread-safe.
  static const std::vector<std::string> kServers{"1.1.1.1", "1.0.0.1", "8.8.8.8", "8.8.4.4", "9.9.9.9"};
  return kServers;
}

std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings) {
  return core::blockListOf(settings).hosts();
}

std::vector<std::string> collectWhitelist(const core::WebsiteBlockerSettings& settings) {
  std::vector<std::string> values;
  for (const auto& entry : settings.domainsWhitelist) values.push_back(entry.value);
  return normalizeDomains(values);
}

std::vector<std::string> domainVariants(const std::string& domain) { return core::hostVariants(domain); }

}  // namespace norv::daemon
