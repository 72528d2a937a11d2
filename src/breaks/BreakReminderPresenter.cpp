/*
 * Opens the reminder card and passes on its three choices as this presenter's own signals; when no
 * model comes back, no card shows and nothing is connected.
 */
#include "breaks/BreakReminderPresenter.h"

#include "breaks/views/BreakReminderView.h"

namespace norv::breaks {

void BreakReminderPresenter::showBreakReminder() {
  auto* model = breaks::showBreakReminder(services_);
  if (!model) return;
  connect(model, &BreakReminderViewModel::startBreakRequested, this, &IBreakReminderPresenter::startBreakRequested);
  connect(model, &BreakReminderViewModel::breakDelayed, this, &IBreakReminderPresenter::breakDelayed);
  connect(model, &BreakReminderViewModel::breakSkipped, this, &IBreakReminderPresenter::breakSkipped);
}

}  // namespace norv::breaks
