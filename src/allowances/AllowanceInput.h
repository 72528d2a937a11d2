#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <variant>

namespace norv::allowances {

// The unit of an allowance amount, as the dialogs' pickers list it.
enum class TimeUnit { minutes, hours };

inline constexpr TimeUnit kAllTimeUnits[] = {TimeUnit::minutes, TimeUnit::hours};
QString timeUnitTitle(TimeUnit unit);  // "Minutes", "Hours"
std::int64_t secondsPerUnit(TimeUnit unit);

QString domainPlaceholder();     // "e.g., youtube.com"
QString invalidDomainMessage();  // "Please enter a valid domain (e.g., youtube.com)."

// What the user typed, trimmed of Unicode whitespace and lower-cased.
QString normalisedDomain(const QString& typed);

// The amount text checked and turned into seconds, or the message to show.
std::variant<std::int64_t, QString> allowanceSeconds(const QString& amountText, TimeUnit unit);

// The amount and unit a stored allowance is shown with: whole hours when it
// is a multiple of an hour (zero included), else whole minutes.
std::pair<QString, TimeUnit> amountForSeconds(std::int64_t seconds);

}  // namespace norv::allowances
