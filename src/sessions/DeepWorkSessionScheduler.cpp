/*
 * Starts sessions on their schedule. start installs a one-second repeating timer and ticks at
 * once. Each tick launches checkSchedules as a coroutine, and evaluating_ keeps a new tick from
 * launching another while one is still suspended. checkSchedules turns the wall time into a
 * LocalMinute through the injectable localTime_, skips a minute already seen, and starts the first
 * session whose schedule covers it. stop only clears lastCheckedMinute_: the ticker keeps running,
 * and the current minute is evaluated again on the next tick.
 */
#include "sessions/DeepWorkSessionScheduler.h"

#include <QPointer>

#include <ctime>

#include "core/logging/Logging.h"
#include "core/state/SettingsStore.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/AlertManager.h"

namespace norv::sessions {

namespace {

// The minute of the day a schedule names; none when it does not fit in 64 bits.
std::optional<std::int64_t> minuteOfDay(std::int64_t hour, std::int64_t minute) {
  std::int64_t result = 0;
  // Hour 9 and minute 30 give 570. Only absurd stored values overflow, and they make the schedule
  // cover nothing.
  if (__builtin_mul_overflow(hour, 60, &result) || __builtin_add_overflow(result, minute, &result)) return std::nullopt;
  return result;
}

bool covers(const core::ScheduleSettings& schedule, const LocalMinute& now) {
  if (!schedule.isEnabled || !schedule.scheduledDays.contains(now.weekday)) return false;
  const auto start = minuteOfDay(schedule.startHour, schedule.startMinute);
  const auto end = minuteOfDay(schedule.endHour, schedule.endMinute);
  if (!start || !end) return false;
  // A start after the end never matches: 22:00 to 02:00 needs 1320 ≤ current ≤ 120, which no
  // minute meets.
  const std::int64_t current = now.hour * 60 + now.minute;
  return *start <= current && current <= *end;
}

}  // namespace

LocalMinute localMinuteOf(core::WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0. tm_wday counts from 0 for Sunday, so the +1 passes
  // 1 for Sunday to the conversion into the schedule's weekday.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     core::scheduleDayFromCalendarWeekday(local.tm_wday + 1)};
}

DeepWorkSessionScheduler::DeepWorkSessionScheduler(const core::ISettingsStore& settings,
                                                   IDeepWorkSessionsManager& sessionManager,
                                                   shell::IAlertManager& alerts, const core::IClock& clock,
                                                   core::ITimerFactory& timers, LocalTime localTime, QObject* parent)
    : QObject(parent),
      settings_(settings),
      sessionManager_(sessionManager),
      alerts_(alerts),
      clock_(clock),
      timers_(timers),
      localTime_(std::move(localTime)) {}

void DeepWorkSessionScheduler::start() {
  // A second call leaves the running ticker alone and does not tick again.
  if (ticker_.isActive()) return;
  // Every tick reads the wall clock afresh: sleep and clock changes need no handling.
  ticker_ = timers_.repeating(kInterval, [this] { tick(); });
  // The immediate tick evaluates the current minute without waiting a second.
  tick();
}

void DeepWorkSessionScheduler::tick() {
  if (evaluating_) return;  // the evaluation before waits for a session's start
  evaluating_ = true;
  // This coroutine is started and not awaited, so tick returns at its first suspension. The
  // QPointer goes null if the scheduler is deleted meanwhile.
  [](QPointer<DeepWorkSessionScheduler> self) -> QCoro::Task<> {
    co_await self->checkSchedules();
    // Cleared only once the whole evaluation, including an awaited session start, has finished.
    if (self) self->evaluating_ = false;
  }(this);
}

QCoro::Task<> DeepWorkSessionScheduler::checkSchedules() {
  const LocalMinute now = localTime_(clock_.wallNow());
  // The comparison covers the date too, so the same hour and minute on another day is evaluated
  // again.
  if (lastCheckedMinute_ == now) co_return;
  // Recorded before the active check, so a minute seen while a session runs is not re-examined
  // when that session ends within the same minute.
  lastCheckedMinute_ = now;
  if (sessionManager_.isSessionActive()) co_return;

  // The store's document: no file is read here, whatever its size.
  for (const auto& candidate : settings_.settings().deepWorkSessions) {
    if (!covers(candidate.scheduleSettings, now)) continue;
    // The session is copied, so the start keeps its own copy across its suspension whatever
    // happens to the settings document.
    const core::DeepWorkSession session = candidate;
    QPointer<DeepWorkSessionScheduler> self(this);
    // Kept in a local reference so the alert can be shown after the await without going through
    // this; self tells whether the scheduler still exists.
    shell::IAlertManager& alerts = alerts_;
    bool failed = false;
    try {
      co_await sessionManager_.start(session);
    } catch (const std::exception& error) {
      qCWarning(lcNorvApp) << "Scheduled session could not start:" << error.what();
      failed = true;
    }
    if (failed && self) {
      alerts.showAlert(tr("An error occurred."), tr("Norv was unable to start your work session"),
                       shell::AlertStyle::critical);
    }
    // Only the first covering session is tried, whether it started or failed. A failed one is
    // tried again only at a later minute.
    co_return;
  }
}

}  // namespace norv::sessions
