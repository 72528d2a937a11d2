#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norv::core {

struct WebsiteBlockerSettings;

// What a system-level block may hold, so that the hosts file the daemon writes
// stays small enough for every name lookup and for the daemon to read it back.
inline constexpr std::size_t kMaxBlockedSites = 5000;  // entries plus the chosen categories' sites
inline constexpr std::size_t kMaxHostNameLength = 253;
inline constexpr std::size_t kMaxHostLabelLength = 63;
// The longest entry of a blocked or allowed list the panes take: an address all browsers keep.
// A longer one that comes from the file (an older version, a hand edit) is kept as written and
// named in its pane (entriesOverLength); the browsers are handed it where a message can carry it.
inline constexpr std::size_t kMaxEntryLength = 2048;

// How many entries of the lists are longer than kMaxEntryLength.
std::size_t entriesOverLength(const WebsiteBlockerSettings& settings);

// A name DNS can carry: at most 253 characters, labels of 1 to 63.
bool fitsInDns(std::string_view host);

// Says so when the list holds more than kMaxBlockedSites sites: the daemon
// then blocks none of it.
std::optional<std::string> tooManySites(const WebsiteBlockerSettings& settings);

// Why these settings cannot be blocked at system level, in words for the
// user; nothing when they can. Counts entries as written, so an accepted list
// is never refused by the daemon, which counts them once normalised.
std::optional<std::string> blockListProblem(const WebsiteBlockerSettings& settings);

}  // namespace norv::core
