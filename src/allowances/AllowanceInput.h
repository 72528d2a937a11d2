#pragma once

#include <QString>

#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>

namespace norv::allowances {

// The unit of an allowance amount, as the sheets' pickers list it.
enum class TimeUnit { minutes, hours };

inline constexpr TimeUnit kAllTimeUnits[] = {TimeUnit::minutes, TimeUnit::hours};
QString timeUnitTitle(TimeUnit unit);  // "Minutes", "Hours"
std::int64_t secondsPerUnit(TimeUnit unit);

// The one example domain of the field placeholders and the invalid-domain message.
inline constexpr const char* kExampleDomain = "youtube.com";
QString domainPlaceholder();     // "e.g., youtube.com"
QString invalidDomainMessage();  // "Please enter a valid domain (e.g., youtube.com)."

// What the user typed, trimmed of Unicode whitespace and lower-cased.
QString normalisedDomain(const QString& typed);

// A web address or domain the browsers may be pointed at: the shared domain
// rule, and besides it only "http" or "https" as a scheme, no user name and
// no whitespace or control characters anywhere.
bool isValidWebDomain(std::string_view text);
bool isValidWebDomain(const QString& text);

// The amount text checked and turned into seconds, or the message to show.
std::variant<std::int64_t, QString> allowanceSeconds(const QString& amountText, TimeUnit unit);

// The amount and unit a stored allowance is shown with: whole hours when it
// is a multiple of an hour (zero included), else whole minutes.
std::pair<QString, TimeUnit> amountForSeconds(std::int64_t seconds);

}  // namespace norv::allowances
