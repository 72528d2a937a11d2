#pragma once

#include "screens/allowances/AllowanceInput.h"

#include <QObject>
#include <QString>

namespace norv::core {
class AppState;
}

namespace norv::screens {

// The form behind the add-website sheet: what the user typed, the one error
// line, and the checks run when "Add" is pressed.
class AddWebsiteAllowanceViewModel : public QObject {
  Q_OBJECT
 public:
  explicit AddWebsiteAllowanceViewModel(core::AppState& appState, QObject* parent = nullptr);

  const QString& newWebsiteURL() const { return newWebsiteURL_; }
  const QString& allowanceValue() const { return allowanceValue_; }
  TimeUnit allowanceUnit() const { return allowanceUnit_; }
  bool showValidationError() const { return showValidationError_; }
  const QString& validationErrorMessage() const { return validationErrorMessage_; }
  // "Add" is offered once the domain holds a non-blank character.
  bool canAdd() const;

  // Editing the domain or the unit keeps the error line; editing the amount hides it.
  void setNewWebsiteURL(const QString& text);
  void setAllowanceValue(const QString& text);
  void setAllowanceUnit(TimeUnit unit);

  // Checks the form and appends the allowance; true when it was stored and
  // the sheet may close.
  bool addAllowance();

 signals:
  void changed();

 private:
  void fail(const QString& message);
  core::AppState& appState_;
  QString newWebsiteURL_;
  QString allowanceValue_ = QStringLiteral("1");
  TimeUnit allowanceUnit_ = TimeUnit::hours;
  bool showValidationError_ = false;
  QString validationErrorMessage_;
};

}  // namespace norv::screens
