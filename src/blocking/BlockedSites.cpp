#include "blocking/BlockedSites.h"

#include "blocking/TabBlockRule.h"
#include "core/domain/BlockList.h"
#include "ports/BrowserControl.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace norv::blocking {
namespace {

using browser::BlockRule;

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}/").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// The site an exact entry names, as the block list compares it: one leading "www.", "m." or
// "mobile." aside.
std::string_view siteOf(std::string_view host) {
  for (std::string_view prefix : {"www.", "m.", "mobile."})
    if (host.starts_with(prefix) && host.size() > prefix.size()) return host.substr(prefix.size());
  return host;
}

// An exact entry as a pattern over the addresses it names; none for what no web address is.
std::optional<std::string> patternOf(const core::Address& entry) {
  if (!entry.scheme.empty() && entry.scheme != "http" && entry.scheme != "https") return std::nullopt;
  const auto plain = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
  };
  if (entry.host.find(':') != std::string::npos || !plain(entry.host) || !plain(entry.rest)) return std::nullopt;
  std::string pattern = "^https?://(?:(?:www|m|mobile)\\.)?" + escaped(siteOf(entry.host)) + "\\.?";
  if (!entry.port.empty()) pattern += ":" + entry.port;
  // The rest as given, one trailing "/" aside; an empty one is the site's root.
  return pattern + escaped(entry.rest) + "/?$";
}

}  // namespace

std::vector<BlockRule> blockRulesOf(const core::BlockList& list, bool blockAll) {
  const std::vector<std::string> never = {std::string(kProductWebDomain), "0.0.0.0"};
  std::vector<BlockRule> rules;
  if (blockAll) {
    rules.push_back({BlockRule::Kind::everything, {}, never, {}});
    return rules;
  }
  // A host is blocked when a blocked entry holds it and no allowed one at least as narrow does:
  // each entry's rule leaves out the allowed hosts that lie within it.
  BlockRule plain{BlockRule::Kind::hosts, {}, never, {}};
  // A session may block tens of thousands of hosts: each is looked up once, as it stands in the list.
  std::unordered_set<std::string_view> seen;
  seen.reserve(list.blockedHosts().size());
  for (const auto& host : list.blockedHosts()) {
    if (host.empty() || host.find(':') != std::string::npos || !seen.insert(host).second) continue;
    std::vector<std::string> except;
    bool lifted = false;
    for (const auto& allowed : list.allowedHosts()) {
      if (!core::isWithin(allowed, host)) continue;
      lifted = lifted || allowed == host;
      except.push_back(allowed);
    }
    if (lifted) continue;
    if (except.empty()) {
      plain.hosts.push_back(host);
      continue;
    }
    except.insert(except.end(), never.begin(), never.end());
    rules.push_back({BlockRule::Kind::hosts, {host}, std::move(except), {}});
  }
  if (!plain.hosts.empty()) rules.insert(rules.begin(), std::move(plain));
  for (const auto& address : list.blockedAddresses())
    if (auto pattern = patternOf(address)) rules.push_back({BlockRule::Kind::address, {}, {}, std::move(*pattern)});
  for (const auto& address : list.allowedAddresses())
    if (auto pattern = patternOf(address))
      rules.push_back({BlockRule::Kind::allowedAddress, {}, {}, std::move(*pattern)});
  return rules;
}

void BlockedSites::set(Part part, std::vector<browser::BlockRule> rules, std::string page, std::string pageHtml) {
  parts_[part] = browser::BlockedSet{std::move(rules), std::move(page), std::move(pageHtml)};
  publish();
}

void BlockedSites::clear(Part part) {
  if (parts_.erase(part) > 0) publish();
}

void BlockedSites::publish() {
  browser::BlockedSet whole;
  for (const auto& [part, set] : parts_) {
    whole.rules.insert(whole.rules.end(), set.rules.begin(), set.rules.end());
    if (whole.page.empty()) {
      whole.page = set.page;
      whole.pageHtml = set.pageHtml;
    }
  }
  browsers_.setBlockedSet(whole);
}

}  // namespace norv::blocking
