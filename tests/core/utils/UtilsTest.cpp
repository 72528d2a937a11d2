/*
 * Tests small utilities: writing and reading ISO 8601 text for Date, membership and emptiness
 * helpers, UUID parsing and formatting, and escaping text for log lines.
 */
#include "core/logging/LogText.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Strings.h"
#include "core/utils/Uuid.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace norv::core;
using namespace std::chrono;

TEST(Iso8601, WritesWholeSecondsInUtc) {
  const Date date = sys_days{2025y / 3 / 14} + 9h + 30min + 250ms;
  // Fractions are dropped, not rounded: 250 ms past the second still writes :00.
  EXPECT_EQ(iso8601String(date), "2025-03-14T09:30:00Z");
  EXPECT_EQ(iso8601String(Date{}), "1970-01-01T00:00:00Z");
}

// An offset is taken away to get UTC: 11:30+02:00 and 04:00-05:30 both give 09:30Z. Text missing
// seconds or a zone, using a space, with an empty fraction, an impossible day, hour 24, an offset
// without a colon, or trailing text reads as nullopt.
TEST(Iso8601, ReadsWithAndWithoutFraction) {
  const Date base = sys_days{2025y / 3 / 14} + 9h + 30min;
  struct Case {
    const char* text;
    std::optional<Date> expected;
  } cases[] = {
      {"2025-03-14T09:30:00Z", base},
      {"2025-03-14T09:30:00.250Z", base + 250ms},
      {"2025-03-14T09:30:00.5Z", base + 500ms},
      {"2025-03-14T11:30:00+02:00", base},
      {"2025-03-14T04:00:00-05:30", base},
      {"2025-03-14", std::nullopt},
      {"2025-03-14T09:30Z", std::nullopt},
      {"2025-03-14T09:30:00", std::nullopt},
      {"2025-03-14 09:30:00Z", std::nullopt},
      {"2025-03-14T09:30:00.Z", std::nullopt},
      {"2025-02-30T09:30:00Z", std::nullopt},
      {"2025-03-14T24:00:00Z", std::nullopt},
      {"2025-03-14T09:30:00+0200", std::nullopt},
      {"2025-03-14T09:30:00Zjunk", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fromISO8601String(c.text), c.expected) << c.text;

  // Only whole seconds survive writing, so the round trip starts from a time floored to seconds.
  const Date now = floor<seconds>(system_clock::now());
  EXPECT_EQ(fromISO8601String(iso8601String(now)), now);
}

TEST(Iso8601, RefusesDatesTheClockCannotHold) {
  // The clock ends at 2262-04-11T23:47:16.854775807Z and begins at
  // 1677-09-21T00:12:43.145224192Z; a text beyond either end must not wrap
  // around into some other date.
  const Date lastWholeSecond = sys_days{2262y / 4 / 11} + 23h + 47min + 16s;
  const Date firstWholeSecond = sys_days{1677y / 9 / 21} + 0h + 12min + 44s;
  struct Case {
    const char* text;
    std::optional<Date> expected;
  } cases[] = {
      {"2262-04-11T23:47:16Z", lastWholeSecond},
      {"2262-04-11T23:47:16.854775807Z", system_clock::time_point::max()},
      {"2262-04-11T23:47:16.854775808Z", std::nullopt},
      {"2262-04-11T23:47:17Z", std::nullopt},
      {"2262-04-12T01:47:16+02:00", lastWholeSecond},
      {"2300-01-01T00:00:00Z", std::nullopt},
      {"9999-12-31T23:59:59Z", std::nullopt},
      {"1677-09-21T00:12:44Z", firstWholeSecond},
      {"1677-09-21T00:12:43Z", std::nullopt},
      {"0001-01-01T00:00:00Z", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fromISO8601String(c.text), c.expected) << c.text;
}

TEST(Strings, MembershipAndEmptiness) {
  // isAny and isNone test membership in a brace list; isNotEmpty works on both strings and
  // vectors.
  EXPECT_TRUE(isAny(3, {1, 2, 3}));
  EXPECT_TRUE(isNone(4, {1, 2, 3}));
  EXPECT_TRUE(isNotEmpty(std::string("a")));
  EXPECT_FALSE(isNotEmpty(std::vector<int>{}));
}

TEST(Uuid, ParsesEitherCaseAndWritesUpperCase) {
  const auto lower = Uuid::fromString("0f8fad5b-d9cb-469f-a165-70867728950e");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(Uuid::fromString("0F8FAD5B-D9CB-469F-A165-70867728950E"), lower);
  // Refused: one digit short, a hyphen moved, a non-hex digit, braces, and a trailing space.
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd9cb-469f-a165-70867728950e0",
                          "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                          "0f8fad5b-d9cb-469f-a165-70867728950e "})
    EXPECT_FALSE(Uuid::fromString(bad)) << bad;
  const auto random = Uuid::random();
  EXPECT_NE(random, Uuid::random());
  // Index 14 holds the version digit, 4 for random UUIDs.
  EXPECT_EQ(random.toString()[14], '4');
  EXPECT_EQ(Uuid::fromString(random.toString()), random);
}

// A peer's text (a browser's name) once wrote a forged line into the app's log.
TEST(EscapedForLog, NoPeerTextCanBreakALogLine) {
  // Newline, carriage return and tab become backslash escapes, other control bytes become \xNN,
  // and a backslash is doubled so the escapes cannot be forged; letters beyond ASCII are kept.
  const struct {
    std::string text;
    std::string logged;
  } cases[] = {
      {"Chromium", "Chromium"},         {"Chromium\nNorv: Browser connected", "Chromium\\nNorv: Browser connected"},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},    {std::string("nul\0esc\x1b del\x7f", 13), "nul\\x00esc\\x1b del\\x7f"},
      {"back\\slash", "back\\\\slash"}, {"Fírefox ✓", "Fírefox ✓"},  // not control characters: kept
  };
  for (const auto& c : cases) EXPECT_EQ(escapedForLog(c.text), c.logged) << c.logged;
}
