/*
 * Each setter changes one field and emits changed only when the value differs. Only the amount
 * setter hides a shown error. fail sets the flag, message and field together before one changed
 * signal.
 */
#include "allowances/AllowanceDialogForm.h"

namespace norv::allowances {

void AllowanceDialogForm::setNewWebsiteURL(const QString& text) {
  if (text == newWebsiteURL_) return;
  newWebsiteURL_ = text;
  emit changed();
}

void AllowanceDialogForm::setAllowanceValue(const QString& text) {
  if (text == allowanceValue_) return;
  allowanceValue_ = text;
  showValidationError_ = false;
  emit changed();
}

void AllowanceDialogForm::setAllowanceUnit(TimeUnit unit) {
  if (unit == allowanceUnit_) return;
  allowanceUnit_ = unit;
  emit changed();
}

void AllowanceDialogForm::fail(const QString& message, Field field) {
  showValidationError_ = true;
  validationErrorMessage_ = message;
  errorField_ = field;
  emit changed();
}

}  // namespace norv::allowances
