/*
 * Checks block settings against the size limits of a system-level block and words any problem for
 * the user. blockListProblem and tooManySites count the entries from
 * PredefinedCategories::entriesToBlock before any normalisation.
 */
#include "core/domain/BlockListLimits.h"

#include "core/domain/BlockingSettings.h"

namespace norv::core {

// "a..b" and ".a" are refused for an empty label, but a single trailing dot passes, since no label
// follows it.
bool fitsInDns(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostNameLength) return false;
  std::size_t label = 0;
  for (const char c : host) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
    } else if (++label > kMaxHostLabelLength) {
      return false;
    }
  }
  return true;
}

namespace {

std::optional<std::string> tooMany(std::size_t count) {
  if (count <= kMaxBlockedSites) return std::nullopt;
  return "Norv blocks at most " + std::to_string(kMaxBlockedSites) + " sites at once; this list holds " +
         std::to_string(count) + ".";
}

}  // namespace

std::size_t entriesOverLength(const WebsiteBlockerSettings& settings) {
  std::size_t count = 0;
  for (const auto* list : {&settings.domainsToBlock, &settings.domainsWhitelist})
    for (const auto& entry : *list) count += entry.value.size() > kMaxEntryLength ? 1 : 0;
  return count;
}

std::optional<std::string> tooManySites(const WebsiteBlockerSettings& settings) {
  return tooMany(PredefinedCategories::entriesToBlock(settings).size());
}

std::optional<std::string> blockListProblem(const WebsiteBlockerSettings& settings) {
  const auto entries = PredefinedCategories::entriesToBlock(settings);
  if (auto problem = tooMany(entries.size())) return problem;
  for (const auto& entry : entries) {
    // Only the first over-long entry is named, cut to its first 40 bytes.
    if (entry.size() <= kMaxHostNameLength) continue;
    return "The entry \"" + entry.substr(0, 40) + "…\" is longer than any site's name can be (" +
           std::to_string(kMaxHostNameLength) + " characters).";
  }
  return std::nullopt;
}

}  // namespace norv::core
