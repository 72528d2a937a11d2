#include "allowances/AllowanceInput.h"

#include <gtest/gtest.h>

namespace norv::allowances {
namespace {

TEST(AllowanceInput, WebDomainsKeepTheSharedRuleButOnlyWebSchemesAndNoUserOrBlanks) {
  const std::pair<QString, bool> cases[] = {
      // The shared rule's own examples still hold.
      {"example.com", true},
      {"sub.example.co.uk", true},
      {"localhost", false},
      {"-example.com", false},
      {"my_site.com", false},
      {"example.com:8080/path/to", true},
      {"https://www.example.com/watch?v=1", true},
      {"http://example.com", true},
      {"HTTPS://example.com", true},
      {"1.2.3.4", true},
      {"example.com:port", false},
      // Schemes a browser must never be pointed at from here.
      {"javascript://example.com/%0Aalert(1)", false},
      {"file://example.com/etc/passwd", false},
      {"ftp://files.example.org", false},
      {"data://example.com", false},
      // User information hides the real host from a reader.
      {"https://user@example.com/x", false},
      {"user:pw@example.com", false},
      {"example.com/@someone", true},
      // Whitespace and control characters anywhere, Unicode ones included.
      {"exa mple.com", false},
      {"example.com\t", false},
      {QStringLiteral("example.com\u00A0"), false},
      {QStringLiteral("exa\u2003mple.com"), false},
      {QStringLiteral("example.com\u2028"), false},
      {QStringLiteral("example.com\u200B"), false},
      {QStringLiteral("exam\u0085ple.com"), false},
      {QStringLiteral("example.com/\u0007"), false},
      // An international name is read as its xn-- form, as the block list reads it.
      {QStringLiteral("\u00E9xample.com"), true},
      {"", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(isValidWebDomain(text), valid) << text.toStdString();
}

TEST(AllowanceInput, TypedDomainsAreTrimmedOfUnicodeWhitespaceAndLowerCased) {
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
