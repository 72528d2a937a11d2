/*
 * Keeps the scheduled breaks paused until a wall-clock end. The constructor restores an end stored
 * in the shared defaults, while pauseFor and pauseUntilTomorrow store a new one through
 * pauseUntil. watchEnd re-reads the wall clock on a single-shot timer until the end has passed.
 * end() then cancels the timer, clears until_ and the stored key, and emits changed.
 */
#include "breaks/BreakPause.h"

#include <QDateTime>

#include <algorithm>

#include "shell/AppLog.h"

namespace norv::breaks {

namespace {
// A timer counts on while the machine sleeps, or not: the wall clock is read again at least this often.
constexpr std::chrono::seconds kRecheck{60};

// duration_cast truncates, so any fraction of a second in the time is dropped.
std::int64_t epochSeconds(core::WallTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}
}  // namespace

BreakPause::BreakPause(Services services, QObject* parent) : IBreakPause(parent), s_(services) {
  const auto stored = s_.sharedDefaults.value(kPausedUntilKey);
  // A stored value that is not an int64 is removed below, and no pause is restored.
  const auto* seconds = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
  if (!seconds) {
    if (stored) s_.sharedDefaults.removeObject(kPausedUntilKey);
    return;
  }
  // Compared as seconds first: any number may be stored, and a far one would overflow the clock's unit.
  const std::int64_t now = epochSeconds(s_.clock.wallNow());
  // With now at 1000, a stored 1000 is already over and 1000 + 93601 is beyond 26 hours; both are
  // removed.
  if (*seconds <= now || *seconds - now > std::chrono::seconds(kLongestPause).count()) {
    s_.sharedDefaults.removeObject(kPausedUntilKey);
    return;
  }
  until_ = core::WallTime(std::chrono::seconds(*seconds));
  qCInfo(lcNorvApp) << "Breaks stay paused for" << *seconds - now << "more seconds";
  watchEnd();
}

core::WallTime BreakPause::nextMorning(core::WallTime now) {
  const QDateTime local = QDateTime::fromSecsSinceEpoch(epochSeconds(now));
  QDateTime next(local.date(), QTime(kMorningHour, 0));
  // If `now` falls exactly on kMorningHour o'clock, next equals local, so the pause runs to the
  // following day.
  if (next <= local) next = QDateTime(local.date().addDays(1), QTime(kMorningHour, 0));
  return core::WallTime(std::chrono::seconds(next.toSecsSinceEpoch()));
}

void BreakPause::pauseFor(std::chrono::seconds length) { pauseUntil(s_.clock.wallNow() + length); }

void BreakPause::pauseUntilTomorrow() { pauseUntil(nextMorning(s_.clock.wallNow())); }

// The end is stored before watchEnd runs, so an end already past is still removed again by end().
void BreakPause::pauseUntil(core::WallTime end) {
  until_ = end;
  s_.sharedDefaults.set(kPausedUntilKey, core::DefaultsValue{epochSeconds(end)});
  qCInfo(lcNorvApp) << "Breaks paused for" << epochSeconds(end) - epochSeconds(s_.clock.wallNow()) << "seconds";
  watchEnd();
  emit changed();
}

void BreakPause::resume() {
  // With no pause in force, nothing is logged and changed is not emitted.
  if (!until_) return;
  qCInfo(lcNorvApp) << "Breaks resumed by the user";
  end();
}

void BreakPause::watchEnd() {
  // Needs until_ set; both callers set it just before.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until_ - s_.clock.wallNow());
  if (left <= std::chrono::milliseconds(0)) {
    qCInfo(lcNorvApp) << "The pause of the breaks is over";
    end();
    return;
  }
  // Re-reads the wall clock at least every minute, so a jump of the clock or a sleep is noticed:
  // with 150 s left it checks after 60, 60 and then 30 s.
  check_ = s_.timers.singleShot(std::min<std::chrono::milliseconds>(left, kRecheck), [this] { watchEnd(); });
}

void BreakPause::end() {
  // Cancelled before until_ is reset, because a check still pending would dereference the empty
  // until_ in watchEnd.
  check_.cancel();
  until_.reset();
  s_.sharedDefaults.removeObject(kPausedUntilKey);
  emit changed();
}

}  // namespace norv::breaks
