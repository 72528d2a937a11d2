/*
 * These setters and failure recording match the dialog form's. Each setter emits changed only on a
 * real change. The amount setter alone clears the shown error. fail sets the flag, message and
 * field before one changed signal.
 */
#include "allowances/AllowanceSheetForm.h"

namespace norv::allowances {

void AllowanceSheetForm::setNewWebsiteURL(const QString& text) {
  if (text == newWebsiteURL_) return;
  newWebsiteURL_ = text;
  emit changed();
}

void AllowanceSheetForm::setAllowanceValue(const QString& text) {
  if (text == allowanceValue_) return;
  allowanceValue_ = text;
  showValidationError_ = false;
  emit changed();
}

void AllowanceSheetForm::setAllowanceUnit(TimeUnit unit) {
  if (unit == allowanceUnit_) return;
  allowanceUnit_ = unit;
  emit changed();
}

void AllowanceSheetForm::fail(const QString& message, Field field) {
  showValidationError_ = true;
  validationErrorMessage_ = message;
  errorField_ = field;
  emit changed();
}

}  // namespace norv::allowances
