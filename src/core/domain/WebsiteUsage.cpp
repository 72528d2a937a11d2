/*
 * Decides day changes for allowance resets by turning each date into the midnight that starts its
 * local calendar day, so two times on the same local day compare equal.
 */
#include "core/domain/WebsiteUsage.h"

#include <ctime>

namespace norv::core {
namespace {

std::time_t localMidnight(Date date) {
  const std::time_t t = std::chrono::system_clock::to_time_t(date);
  ::tzset();  // the zone in force now, not the one at start-up
  std::tm local{};
  ::localtime_r(&t, &local);
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // With -1, mktime works out whether daylight saving applies at that midnight.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace

bool isLaterLocalDay(Date now, Date lastReset) { return localMidnight(now) > localMidnight(lastReset); }

Date startOfLocalDay(Date date) { return std::chrono::system_clock::from_time_t(localMidnight(date)); }

bool WebsiteAllowance::needsReset(Date now) const { return isLaterLocalDay(now, lastResetDate); }
bool WebsiteAllowancesList::needsReset(Date now) const { return isLaterLocalDay(now, lastResetDate); }

}  // namespace norv::core
