#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norv::core {

// Choice list for the length of a break; raw value in minutes. Never stored:
// the settings keep plain second counts.
enum class BreakDuration {
  oneMinute,
  threeMinutes,
  fiveMinutes,
  tenMinutes,
  fifteenMinutes,
  twentyMinutes,
  thirtyMinutes,
  oneHour
};
inline constexpr std::array kAllBreakDurations{BreakDuration::oneMinute,      BreakDuration::threeMinutes,
                                               BreakDuration::fiveMinutes,    BreakDuration::tenMinutes,
                                               BreakDuration::fifteenMinutes, BreakDuration::twentyMinutes,
                                               BreakDuration::thirtyMinutes,  BreakDuration::oneHour};

// Choice list for the time between breaks; raw value in hours.
enum class IntervalBetweenBreaks { hour, twoHours, threeHours, fourHours };
inline constexpr std::array kAllIntervalsBetweenBreaks{IntervalBetweenBreaks::hour, IntervalBetweenBreaks::twoHours,
                                                       IntervalBetweenBreaks::threeHours,
                                                       IntervalBetweenBreaks::fourHours};

// How a break is taken; stored as its raw text.
enum class BreakMode { afk, normal, exercise, eyeReliever };
inline constexpr std::array kAllBreakModes{BreakMode::afk, BreakMode::normal, BreakMode::exercise,
                                           BreakMode::eyeReliever};

// How closely posture is watched; stored as its raw text.
enum class PostureMonitoringMode { simple, medium, strict, reminder };
inline constexpr std::array kAllPostureMonitoringModes{PostureMonitoringMode::simple, PostureMonitoringMode::medium,
                                                       PostureMonitoringMode::strict, PostureMonitoringMode::reminder};

// Raw values (also the `id` of each case).
int rawValue(BreakDuration value);
int rawValue(IntervalBetweenBreaks value);
std::string_view rawValue(BreakMode value);
std::string_view rawValue(PostureMonitoringMode value);

std::optional<BreakDuration> breakDurationFromRawValue(std::int64_t minutes);
std::optional<IntervalBetweenBreaks> intervalBetweenBreaksFromRawValue(std::int64_t hours);
std::optional<BreakMode> breakModeFromRawValue(std::string_view text);
std::optional<PostureMonitoringMode> postureMonitoringModeFromRawValue(std::string_view text);

std::int64_t inSeconds(BreakDuration value);
std::int64_t inSeconds(IntervalBetweenBreaks value);

// Display texts.
std::string title(BreakDuration value);
std::string title(IntervalBetweenBreaks value);
std::string title(BreakMode value);
std::string_view description(BreakMode value);
std::string_view description(PostureMonitoringMode value);

}  // namespace norv::core
