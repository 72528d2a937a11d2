/*
 * Computes session ends and holds so they never wrap. sessionEnd clamps a sum to the whole seconds
 * a Date can hold, and heldUntil stretches an end through a closing break plus leeway.
 * storedSessionKeys takes the raw keys from the shared defaults, and readKeys adds that hold to
 * core::readStoredSession's reading.
 */
#include "daemon/HeldSession.h"

#include "core/storage/SharedDefaults.h"
#include "core/utils/Uuid.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace norv::daemon {

core::Date sessionEnd(core::Date start, std::int64_t durationInSeconds) {
  using std::chrono::seconds;
  // These are the first and last whole seconds a Date can hold, the bounds of every result.
  const auto first = std::chrono::ceil<seconds>(core::Date::min()).time_since_epoch().count();
  const auto last = std::chrono::floor<seconds>(core::Date::max()).time_since_epoch().count();
  // The sum is done in whole seconds and the fraction is added back at the end. For example, a
  // start of 100.4 s plus 60 gives 160, returned as 160.4 s.
  const auto whole = std::chrono::floor<seconds>(start);
  std::int64_t end = 0;
  if (__builtin_add_overflow(whole.time_since_epoch().count(), durationInSeconds, &end))
    end = durationInSeconds > 0 ? last : first;
  // At or past a bound, the bound comes back without the fraction, so adding it cannot overflow.
  if (end >= last) return core::Date(seconds(last));
  if (end <= first) return core::Date(seconds(first));
  return core::Date(seconds(end)) + (start - whole);
}

core::Date heldUntil(const core::DeepWorkSession& session, core::Date end) {
  const auto& closing = session.breakSettings;
  if (!closing.isEnabled) return end;
  std::int64_t held = 0;
  // A negative break counts as zero. A 300-second break holds 360 seconds past the end.
  if (__builtin_add_overflow(std::max<std::int64_t>(closing.breakDurationInSeconds, 0), kBreakStartLeewaySeconds,
                             &held))
    held = std::numeric_limits<std::int64_t>::max();
  return sessionEnd(end, held);
}

core::SessionKeys storedSessionKeys(const core::ISharedDefaults& defaults) {
  namespace keys = core::defaults_keys;
  const auto id = defaults.string(keys::kSessionId);
  const auto end = defaults.string(keys::kSessionExpiresAt);
  // The flags tell a stored but unparsable key from a missing one.
  return {.idStored = id.has_value(),
          .id = id ? core::Uuid::fromString(*id) : std::nullopt,
          .endStored = end.has_value(),
          .end = end ? core::fromISO8601String(*end) : std::nullopt};
}

KeysReading readKeys(const core::SessionKeys& keys, const std::vector<core::DeepWorkSession>& sessions,
                     core::WallTime now) {
  KeysReading reading{core::readStoredSession(keys, sessions, now), std::nullopt};
  using State = core::StoredSession::State;
  const auto& stored = reading.stored;
  if (stored.state != State::running && stored.state != State::expired) return reading;
  // Past its end, the session holds on through its closing break, as the app holds it.
  if (const auto until = heldUntil(*stored.session, stored.expiresAt); now < until) reading.holdsUntil = until;
  return reading;
}

}  // namespace norv::daemon
