#pragma once

#include "allowances/AllowanceDialogForm.h"

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::allowances {

// The form behind the add-website dialog: what the user typed, the one error
// line, and the checks run when "Add" is pressed.
class AddWebsiteAllowanceViewModel : public AllowanceDialogForm {
  Q_OBJECT
 public:
  AddWebsiteAllowanceViewModel(core::AppState& appState, shell::IAlertManager& alerts, QObject* parent = nullptr);

  // "Add" is offered once the domain holds a non-blank character.
  bool canAdd() const;

  // Checks the form and appends the allowance; true when it was stored and
  // the dialog may close.
  bool addAllowance();

 private:
  core::AppState& appState_;
  shell::IAlertManager& alerts_;
};

}  // namespace norv::allowances
