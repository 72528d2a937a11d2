/*
 * Converts allowance usage records to and from JSON, writing keys in a fixed order. Dates travel
 * as seconds since the 2001 reference date and are range-checked against the clock before
 * conversion. Every key read here goes through required, with the record's key path for failures.
 */
#include "core/domain/WebsiteUsageCodec.h"

#include "core/domain/JsonReader.h"

#include <chrono>
#include <cmath>

namespace norv::core {

using json_detail::ObjectReader;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// 2001-01-01T00:00:00Z in Unix time.
constexpr double kReferenceDateUnixSeconds = 978307200.0;
// The clock holds about 292 years either side of 1970; converting a date
// beyond that to its ticks would overflow.
constexpr double kClockLimitUnixSeconds =
    static_cast<double>(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count());

Date readDate(const json& value, const json_detail::KeyPath& path) {
  const double seconds = json_detail::readNumber(value, path);
  // The sum is the Unix time the value stands for; past the clock's span, converting it to ticks
  // would overflow. NaN compares false and would slip past the range test, so finiteness is
  // checked first.
  if (!std::isfinite(seconds) || std::fabs(seconds + kReferenceDateUnixSeconds) > kClockLimitUnixSeconds)
    throw DecodeError(path, "date out of range");
  return dateFromSecondsSinceReferenceDate(seconds);
}

}  // namespace

double secondsSinceReferenceDate(Date date) {
  using namespace std::chrono;
  // Example: a date at Unix time 978307260 gives 60.0, and dates before 2001 give negative values.
  return duration<double>(date.time_since_epoch()).count() - kReferenceDateUnixSeconds;
}

Date dateFromSecondsSinceReferenceDate(double seconds) {
  using namespace std::chrono;
  // duration_cast truncates to the clock's tick, so any fraction finer than a tick is dropped.
  return Date(duration_cast<system_clock::duration>(duration<double>(seconds + kReferenceDateUnixSeconds)));
}

ordered_json websiteAllowanceToJson(const WebsiteAllowance& r) {
  ordered_json o = ordered_json::object();
  o["url"] = r.url;
  o["allowanceInSeconds"] = r.allowanceInSeconds;
  o["usageTodayInSeconds"] = r.usageTodayInSeconds;
  // Written as a double with fraction, the form readDate accepts back.
  o["lastResetDate"] = secondsSinceReferenceDate(r.lastResetDate);
  return o;
}

WebsiteAllowance websiteAllowanceFromJson(const json& object, const std::string& keyPath) {
  const json_detail::KeyPath path(keyPath);
  ObjectReader r(object, path);
  WebsiteAllowance record;
  record.url = r.required("url", json_detail::readString);
  record.allowanceInSeconds = r.required("allowanceInSeconds", json_detail::readInteger);
  record.usageTodayInSeconds = r.required("usageTodayInSeconds", json_detail::readInteger);
  record.lastResetDate = r.required("lastResetDate", readDate);
  return record;
}

ordered_json websiteAllowancesListToJson(const WebsiteAllowancesList& r) {
  ordered_json o = ordered_json::object();
  o["name"] = r.name();
  o["allowanceInSeconds"] = r.allowanceInSeconds();
  o["urls"] = r.urls;
  o["usageTodayInSeconds"] = r.usageTodayInSeconds;
  o["lastResetDate"] = secondsSinceReferenceDate(r.lastResetDate);
  return o;
}

// Read into locals first, because the name and allowance of a WebsiteAllowancesList are set only
// through its constructor.
WebsiteAllowancesList websiteAllowancesListFromJson(const json& object, const std::string& keyPath) {
  const json_detail::KeyPath path(keyPath);
  ObjectReader r(object, path);
  auto name = r.required("name", json_detail::readString);
  const auto allowance = r.required("allowanceInSeconds", json_detail::readInteger);
  auto urls = r.required("urls", json_detail::arrayOf(json_detail::readString));
  const auto usage = r.required("usageTodayInSeconds", json_detail::readInteger);
  const auto lastReset = r.required("lastResetDate", readDate);
  return {std::move(name), allowance, std::move(urls), usage, lastReset};
}

}  // namespace norv::core
