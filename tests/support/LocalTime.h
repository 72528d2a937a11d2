#pragma once

// Local wall-clock times for tests that depend on the calendar: one fixed time zone
// with daylight saving (central European rules, given in POSIX form so no zone
// database is needed), set for the whole test process.

#include <cstdlib>
#include <ctime>

#include "core/time/Clock.h"

namespace norv::test {

inline constexpr const char* kTestTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

inline void useTestTimeZone() {
  ::setenv("TZ", kTestTimeZone, 1);
  ::tzset();
}

// The instant the local clock shows this date and time (the first, when it shows it twice).
inline core::WallTime localTime(int year, int month, int day, int hour, int minute, int second = 0) {
  useTestTimeZone();
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace norv::test
