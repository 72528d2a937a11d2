/*
 * Mends a Settings value in place and collects one readable note for each change. In every list, a
 * repeated id is replaced by a fresh random one, and the first element keeps the original. Break
 * lengths and intervals are clamped into the span of their allowed choices. The document's own
 * lists are handled first, then each session's. The per-list helper takes a function that rebuilds
 * an element under another id, because ids are only set through constructors.
 */
#include "core/domain/SettingsRepair.h"

#include <algorithm>
#include <unordered_set>

namespace norv::core {
namespace {

using Notes = std::vector<std::string>;

// Gives each element after the first with a given id a new one; `withId` copies an element under another id.
template <typename T>
bool hasRepeatedId(const std::vector<T>& list) {
  // One sorted array: a long block list would cost a node per id in a set.
  std::vector<Uuid> ids;
  ids.reserve(list.size());
  for (const auto& element : list) ids.push_back(element.id());
  // Sorting puts equal ids side by side, so adjacent_find finds any repeat in O(n log n) without
  // hashing.
  std::sort(ids.begin(), ids.end());
  return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

template <typename T, typename WithId>
void makeIdsUnique(std::vector<T>& list, const std::string& where, Notes& notes, WithId withId) {
  // When no id repeats, the function returns here and the set and the walk below never run.
  if (!hasRepeatedId(list)) return;
  std::unordered_set<Uuid> seen;
  seen.reserve(list.size());  // a long block list would otherwise rehash over and over
  for (auto& element : list) {
    // The first element with an id keeps it; only later ones are renamed.
    if (seen.insert(element.id()).second) continue;
    const Uuid fresh = Uuid::random();
    // A note reads, for example, "sessions: the id X was used twice; one element now has the id
    // Y".
    notes.push_back(where + ": the id " + element.id().toString() + " was used twice; one element now has the id " +
                    fresh.toString());
    element = withId(element, fresh);
    // The fresh id is recorded too, so a later element that already had it is also given a new
    // one.
    seen.insert(fresh);
  }
}

void makeIdsUnique(WebsiteBlockerSettings& settings, const std::string& where, Notes& notes) {
  // Rebuilds a domain with the same value under the new id.
  const auto domain = [](const WebsiteBlockerSettings::Domain& d, Uuid id) {
    return WebsiteBlockerSettings::Domain(id, d.value);
  };
  // With `where` set to "the", notes say "the blocked websites"; for a session they say "session
  // \"Focus\"'s blocked websites".
  makeIdsUnique(settings.domainsToBlock, where + " blocked websites", notes, domain);
  makeIdsUnique(settings.domainsWhitelist, where + " allowed websites", notes, domain);
}

void makeIdsUnique(BlockedApplicationsSettings& settings, const std::string& where, Notes& notes) {
  makeIdsUnique(settings.blockedApps, where + " blocked applications", notes,
                [](const BlockedApplicationsSettings::BlockedApp& app, Uuid id) {
                  return BlockedApplicationsSettings::BlockedApp(id, app.name, app.desktopId);
                });
}

void clampInto(std::int64_t& value, std::int64_t lowest, std::int64_t highest, const std::string& what, Notes& notes) {
  // A value already in range leaves no note. If the span were 300 to 3600, a value of 0 would
  // become 300 and be reported as "… of 0 seconds is out of range; it is now 300".
  const std::int64_t clamped = std::clamp(value, lowest, highest);
  if (clamped == value) return;
  notes.push_back(what + " of " + std::to_string(value) + " seconds is out of range; it is now " +
                  std::to_string(clamped));
  value = clamped;
}

void clampBreaks(BreakSettings& settings, const std::string& where, Notes& notes) {
  // The bounds are the smallest and largest allowed choices by length in seconds, so a value that
  // lies between two choices is kept as it is.
  const auto [shortest, longest] = std::minmax_element(kAllBreakDurations.begin(), kAllBreakDurations.end(),
                                                       [](auto a, auto b) { return inSeconds(a) < inSeconds(b); });
  const auto [soonest, latest] =
      std::minmax_element(kAllIntervalsBetweenBreaks.begin(), kAllIntervalsBetweenBreaks.end(),
                          [](auto a, auto b) { return inSeconds(a) < inSeconds(b); });
  clampInto(settings.breakDurationInSeconds, inSeconds(*shortest), inSeconds(*longest), where + " break duration",
            notes);
  clampInto(settings.intervalBetweenBreaksInSeconds, inSeconds(*soonest), inSeconds(*latest),
            where + " time between breaks", notes);
}

}  // namespace

std::vector<std::string> repairSettings(Settings& settings) {
  Notes notes;
  // The session list is mended first, before the per-session loop below.
  makeIdsUnique(settings.deepWorkSessions, "sessions", notes, [](const DeepWorkSession& s, Uuid id) {
    return DeepWorkSession(id, s.name, s.durationInSeconds, s.isRepeating, s.websiteBlockerSettings,
                           s.showCountdownPanel, s.blockActivityMonitor, s.breakSettings, s.postureMonitoringSettings,
                           s.blockedApplicationsSettings, s.scheduleSettings, s.shutdownMacWhenFinished);
  });
  makeIdsUnique(settings.websiteBlockerSettings, "the", notes);
  makeIdsUnique(settings.blockedApplicationsSettings, "the", notes);
  auto& allowances = settings.websiteAllowanceSettings;
  makeIdsUnique(allowances.allowances, "website allowances", notes,
                [](const WebsiteAllowanceSettings::WebsiteAllowance& a, Uuid id) {
                  return WebsiteAllowanceSettings::WebsiteAllowance(id, a.url, a.allowanceInSeconds);
                });
  makeIdsUnique(allowances.allowanceLists, "allowance lists", notes,
                [](const WebsiteAllowanceSettings::AllowanceList& l, Uuid id) {
                  return WebsiteAllowanceSettings::AllowanceList(id, l.name, l.websites, l.allowanceInSeconds);
                });
  // Only the document's own break settings; each session's are clamped in the loop.
  clampBreaks(settings.breakSettings, "the", notes);
  for (auto& session : settings.deepWorkSessions) {
    // The label uses the session's name, which renaming an id does not change, so all notes for
    // one session share one prefix.
    const std::string where = "session \"" + session.name + "\"";
    makeIdsUnique(session.websiteBlockerSettings, where + "'s", notes);
    makeIdsUnique(session.blockedApplicationsSettings, where + "'s", notes);
    clampBreaks(session.breakSettings, where + "'s", notes);
  }
  return notes;
}

}  // namespace norv::core
