#pragma once

// Which session the stored keys hold at system level, and until when: the app's one
// reading of the keys (core::readStoredSession), with the daemon's bound on a closing
// break the app may no longer be there to end. The start-up, the notices and every
// look at the keys ask here, so a daemon started now and one running give one answer.

#include "core/domain/StoredSession.h"
#include "core/time/Clock.h"
#include "core/utils/Iso8601.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace norv::core {
class ISharedDefaults;
}

namespace norv::daemon {

// `start` plus a duration from the user's settings file. A sum the clock cannot hold
// ends at its last (or first) whole second instead of wrapping into some other date.
core::Date sessionEnd(core::Date start, std::int64_t durationInSeconds);

// A closing break starts at the session's end, give or take the app's moment to start it.
inline constexpr std::int64_t kBreakStartLeewaySeconds = 60;

// Until when a session that ends at `end` holds its block: with a closing break, past
// the break and the leeway, should the app not be there to take the keys out.
core::Date heldUntil(const core::DeepWorkSession& session, core::Date end);

// The keys as they are stored now.
core::SessionKeys storedSessionKeys(const core::ISharedDefaults& defaults);

struct KeysReading {
  core::StoredSession stored;
  // Until when the keys hold their session's block; none when they hold none now.
  std::optional<core::Date> holdsUntil;
};

KeysReading readKeys(const core::SessionKeys& keys, const std::vector<core::DeepWorkSession>& sessions,
                     core::WallTime now);

}  // namespace norv::daemon
