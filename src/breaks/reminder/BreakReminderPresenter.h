#pragma once

#include "breaks/reminder/BreakReminderViewModel.h"
#include "breaks/reminder/IBreakReminderPresenter.h"

namespace norv::breaks {

// Opens the reminder card (BreakReminderView) over the app's timer and windows.
class BreakReminderPresenter final : public IBreakReminderPresenter {
 public:
  explicit BreakReminderPresenter(BreakReminderViewModel::Services services) : services_(services) {}
  void showBreakReminder(std::int64_t intervalBetweenBreaksInSeconds) override;

 private:
  BreakReminderViewModel::Services services_;
};

}  // namespace norv::breaks
