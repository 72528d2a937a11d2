#pragma once

#include <cstdint>

namespace norv::core {

// A clock time without a date (the curfew window). Not range-checked.
struct TimeOfDay {
  std::int64_t hour = 0;
  std::int64_t minute = 0;
  std::int64_t second = 0;

  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

}  // namespace norv::core
