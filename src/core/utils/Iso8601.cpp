/*
 * Formats and parses internet date-times for the Date type. Formatting floors the time to whole
 * seconds and splits it into a UTC calendar date and a time of day. Parsing walks the text with
 * one position index shared by digits and expect, and any mismatch fails the whole parse. It then
 * checks calendar ranges, reads an optional fraction and a Z or offset, and requires the text to
 * end there.
 */
#include "core/utils/Iso8601.h"

#include <cstdio>

namespace norv::core {
namespace {

using namespace std::chrono;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `count` digits at `pos`; advances `pos`.
std::optional<int> digits(std::string_view text, size_t& pos, size_t count) {
  // Fails without moving pos when fewer than count characters remain or one of them is not a
  // digit. For example, "2025-" at 0 with a count of 4 gives 2025 and leaves pos at 4.
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!isDigit(text[pos + i])) return std::nullopt;
    value = value * 10 + (text[pos + i] - '0');
  }
  pos += count;
  return value;
}

bool expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string iso8601String(Date date) {
  // Flooring keeps times before 1970 on the right day: one second before the epoch gives
  // 1969-12-31T23:59:59Z.
  const auto seconds = floor<std::chrono::seconds>(date);
  const auto day = floor<days>(seconds);
  const year_month_day ymd{day};
  const hh_mm_ss time{seconds - day};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return buffer;
}

std::optional<Date> fromISO8601String(std::string_view text) {
  size_t pos = 0;
  const auto y = digits(text, pos, 4);
  if (!y || !expect(text, pos, '-')) return std::nullopt;
  const auto mo = digits(text, pos, 2);
  if (!mo || !expect(text, pos, '-')) return std::nullopt;
  const auto d = digits(text, pos, 2);
  if (!d || !expect(text, pos, 'T')) return std::nullopt;
  const auto h = digits(text, pos, 2);
  if (!h || !expect(text, pos, ':')) return std::nullopt;
  const auto mi = digits(text, pos, 2);
  if (!mi || !expect(text, pos, ':')) return std::nullopt;
  const auto s = digits(text, pos, 2);
  if (!s) return std::nullopt;

  const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // ok() rejects impossible days, such as 02-30 or 02-29 in a non-leap year. A leap second of 60
  // fails the seconds check.
  if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

  nanoseconds fraction{0};
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const size_t start = pos;
    // Each digit is weighted by its place: ".25" adds 2*100000000 + 5*10000000 = 250000000 ns.
    // Past the ninth digit scale reaches 0, so later digits are accepted but add nothing.
    long long scale = 100000000;
    while (pos < text.size() && isDigit(text[pos])) {
      fraction += nanoseconds{(text[pos] - '0') * scale};
      scale /= 10;
      ++pos;
    }
    if (pos == start) return std::nullopt;
  }

  minutes offset{0};
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    const auto oh = digits(text, pos, 2);
    if (!oh || !expect(text, pos, ':')) return std::nullopt;
    const auto om = digits(text, pos, 2);
    if (!om || *oh > 23 || *om > 59) return std::nullopt;
    // The offset is subtracted below to reach UTC: 10:00+02:00 gives an offset of 120 minutes,
    // which yields 08:00Z.
    offset = minutes{sign * (*oh * 60 + *om)};
  } else {
    return std::nullopt;
  }
  // Anything after the zone, such as a trailing space, rejects the text.
  if (pos != text.size()) return std::nullopt;

  // Whole seconds first: the clock's finer ticks only reach about 292 years
  // either side of 1970, and a date outside that must not wrap around.
  const auto utc = sys_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s} - offset;
  constexpr auto kEarliest = ceil<seconds>(system_clock::time_point::min());
  constexpr auto kLatest = floor<seconds>(system_clock::time_point::max());
  // Only whole seconds within the clock's range pass. On the last such second, the fraction may
  // add no more ticks than remain before max.
  if (utc < kEarliest || utc > kLatest || (utc == kLatest && fraction > system_clock::time_point::max() - kLatest))
    return std::nullopt;
  // The fraction is converted to the clock's tick, dropping any part finer than one tick.
  return time_point_cast<system_clock::duration>(utc) + duration_cast<system_clock::duration>(fraction);
}

}  // namespace norv::core
