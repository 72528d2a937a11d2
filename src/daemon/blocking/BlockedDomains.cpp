#include "daemon/blocking/BlockedDomains.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "core/domain/BlockingSettings.h"

namespace norv::daemon {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isLineSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string trimmedLower(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isLineSpace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && isLineSpace(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string out = text.substr(begin, end - begin);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return out;
}

// The host part of an address "scheme://user@host:port/path?query#fragment".
std::optional<std::string> hostOfAddress(std::string text) {
  if (text.find("://") == std::string::npos) text = "https://" + text;
  const auto schemeEnd = text.find("://");
  const std::string scheme = text.substr(0, schemeEnd);
  if (scheme.empty() || !std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
      }))
    return std::nullopt;
  std::string authority = text.substr(schemeEnd + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  if (startsWith(authority, "[")) {
    const auto close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    authority = authority.substr(1, close - 1);
  } else if (const auto colon = authority.find(':'); colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  return authority;
}

bool isPlainDomain(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
  });
}

}  // namespace

std::vector<std::string> normalizeDomains(const std::vector<std::string>& domains) {
  std::set<std::string> result;
  for (const auto& entry : domains) {
    std::string text = trimmedLower(entry);
    if (text.empty()) continue;
    if (text.find("://") != std::string::npos || text.find('/') != std::string::npos) {
      auto host = hostOfAddress(text);
      if (!host) continue;
      text = *host;
    }
    if (startsWith(text, "www.")) text.erase(0, 4);
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (isPlainDomain(text)) result.insert(text);
  }
  return {result.begin(), result.end()};
}

const std::vector<std::string>& dnsOverHttpsServers() {
  static const std::vector<std::string> kServers{"1.1.1.1", "1.0.0.1", "8.8.8.8", "8.8.4.4", "9.9.9.9"};
  return kServers;
}

std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings) {
  std::vector<std::string> entries;
  std::set<std::string> seen;
  for (const auto& entry : core::PredefinedCategories::entriesToBlock(settings))
    if (!entry.empty() && seen.insert(entry).second) entries.push_back(entry);
  for (const char* host : kPrivateRelayHosts) entries.push_back(host);
  const auto blocked = normalizeDomains(entries);

  const auto whitelist = collectWhitelist(settings);
  const std::set<std::string> allowed(whitelist.begin(), whitelist.end());

  std::vector<std::string> result;
  for (const auto& domain : blocked)
    if (!allowed.count(domain)) result.push_back(domain);
  return result;
}

std::vector<std::string> collectWhitelist(const core::WebsiteBlockerSettings& settings) {
  std::vector<std::string> values;
  for (const auto& entry : settings.domainsWhitelist) values.push_back(entry.value);
  return normalizeDomains(values);
}

std::vector<std::string> domainVariants(const std::string& domain) {
  std::vector<std::string> variants{domain};
  for (const char* prefix : {"www.", "m.", "mobile."})
    if (!startsWith(domain, prefix)) variants.push_back(prefix + domain);
  return variants;
}

}  // namespace norv::daemon
