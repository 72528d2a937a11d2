#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace norv::core {

using Date = std::chrono::system_clock::time_point;

// Internet date-time in UTC with whole seconds and "Z", e.g. 2025-03-14T09:30:00Z.
std::string iso8601String(Date date);

// Reads an internet date-time ("YYYY-MM-DDTHH:MM:SS" with "Z" or a "+HH:MM"
// offset), with or without fractional seconds. A date without a time is rejected,
// and so is one the clock cannot hold (before 1677 or after April 2262).
std::optional<Date> fromISO8601String(std::string_view text);

}  // namespace norv::core
