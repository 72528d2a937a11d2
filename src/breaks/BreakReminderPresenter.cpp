#include "breaks/BreakReminderPresenter.h"

#include "breaks/views/BreakReminderView.h"

namespace norv::breaks {

void BreakReminderPresenter::showBreakReminder() {
  auto* model = breaks::showBreakReminder(services_);
  if (model)
    connect(model, &BreakReminderViewModel::startBreakRequested, this, &IBreakReminderPresenter::startBreakRequested);
}

}  // namespace norv::breaks
