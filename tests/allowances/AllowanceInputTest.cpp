/*
 * Tests the three input helpers: normalising a typed domain, parsing an amount and unit into
 * seconds, and splitting stored seconds back into an amount and unit for display.
 */
#include "allowances/AllowanceInput.h"

#include <gtest/gtest.h>

namespace norv::allowances {
namespace {

TEST(AllowanceInput, TypedDomainsAreTrimmedOfUnicodeWhitespaceAndLowerCased) {
  // Trimming covers Unicode whitespace such as the ideographic space, no-break space and paragraph
  // separator. Lower-casing applies to the whole text, including scheme, path and non-ASCII
  // letters.
  const std::pair<QString, QString> cases[] = {
      {"  YouTube.COM \n", "youtube.com"},
      {QStringLiteral("\u3000Example.com\u00A0\u2029"), "example.com"},
      {"HTTPS://News.Example.com/A/Path", "https://news.example.com/a/path"},
      {QStringLiteral("\u00C9COLE.fr"), QStringLiteral("\u00E9cole.fr")},
      {" \t\n ", ""},
  };
  for (const auto& [typed, normal] : cases) EXPECT_EQ(normalisedDomain(typed), normal) << typed.toStdString();
}

TEST(AllowanceInput, AmountsAreWholeNumbersFromOneToADay) {
  const QString notANumber = "Please enter a valid number.";
  const QString notPositive = "Allowance must be greater than 0.";
  const QString tooLong = "Allowance can't exceed 24 hours.";
  struct Case {
    QString text;
    TimeUnit unit;
    std::variant<std::int64_t, QString> expected;
  };
  // Only ASCII digits with at most one leading sign, surrounded by optional Unicode whitespace,
  // are accepted. Zero and any negative value, including -0 and the int64 minimum, are not
  // positive. Text beyond int64 range is not a number. The int64 maximum in hours still gives the
  // too-long message, so multiplying by 3600 is not allowed to wrap into a valid value. Leading
  // zeros are accepted, so "007" minutes is 420 seconds.
  const Case cases[] = {
      {" 5 ", TimeUnit::hours, std::int64_t{18000}},
      {"+5", TimeUnit::minutes, std::int64_t{300}},
      {QStringLiteral("\u00A012\u3000"), TimeUnit::hours, std::int64_t{43200}},
      {"24", TimeUnit::hours, std::int64_t{86400}},
      {"1440", TimeUnit::minutes, std::int64_t{86400}},
      {"1", TimeUnit::minutes, std::int64_t{60}},
      {"007", TimeUnit::minutes, std::int64_t{420}},
      {"25", TimeUnit::hours, tooLong},
      {"1441", TimeUnit::minutes, tooLong},
      {"9223372036854775807", TimeUnit::hours, tooLong},
      {"0", TimeUnit::hours, notPositive},
      {"-3", TimeUnit::minutes, notPositive},
      {"-0", TimeUnit::minutes, notPositive},
      {"-9223372036854775808", TimeUnit::minutes, notPositive},
      {"5.5", TimeUnit::hours, notANumber},
      {"5 min", TimeUnit::minutes, notANumber},
      {"1 2", TimeUnit::minutes, notANumber},
      {"", TimeUnit::hours, notANumber},
      {"   ", TimeUnit::hours, notANumber},
      {"+", TimeUnit::hours, notANumber},
      {"+-5", TimeUnit::hours, notANumber},
      {"9223372036854775808", TimeUnit::hours, notANumber},
      {"1234567890123456789012345", TimeUnit::minutes, notANumber},
      {QStringLiteral("\uFF15"), TimeUnit::hours, notANumber},  // a full-width digit
      {QStringLiteral("\u0665"), TimeUnit::hours, notANumber},  // an Arabic-Indic digit
      {"0x10", TimeUnit::minutes, notANumber},
  };
  for (const auto& c : cases) EXPECT_EQ(allowanceSeconds(c.text, c.unit), c.expected) << c.text.toStdString();
}

TEST(AllowanceInput, StoredSecondsShowAsWholeHoursElseWholeMinutes) {
  // Whole hours are shown in hours. Anything else is floored to whole minutes, so 90 seconds shows
  // as 1 minute and 59 as 0 minutes, while 0 counts as whole hours.
  const std::tuple<std::int64_t, QString, TimeUnit> cases[] = {
      {7200, "2", TimeUnit::hours}, {5400, "90", TimeUnit::minutes}, {90, "1", TimeUnit::minutes},
      {0, "0", TimeUnit::hours},    {59, "0", TimeUnit::minutes},    {86400, "24", TimeUnit::hours},
  };
  for (const auto& [seconds, amount, unit] : cases) {
    EXPECT_EQ(amountForSeconds(seconds).first, amount) << seconds;
    EXPECT_EQ(amountForSeconds(seconds).second, unit) << seconds;
  }
}

}  // namespace
}  // namespace norv::allowances
