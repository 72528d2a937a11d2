#include "breaks/reminder/BreakReminderPresenter.h"

#include "breaks/reminder/BreakReminderView.h"

namespace norv::breaks {

void BreakReminderPresenter::showBreakReminder(std::int64_t intervalBetweenBreaksInSeconds) {
  // Passes the stored services and the interval on to the free showBreakReminder function.
  breaks::showBreakReminder(services_, intervalBetweenBreaksInSeconds);
}

}  // namespace norv::breaks
