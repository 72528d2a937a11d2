#include "daemon/blocking/WebsitesBlockerManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "core/domain/BlockingSettings.h"
#include "daemon/support/SerialWorker.h"

namespace norv::daemon {
namespace {

using platform::LogLevel;
using platform::logTo;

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

std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings) {
  std::vector<std::string> entries;
  std::set<std::string> seen;
  for (const auto& entry : core::PredefinedCategories::entriesToBlock(settings))
    if (!entry.empty() && seen.insert(entry).second) entries.push_back(entry);
  for (const char* host : kPrivateRelayHosts) entries.push_back(host);
  const auto blocked = normalizeDomains(entries);

  std::vector<std::string> whitelistValues;
  for (const auto& entry : settings.domainsWhitelist) whitelistValues.push_back(entry.value);
  const auto whitelist = normalizeDomains(whitelistValues);
  const std::set<std::string> allowed(whitelist.begin(), whitelist.end());

  std::vector<std::string> result;
  for (const auto& domain : blocked)
    if (!allowed.count(domain)) result.push_back(domain);
  return result;
}

std::vector<std::string> domainVariants(const std::string& domain) {
  std::vector<std::string> variants{domain};
  for (const char* prefix : {"www.", "m.", "mobile."})
    if (!startsWith(domain, prefix)) variants.push_back(prefix + domain);
  return variants;
}

WebsitesBlockerManager::WebsitesBlockerManager(platform::HostsFileBlocker& hostsBlocker,
                                               platform::IPacketFilter& packetFilter,
                                               platform::IDnsCacheFlusher& dnsCacheFlusher, ISerialWorker& worker,
                                               platform::LogSink log)
    : hostsBlocker_(hostsBlocker),
      packetFilter_(packetFilter),
      dnsCacheFlusher_(dnsCacheFlusher),
      worker_(worker),
      log_(std::move(log)) {
  hostsBlocker_.setDelegate(this);
}

WebsitesBlockerManager::~WebsitesBlockerManager() { hostsBlocker_.setDelegate(nullptr); }

std::vector<std::string> WebsitesBlockerManager::collectBlockedDomains(const core::WebsiteBlockerSettings& settings) {
  return daemon::collectBlockedDomains(settings);
}

std::vector<std::string> WebsitesBlockerManager::normalizeDomains(const std::vector<std::string>& domains) {
  return daemon::normalizeDomains(domains);
}

void WebsitesBlockerManager::start(const std::vector<std::string>& blockedDomains,
                                   const std::vector<std::string>& whitelist, bool blockAllWebsites) {
  logTo(log_, LogLevel::info, "Starting to block websites...");
  std::vector<std::string> expanded;
  for (const auto& domain : blockedDomains) {
    auto variants = domainVariants(domain);
    expanded.insert(expanded.end(), variants.begin(), variants.end());
  }
  try {
    packetFilter_.clear();
    if (blockAllWebsites) {
      // The whitelist is looked up by the filter: not through our old hosts block.
      hostsBlocker_.integrityMonitor().stopMonitoring();
      try {
        hostsBlocker_.removeBlock();
      } catch (const std::exception&) {
        // tried again below, where a failure ends the sequence
      }
      packetFilter_.blockAllExcept(whitelist);
      hostsBlocker_.removeBlock();
      isListMode_ = false;
    } else {
      // A filter that looks names up itself must do so while our old hosts
      // block does not answer them with 0.0.0.0.
      hostsBlocker_.integrityMonitor().stopMonitoring();
      try {
        hostsBlocker_.removeBlock();
      } catch (const std::exception&) {
        // install reports a file that cannot be written
      }
      packetFilter_.resolveNames(expanded);
      hostsBlocker_.install(expanded);
      packetFilter_.blockDomains(expanded);
      blockedDomains_ = expanded;
      isListMode_ = true;
    }
    dnsCacheFlusher_.flush();
    isBlockingWebsites_ = true;
    logTo(log_, LogLevel::info, "Successfully blocking websites.");
  } catch (const std::exception& e) {
    logTo(log_, LogLevel::error, std::string("An error occured when starting to block websites: ") + e.what());
  }
}

void WebsitesBlockerManager::stop() {
  logTo(log_, LogLevel::info, "Stopping to block websites...");
  try {
    hostsBlocker_.integrityMonitor().stopMonitoring();
    hostsBlocker_.removeBlock();
    packetFilter_.clear();
    dnsCacheFlusher_.flush();
    isBlockingWebsites_ = false;
    logTo(log_, LogLevel::info, "Website blocking stopped");
  } catch (const std::exception& e) {
    logTo(log_, LogLevel::error, std::string("An error occured when stopping to block websites: ") + e.what());
  }
}

void WebsitesBlockerManager::hostsFileNeedsReinstall() {
  worker_.post([this] { reinstallHostsFile(); });
}

void WebsitesBlockerManager::reinstallHostsFile() {
  if (!isBlockingWebsites_ || !isListMode_) return;
  logTo(log_, LogLevel::info, "Attempting to reconfigure the hosts file...");
  hostsBlocker_.install(blockedDomains_);
  try {
    dnsCacheFlusher_.flush();
  } catch (const std::exception& e) {
    logTo(log_, LogLevel::error, std::string("Failed to reinstall hosts file rules: ") + e.what());
    return;
  }
  logTo(log_, LogLevel::info, "Successfully recreated the rules in the hosts file.");
}

}  // namespace norv::daemon
