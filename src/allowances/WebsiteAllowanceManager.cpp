/*
 * Counts the seconds the browsers' front tabs spend on allowed sites, and blocks a site or list
 * once its daily budget is spent. The tracker's urlShown signal drives recordUsage. Matched single
 * allowances are counted in websitesAllowances_, which is saved as JSON in shared defaults.
 * Matched lists are counted in websitesAllowancesLists_, which is kept only in memory. A repeating
 * timer resets records from past days and lifts every block on a new local day. start loads stored
 * usage; stop and the destructor write anything unsaved.
 */
#include "allowances/WebsiteAllowanceManager.h"

#include "allowances/AllowanceWebsiteBlocker.h"
#include "core/domain/BlockList.h"
#include "core/domain/DecodeError.h"
#include "core/domain/WebsiteUsageCodec.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace norv::allowances {

using core::WebsiteAllowanceSettings;

namespace {

constexpr std::string_view kSharedDefaultsKey = core::defaults_keys::kWebsitesAllowances;

// Whether the entry names the address, as the block list reads entries.
bool names(const std::string& entry, const std::string& address) { return core::BlockList({entry}).matches(address); }

}  // namespace

WebsiteAllowanceManager::WebsiteAllowanceManager(core::AppState& appState, AllowanceWebsiteBlocker& websiteBlocker,
                                                 BrowserWebsiteAllowanceTracker& tracker,
                                                 core::ISharedDefaults& sharedDefaults, const core::IClock& clock,
                                                 core::ITimerFactory& timers, core::LogCategory log)
    : appState_(appState),
      websiteBlocker_(websiteBlocker),
      tracker_(tracker),
      sharedDefaults_(sharedDefaults),
      clock_(clock),
      timers_(timers),
      log_(log) {
  // Counting happens only while the tracker runs, since its signal is the only caller of
  // didReceiveURL.
  connect(&tracker_, &BrowserWebsiteAllowanceTracker::urlShown, this, &WebsiteAllowanceManager::didReceiveURL);
}

WebsiteAllowanceManager::~WebsiteAllowanceManager() {
  // The timer is cancelled first so that no reset runs while the object is torn down.
  monitoringTimer_.cancel();
  if (unsaved_) saveUsage();
}

void WebsiteAllowanceManager::start() {
  // With allowances disabled or the timer already active, start does nothing, so a repeat call
  // does not reload stored usage over the counts in memory.
  if (!appState_.settings().websiteAllowanceSettings.isEnabled || monitoringTimer_.isActive()) return;
  loadUsage();
  // With no previous check, this first reset cannot count as a new day; the blocks are cleared
  // explicitly below instead.
  lastResetCheck_.reset();
  resetDailyUsage();
  // Cleared before the first pass, which may already block a spent site again.
  websiteBlocker_.setWebsites({});
  tracker_.start();
  monitoringTimer_ = timers_.repeating(kResetInterval, [this] { resetDailyUsage(); });
}

void WebsiteAllowanceManager::stop() {
  websiteBlocker_.stop();
  tracker_.stop();
  monitoringTimer_.cancel();
  if (unsaved_) saveUsage();
}

void WebsiteAllowanceManager::didReceiveURL(const std::string& url) { recordUsage(url); }

std::string WebsiteAllowanceManager::encodeUsage(const std::vector<core::WebsiteAllowance>& records) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& record : records) array.push_back(core::websiteAllowanceToJson(record));
  // ordered_json keeps each record's keys in the order the codec writes them.
  return array.dump();
}

std::vector<core::WebsiteAllowance> WebsiteAllowanceManager::decodeUsage(const std::string& text) {
  // Malformed text throws here. An element that fails to decode is named by its index, such as
  // "[3]", in the error.
  const auto document = nlohmann::json::parse(text);
  if (!document.is_array()) throw core::DecodeError({}, "not an array of usage records");
  std::vector<core::WebsiteAllowance> records;
  for (std::size_t i = 0; i < document.size(); ++i)
    records.push_back(core::websiteAllowanceFromJson(document[i], "[" + std::to_string(i) + "]"));
  return records;
}

void WebsiteAllowanceManager::loadUsage() {
  const auto stored = sharedDefaults_.value(kSharedDefaultsKey);
  // With nothing stored, the records already in memory are kept.
  if (!stored) return;
  try {
    const auto* text = std::get_if<std::string>(&*stored);
    if (!text) throw core::DecodeError({}, "not a text");
    websitesAllowances_ = decodeUsage(*text);
    unsaved_ = false;
  } catch (const std::exception& error) {
    // Usage that cannot be read is only lost counting, never a reason to stop.
    qCWarning(log_(), "Dropped the stored website allowance usage, which cannot be read: %s", error.what());
    // The unreadable value is removed so it is not read again. Records still in memory are marked
    // unsaved so that they rewrite the key.
    sharedDefaults_.removeObject(kSharedDefaultsKey);
    unsaved_ = !websitesAllowances_.empty();
  }
}

void WebsiteAllowanceManager::saveUsage() {
  sharedDefaults_.set(kSharedDefaultsKey, encodeUsage(websitesAllowances_));
  unsaved_ = false;
  emit usageSaved(websitesAllowances_);
}

void WebsiteAllowanceManager::resetDailyUsage() {
  const core::Date now = clock_.wallNow();
  // newDay needs an earlier check on an earlier local day, for example checks at 23:59 and then
  // 00:00.
  const bool newDay = lastResetCheck_ && core::isLaterLocalDay(now, *lastResetCheck_);
  lastResetCheck_ = now;
  for (auto& record : websitesAllowances_) {
    if (!record.needsReset(now)) continue;
    record.usageTodayInSeconds = 0;
    record.lastResetDate = now;
    unsaved_ = true;
  }
  // List records are reset without marking anything unsaved, because saveUsage writes only the
  // single-site records.
  for (auto& record : websitesAllowancesLists_) {
    if (!record.needsReset(now)) continue;
    record.usageTodayInSeconds = 0;
    record.lastResetDate = now;
  }
  // Every block came from a budget of the day that just ended.
  if (newDay) websiteBlocker_.setWebsites({});
  if (unsaved_) saveUsage();
}

void WebsiteAllowanceManager::recordUsage(const std::string& url) {
  const auto& settings = appState_.settings().websiteAllowanceSettings;
  // With no allowances at all, the address is not parsed.
  if (settings.allowances.empty() && settings.allowanceLists.empty()) return;
  const auto host = hosts_.normalizedHost(url);
  // Addresses with no host, or with a single-label host, are never counted.
  if (!host) return;

  // Copies: blocking below must not depend on the document staying as it is.
  const auto allowances = settings.allowances;
  const auto lists = settings.allowanceLists;
  std::vector<const WebsiteAllowanceSettings::AllowanceList*> matchingLists;
  for (const auto& list : lists) {
    // A list matches when one of its entries names the address as a block entry, or is a
    // whole-site entry with the same registrable domain. For example, "bbc.co.uk" covers
    // "news.bbc.co.uk/x".
    const bool matches = std::any_of(list.websites.begin(), list.websites.end(), [&](const std::string& website) {
      return names(website, url) || (AllowanceHosts::isDomainOnly(website) && hosts_.normalizedHost(website) == host);
    });
    if (matches) matchingLists.push_back(&list);
  }
  // One address can count against every matching list and also against one single allowance below.
  if (!matchingLists.empty()) countAllowanceLists(matchingLists);

  // Only the first matching single allowance is counted.
  const auto single = std::find_if(allowances.begin(), allowances.end(), [&](const auto& allowance) {
    return names(allowance.url, url) ||
           (AllowanceHosts::isDomainOnly(allowance.url) && hosts_.normalizedHost(allowance.url) == host);
  });
  if (single != allowances.end()) countAllowance(*single, url, *host);
}

bool WebsiteAllowanceManager::matchesDomainAllowance(const std::string& host) const {
  const auto& allowances = appState_.settings().websiteAllowanceSettings.allowances;
  return std::any_of(allowances.begin(), allowances.end(), [&](const auto& allowance) {
    return AllowanceHosts::isDomainOnly(allowance.url) && hosts_.normalizedHost(allowance.url) == host;
  });
}

void WebsiteAllowanceManager::countAllowance(const WebsiteAllowanceSettings::WebsiteAllowance& allowance,
                                             const std::string& url, const std::string& host) {
  const core::Date now = clock_.wallNow();
  // When any whole-site allowance covers the host, the count is kept under the host. Otherwise it
  // is kept under the exact address, so each page has its own count.
  const std::string key = matchesDomainAllowance(host) ? host : url;
  const auto record = std::find_if(websitesAllowances_.begin(), websitesAllowances_.end(),
                                   [&](const core::WebsiteAllowance& r) { return r.url == key; });
  unsaved_ = true;
  if (record == websitesAllowances_.end()) {
    // A first sighting creates the record with zero usage, so that second is not counted. The
    // budget is copied from the allowance at that moment.
    websitesAllowances_.push_back({key, allowance.allowanceInSeconds, 0, core::startOfLocalDay(now)});
    return;
  }
  if (record->needsReset(now)) {
    // A record from an earlier day is dropped rather than reset; the next second creates a fresh
    // one with the current budget.
    websitesAllowances_.erase(record);
    return;
  }
  const bool wasExceeded = record->isExceeded();
  ++record->usageTodayInSeconds;
  if (!record->isExceeded()) return;
  const std::string blocked = record->url;
  // Usage is saved once, when the limit is first crossed. Later seconds keep counting and call add
  // again, which ignores an entry that is already listed.
  if (!wasExceeded) saveUsage();
  websiteBlocker_.add(blocked);
}

void WebsiteAllowanceManager::countAllowanceLists(
    const std::vector<const WebsiteAllowanceSettings::AllowanceList*>& lists) {
  const core::Date now = clock_.wallNow();
  for (const auto* list : lists) {
    const auto record = std::find_if(websitesAllowancesLists_.begin(), websitesAllowancesLists_.end(),
                                     [&](const core::WebsiteAllowancesList& r) { return r.name() == list->name; });
    if (record == websitesAllowancesLists_.end()) {
      websitesAllowancesLists_.emplace_back(list->name, list->allowanceInSeconds, list->websites, 0,
                                            core::startOfLocalDay(now));
      continue;
    }
    if (record->needsReset(now)) {
      websitesAllowancesLists_.erase(record);
      continue;
    }
    ++record->usageTodayInSeconds;
    if (!record->isExceeded()) continue;
    // Every entry of the list is blocked, taken from the current settings, while the budget
    // checked is the one copied when the record was created.
    for (const auto& website : list->websites)
      if (!website.empty()) websiteBlocker_.add(website);
  }
}

}  // namespace norv::allowances
