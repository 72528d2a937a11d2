#pragma once

#include "allowances/AllowanceDialogForm.h"
#include "allowances/AllowanceInput.h"

#include <QDialog>

#include <map>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace norv::allowances {

class AddAllowanceListViewModel;
class AddWebsiteAllowanceViewModel;

// The add-website dialog; it closes itself after the allowance was stored,
// or on "Cancel" without storing anything.
class AddWebsiteAllowanceView : public QDialog {
  Q_OBJECT
 public:
  explicit AddWebsiteAllowanceView(AddWebsiteAllowanceViewModel& model, QWidget* parent = nullptr);

  QLineEdit* domainField() const { return domain_; }
  QLineEdit* amountField() const { return amount_; }
  QComboBox* unitPicker() const { return unit_; }
  // The error line under `field`; it keeps its room while empty, so nothing moves.
  QLabel* errorLabel(AllowanceDialogForm::Field field) const { return errors_.at(field); }
  QAbstractButton* addButton() const { return add_; }
  QAbstractButton* cancelButton() const { return cancel_; }

 private:
  void refresh();
  AddWebsiteAllowanceViewModel& model_;
  QLineEdit* domain_;
  QLineEdit* amount_;
  QComboBox* unit_;
  std::map<AllowanceDialogForm::Field, QLabel*> errors_;
  QAbstractButton* add_;
  QAbstractButton* cancel_;
};

// The list dialog, in add or edit mode; closes after a successful save.
class AddAllowanceListView : public QDialog {
  Q_OBJECT
 public:
  explicit AddAllowanceListView(AddAllowanceListViewModel& model, QWidget* parent = nullptr);

  QLabel* titleLabel() const { return title_; }
  QLineEdit* nameField() const { return name_; }
  QLineEdit* websiteField() const { return website_; }
  QAbstractButton* addWebsiteButton() const { return addWebsite_; }
  QLabel* emptyHint() const { return emptyHint_; }
  QStringList shownWebsites() const;
  QAbstractButton* removeButton(int index) const;
  QLineEdit* amountField() const { return amount_; }
  QComboBox* unitPicker() const { return unit_; }
  QLabel* errorLabel(AllowanceDialogForm::Field field) const { return errors_.at(field); }
  QAbstractButton* saveButton() const { return save_; }
  QAbstractButton* cancelButton() const { return cancel_; }

 private:
  void refresh();
  void refreshWebsites();
  AddAllowanceListViewModel& model_;
  QLabel* title_;
  QLineEdit* name_;
  QLineEdit* website_;
  QAbstractButton* addWebsite_;
  QLabel* emptyHint_;
  QWidget* websiteRows_;
  QVBoxLayout* websiteStack_;
  QScrollArea* scroll_;
  QLineEdit* amount_;
  QComboBox* unit_;
  std::map<AllowanceDialogForm::Field, QLabel*> errors_;
  QAbstractButton* save_;
  QAbstractButton* cancel_;
};

// Shared by both dialogs: the amount field and the unit picker.
QLineEdit* makeAmountField();
QComboBox* makeUnitPicker();
void refreshUnit(QComboBox* picker, TimeUnit unit);

}  // namespace norv::allowances
