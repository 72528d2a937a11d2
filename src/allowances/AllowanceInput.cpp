/*
 * Turns the amount text and unit of the allowance dialogs into seconds, or into a message to show.
 * Converts stored seconds back for display. Also supplies translated unit titles and domain hints.
 * Parsing accepts one sign and ASCII digits only, and range checks cap any allowance at one day.
 */
#include "allowances/AllowanceInput.h"

#include "core/domain/BlockList.h"

#include <QByteArray>
#include <QCoreApplication>

#include <charconv>
#include <limits>

namespace norv::allowances {

QString timeUnitTitle(TimeUnit unit) {
  return unit == TimeUnit::minutes ? QCoreApplication::translate("norv::allowances::AllowanceInput", "Minutes")
                                   : QCoreApplication::translate("norv::allowances::AllowanceInput", "Hours");
}

std::int64_t secondsPerUnit(TimeUnit unit) { return unit == TimeUnit::minutes ? 60 : 3600; }

QString domainPlaceholder() {
  return QCoreApplication::translate("norv::allowances::AllowanceInput", "e.g., %1")
      .arg(QLatin1String(core::kExampleDomain));
}

QString invalidDomainMessage() {
  return QCoreApplication::translate("norv::allowances::AllowanceInput", "Please enter a valid domain (e.g., %1).")
      .arg(QLatin1String(core::kExampleDomain));
}

// Only whitespace and case are changed; callers check whether the result is a valid domain.
QString normalisedDomain(const QString& typed) { return typed.trimmed().toLower(); }

namespace {

// "+12", "-3", "42": one optional sign, then ASCII digits only.
std::optional<std::int64_t> parseWholeNumber(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // Working on UTF-8 bytes means any non-ASCII digit fails the digit check below.
  std::string_view digits(bytes.constData(), static_cast<size_t>(bytes.size()));
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // A bare sign or empty text is not a number.
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // Parsed with the sign so that the most negative value still fits.
  std::string signedText = (negative ? "-" : "") + std::string(digits);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
  // from_chars reports a range error for a digit string beyond int64, such as twenty nines, so
  // that string counts as invalid instead of wrapping.
  if (error != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
  return value;
}

}  // namespace

std::variant<std::int64_t, QString> allowanceSeconds(const QString& amountText, TimeUnit unit) {
  const auto amount = parseWholeNumber(amountText.trimmed());
  if (!amount) return QCoreApplication::translate("norv::allowances::AllowanceInput", "Please enter a valid number.");
  // Zero and negative amounts such as "-3" parse, then are rejected here with their own message.
  if (*amount < 1)
    return QCoreApplication::translate("norv::allowances::AllowanceInput", "Allowance must be greater than 0.");
  // Both limits equal 24 hours: 1440 × 60 = 24 × 3600 = 86400 seconds. The product below is
  // therefore small.
  const std::int64_t limit = unit == TimeUnit::hours ? 24 : 1440;
  if (*amount > limit)
    return QCoreApplication::translate("norv::allowances::AllowanceInput", "Allowance can't exceed 24 hours.");
  return *amount * secondsPerUnit(unit);
}

std::pair<QString, TimeUnit> amountForSeconds(std::int64_t seconds) {
  // 7200 gives "2" hours and 5400 gives "90" minutes. 90 gives "1" minute, because the division
  // truncates.
  if (seconds % 3600 == 0) return {QString::number(seconds / 3600), TimeUnit::hours};
  return {QString::number(seconds / 60), TimeUnit::minutes};
}

}  // namespace norv::allowances
