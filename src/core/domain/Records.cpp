/*
 * Out-of-line definitions for the domain records: shared default instances, the session
 * constructor and its default session, duration formatting, run-length arithmetic and the texts of
 * session errors. Each defaults() builds its value once, on the first call, and hands out a
 * reference to it. Settings::defaults composes the per-feature defaults into one document, and
 * makeDefault draws on the same per-feature defaults.
 */
#include "core/domain/Settings.h"

#include <algorithm>

namespace norv::core {

// A function-local static is initialised once, even if the first calls happen at the same time,
// and is shared by reference afterwards, so callers copy it before changing it.
const BreakSettings& BreakSettings::defaults() {
  static const BreakSettings value{};
  return value;
}

const PostureMonitoringSettings& PostureMonitoringSettings::defaults() {
  static const PostureMonitoringSettings value{};
  return value;
}

const CurfewSettings& CurfewSettings::defaults() {
  static const CurfewSettings value{};
  return value;
}

const WebsiteAllowanceSettings& WebsiteAllowanceSettings::defaults() {
  static const WebsiteAllowanceSettings value{};
  return value;
}

const ScheduleSettings& ScheduleSettings::defaults() {
  static const ScheduleSettings value{};
  return value;
}

const Settings& Settings::defaults() {
  // Only the listed members are taken from their own defaults(). Camera, time tracking, the
  // session list and the two flags keep the values Settings gives them on construction.
  static const Settings value = [] {
    Settings settings;
    settings.breakSettings = BreakSettings::defaults();
    settings.websiteBlockerSettings = WebsiteBlockerSettings::defaults();
    settings.postureMonitoringSettings = PostureMonitoringSettings::defaults();
    settings.blockedApplicationsSettings = BlockedApplicationsSettings::defaults();
    settings.curfewSettings = CurfewSettings::defaults();
    settings.websiteAllowanceSettings = WebsiteAllowanceSettings::defaults();
    return settings;
  }();
  return value;
}

// Shifts weekdays down by one and wraps 1 to the end: 1 gives 7, 2 gives 1, and 7 gives 6.
int scheduleDayFromCalendarWeekday(int calendarWeekday) { return calendarWeekday == 1 ? 7 : calendarWeekday - 1; }

// The id is set only here, so code that needs a session under another id builds a new one through
// this constructor.
DeepWorkSession::DeepWorkSession(Uuid id, std::string sessionName, std::int64_t duration, bool repeats,
                                 WebsiteBlockerSettings websites, bool countdownPanel, bool blocksSystemMonitor,
                                 BreakSettings breaks, PostureMonitoringSettings posture,
                                 BlockedApplicationsSettings applications, ScheduleSettings schedule,
                                 bool shutdownWhenFinished)
    : name(std::move(sessionName)),
      durationInSeconds(duration),
      isRepeating(repeats),
      websiteBlockerSettings(std::move(websites)),
      showCountdownPanel(countdownPanel),
      blockSystemMonitor(blocksSystemMonitor),
      breakSettings(std::move(breaks)),
      postureMonitoringSettings(posture),
      blockedApplicationsSettings(std::move(applications)),
      scheduleSettings(std::move(schedule)),
      shutdownComputerWhenFinished(shutdownWhenFinished),
      id_(id) {}

DeepWorkSession DeepWorkSession::makeDefault() {
  // A fresh random id, an empty name, a duration of 3600 seconds and the countdown panel shown;
  // the per-feature parts come from their shared defaults.
  return DeepWorkSession(Uuid::random(), "", 3600, false, WebsiteBlockerSettings::defaults(), true, false,
                         BreakSettings::defaults(), PostureMonitoringSettings::defaults(),
                         BlockedApplicationsSettings::defaults(), ScheduleSettings::defaults(), false);
}

// Minutes are the remainder within the hour. 3725 gives 1 hour and 2 minutes, so "1h 2min". 3630
// is less than 60 seconds past the hour and gives "1h". 45 gives "0min".
std::string formattedDuration(std::int64_t s) {
  const std::int64_t minutes = (s % 3600) / 60;
  if (s < 3600) return std::to_string(minutes) + "min";
  const std::int64_t hours = s / 3600;
  if (s % 3600 < 60) return std::to_string(hours) + "h";
  return std::to_string(hours) + "h " + std::to_string(minutes) + "min";
}

std::optional<std::int64_t> DeepWorkSession::runLengthInSeconds() const {
  const auto& schedule = scheduleSettings;
  // Without a schedule, the run is the session's set duration, capped at kMaxRunLengthInSeconds.
  if (!schedule.isEnabled) return std::min(durationInSeconds, kMaxRunLengthInSeconds);
  std::int64_t start = 0, end = 0, minutes = 0, seconds = 0;
  // With a schedule, the run is the span from start to end in seconds. For 9:30 to 17:00, start is
  // 570 minutes and end is 1020, giving 450 minutes, then 27000 seconds, then the same cap. An
  // overflow of int64 at any step returns nullopt instead of a wrapped value.
  if (__builtin_mul_overflow(schedule.startHour, 60, &start) ||
      __builtin_add_overflow(start, schedule.startMinute, &start) ||
      __builtin_mul_overflow(schedule.endHour, 60, &end) || __builtin_add_overflow(end, schedule.endMinute, &end) ||
      __builtin_sub_overflow(end, start, &minutes) || __builtin_mul_overflow(minutes, 60, &seconds)) {
    return std::nullopt;
  }
  return std::min(seconds, kMaxRunLengthInSeconds);
}

std::string DeepWorkSession::formattedDuration() const { return core::formattedDuration(durationInSeconds); }

DeepWorkSessionError::DeepWorkSessionError(Code code) : std::runtime_error(messageOf(code)), code_(code) {}

// Each Code has its own text; a value outside the four cases falls through to an empty string.
const char* DeepWorkSessionError::messageOf(Code code) {
  switch (code) {
    case Code::sessionAlreadyActive:
      return "A deep work session is already active";
    case Code::noActiveSession:
      return "No active deep work session";
    case Code::invalidDuration:
      return "Session duration must be greater than 0";
    case Code::invalidName:
      return "Session name cannot be empty";
  }
  return "";
}

}  // namespace norv::core
