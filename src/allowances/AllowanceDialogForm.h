#pragma once

#include "allowances/AllowanceInput.h"

#include <QObject>
#include <QString>

#include <tuple>

namespace norv::allowances {

// What both allowance dialogs share: the website field, the amount and unit,
// and the one error, shown under the field it is about. The amount hides the
// error when edited; the website field and the unit leave it.
class AllowanceDialogForm : public QObject {
  Q_OBJECT
 public:
  enum class Field { name, website, amount };
  using QObject::QObject;

  const QString& newWebsiteURL() const { return newWebsiteURL_; }
  const QString& allowanceValue() const { return allowanceValue_; }
  TimeUnit allowanceUnit() const { return allowanceUnit_; }
  bool showValidationError() const { return showValidationError_; }
  const QString& validationErrorMessage() const { return validationErrorMessage_; }
  // The field the error is about.
  Field errorField() const { return errorField_; }

  void setNewWebsiteURL(const QString& text);
  void setAllowanceValue(const QString& text);
  void setAllowanceUnit(TimeUnit unit);

 signals:
  void changed();

 protected:
  void fail(const QString& message, Field field);
  void hideError() { showValidationError_ = false; }
  void startFrom(std::int64_t seconds) { std::tie(allowanceValue_, allowanceUnit_) = amountForSeconds(seconds); }
  QString newWebsiteURL_;

 private:
  QString allowanceValue_ = QStringLiteral("1");
  TimeUnit allowanceUnit_ = TimeUnit::hours;
  bool showValidationError_ = false;
  QString validationErrorMessage_;
  Field errorField_ = Field::amount;
};

}  // namespace norv::allowances
