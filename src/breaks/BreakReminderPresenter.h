#pragma once

#include "breaks/BreakReminderViewModel.h"
#include "breaks/IBreakReminderPresenter.h"

namespace norv::breaks {

// Opens the reminder card (BreakReminderView) over the break schedule and the app's windows.
class BreakReminderPresenter final : public IBreakReminderPresenter {
  Q_OBJECT
 public:
  explicit BreakReminderPresenter(BreakReminderViewModel::Services services) : services_(services) {}
  void showBreakReminder() override;

 private:
  BreakReminderViewModel::Services services_;
};

}  // namespace norv::breaks
