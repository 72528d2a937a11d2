#include "core/domain/WebsiteUsage.h"

#include "core/utils/Strings.h"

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
  local.tm_isdst = -1;
  return std::mktime(&local);
}

constexpr std::string_view kPrefixes[] = {"www", "m", "mobile"};

}  // namespace

bool isLaterLocalDay(Date now, Date lastReset) { return localMidnight(now) > localMidnight(lastReset); }

Date startOfLocalDay(Date date) { return std::chrono::system_clock::from_time_t(localMidnight(date)); }

bool WebsiteAllowance::needsReset(Date now) const { return isLaterLocalDay(now, lastResetDate); }
bool WebsiteAllowancesList::needsReset(Date now) const { return isLaterLocalDay(now, lastResetDate); }

std::vector<std::string> Website::urlVariants() const {
  std::vector<std::string> variants{url_};
  if (hasSchemeOrPath(url_)) {
    std::string_view rest = url_;
    if (rest.starts_with("http://"))
      rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
      rest.remove_prefix(8);
    for (auto prefix : kPrefixes) {
      const std::string dotted = std::string(prefix) + ".";
      if (rest.starts_with(dotted)) continue;
      variants.push_back("http://" + dotted + std::string(rest));
      variants.push_back("https://" + dotted + std::string(rest));
    }
  } else {
    for (auto prefix : kPrefixes) {
      const std::string dotted = std::string(prefix) + ".";
      if (!url_.starts_with(dotted)) variants.push_back(dotted + url_);
    }
  }
  return variants;
}

}  // namespace norv::core
