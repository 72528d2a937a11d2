#pragma once

#include <cstdint>

namespace norv::breaks {

// The card that comes two minutes before a scheduled break, as the coordinator shows it.
class IBreakReminderPresenter {
 public:
  virtual ~IBreakReminderPresenter() = default;
  // Opens the card for a break interval of this many seconds; nothing when it is
  // already open or there is no screen.
  virtual void showBreakReminder(std::int64_t intervalBetweenBreaksInSeconds) = 0;
};

}  // namespace norv::breaks
