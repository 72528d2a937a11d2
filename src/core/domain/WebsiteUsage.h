#pragma once

#include "core/utils/Iso8601.h"

#include <cstdint>
#include <string>
#include <vector>

namespace norv::core {

// Today's use of one website's daily allowance.
struct WebsiteAllowance {
  std::string url;
  std::int64_t allowanceInSeconds = 0;
  std::int64_t usageTodayInSeconds = 0;
  Date lastResetDate{};

  bool isExceeded() const { return usageTodayInSeconds >= allowanceInSeconds; }
  // Whether `now` lies on a later local calendar day than `lastResetDate`.
  bool needsReset(Date now) const;
};

// Today's use of the allowance shared by a named list of websites.
class WebsiteAllowancesList {
 public:
  WebsiteAllowancesList(std::string name, std::int64_t allowanceInSeconds, std::vector<std::string> addresses,
                        std::int64_t usedToday, Date resetDate)
      : urls(std::move(addresses)),
        usageTodayInSeconds(usedToday),
        lastResetDate(resetDate),
        name_(std::move(name)),
        allowanceInSeconds_(allowanceInSeconds) {}

  const std::string& name() const { return name_; }
  std::int64_t allowanceInSeconds() const { return allowanceInSeconds_; }

  std::vector<std::string> urls;
  std::int64_t usageTodayInSeconds = 0;
  Date lastResetDate{};

  bool isExceeded() const { return usageTodayInSeconds >= allowanceInSeconds_; }
  bool needsReset(Date now) const;

 private:
  std::string name_;
  std::int64_t allowanceInSeconds_ = 0;
};

// Whether the local calendar day of `now` starts later than that of `lastReset`.
bool isLaterLocalDay(Date now, Date lastReset);
// Local midnight of the day of `date`, in the time zone in force now.
Date startOfLocalDay(Date date);

}  // namespace norv::core
