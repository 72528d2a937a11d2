#pragma once

#include "core/domain/BlockingSettings.h"
#include "core/domain/FeatureSettings.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace norv::core {

// A session's weekly schedule. Days: 1 = Monday ... 7 = Sunday.
struct ScheduleSettings {
  bool isEnabled = false;
  std::set<std::int64_t> scheduledDays;
  std::int64_t startHour = 14;
  std::int64_t startMinute = 0;
  std::int64_t endHour = 18;
  std::int64_t endMinute = 0;

  static const ScheduleSettings& defaults();
  friend bool operator==(const ScheduleSettings&, const ScheduleSettings&) = default;
};

// Converts a calendar weekday (1 = Sunday ... 7 = Saturday) to the schedule's
// numbering (1 = Monday ... 7 = Sunday).
int scheduleDayFromCalendarWeekday(int calendarWeekday);

// A named, user-configured stretch of focused work. Matched by `id`.
class DeepWorkSession {
 public:
  DeepWorkSession(Uuid id, std::string name, std::int64_t durationInSeconds, bool isRepeating,
                  WebsiteBlockerSettings websiteBlockerSettings, bool showCountdownPanel, bool blockSystemMonitor,
                  BreakSettings breakSettings, PostureMonitoringSettings postureMonitoringSettings,
                  BlockedApplicationsSettings blockedApplicationsSettings, ScheduleSettings scheduleSettings,
                  bool shutdownComputerWhenFinished);

  // A new session for the form, with a fresh id.
  static DeepWorkSession makeDefault();

  const Uuid& id() const { return id_; }
  std::string name;
  std::int64_t durationInSeconds = 3600;
  bool isRepeating = false;
  WebsiteBlockerSettings websiteBlockerSettings;
  bool showCountdownPanel = true;
  bool blockSystemMonitor = false;
  BreakSettings breakSettings;
  PostureMonitoringSettings postureMonitoringSettings;
  BlockedApplicationsSettings blockedApplicationsSettings;
  ScheduleSettings scheduleSettings;
  bool shutdownComputerWhenFinished = false;

  // "25min", "1h", "1h 30min".
  std::string formattedDuration() const;
  bool hasWebsiteBlocking() const { return websiteBlockerSettings.isEnabled; }
  bool hasBreaks() const { return breakSettings.isEnabled; }
  bool hasPostureMonitoring() const { return postureMonitoringSettings.isEnabled; }
  bool hasAppBlocking() const { return blockedApplicationsSettings.isEnabled; }
  // How long a start runs, in seconds: the whole schedule window when the
  // schedule is on (whatever the moment of the start), else `durationInSeconds`;
  // at most kMaxRunLengthInSeconds; none when the window does not fit in 64 bits.
  std::optional<std::int64_t> runLengthInSeconds() const;
  // A day: the form offers hours, a window never runs past midnight, and an
  // end reckoned from any length read from the file stays a real date.
  static constexpr std::int64_t kMaxRunLengthInSeconds = std::int64_t{24} * 3600;

 private:
  Uuid id_;
};

std::string formattedDuration(std::int64_t durationInSeconds);

// The session running now, as the session screens show it. Fixed at creation;
// a new one replaces it whenever the running session changes.
struct RunningSession {
  const Uuid id;
  const std::optional<Date> expiresAt;
  const std::int64_t totalDurationInSeconds;
};

class DeepWorkSessionError : public std::runtime_error {
 public:
  enum class Code { sessionAlreadyActive, noActiveSession, invalidDuration, invalidName };
  explicit DeepWorkSessionError(Code code);
  Code code() const { return code_; }
  static const char* messageOf(Code code);
  friend bool operator==(const DeepWorkSessionError& a, const DeepWorkSessionError& b) { return a.code_ == b.code_; }

 private:
  Code code_;
};

}  // namespace norv::core
