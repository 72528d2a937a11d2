#pragma once

#include "screens/allowances/AllowanceSheetForm.h"

namespace norv::core {
class AppState;
}

namespace norv::screens {

// The form behind the add-website sheet: what the user typed, the one error
// line, and the checks run when "Add" is pressed.
class AddWebsiteAllowanceViewModel : public AllowanceSheetForm {
  Q_OBJECT
 public:
  explicit AddWebsiteAllowanceViewModel(core::AppState& appState, QObject* parent = nullptr);

  // "Add" is offered once the domain holds a non-blank character.
  bool canAdd() const;

  // Checks the form and appends the allowance; true when it was stored and
  // the sheet may close.
  bool addAllowance();

 private:
  core::AppState& appState_;
};

}  // namespace norv::screens
