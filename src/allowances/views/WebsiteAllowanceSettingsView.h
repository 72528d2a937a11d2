#pragma once

#include "panes/PaneWidgets.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QDialog;
class QVBoxLayout;

namespace norv::panes {
class SwitchRow;
}  // namespace norv::panes

namespace norv::allowances {

class AllowanceListRow;
class AllowanceRow;
class WebsiteAllowanceSettingsViewModel;

// The "Website allowances" pane: the switch, single-website allowances and
// website lists (each a box ending in its add row, which opens its dialog),
// and an information box.
class WebsiteAllowanceSettingsView : public QWidget {
  Q_OBJECT
 public:
  explicit WebsiteAllowanceSettingsView(WebsiteAllowanceSettingsViewModel& model, QWidget* parent = nullptr);
  ~WebsiteAllowanceSettingsView() override;

  panes::SwitchRow* enableRow() const { return enable_; }
  QWidget* allowancesEmptyState() const { return allowancesEmpty_; }
  QWidget* listsEmptyState() const { return listsEmpty_; }
  QList<AllowanceRow*> allowanceRows() const { return allowanceRows_->ordered(); }
  QList<AllowanceListRow*> listRows() const { return listRows_->ordered(); }
  QAbstractButton* addListButton() const { return addList_; }
  QAbstractButton* addWebsiteButton() const { return addWebsite_; }
  // The dialog being shown, if any.
  QDialog* dialog() const { return dialog_; }

  // The dialogs; shown window-modal over the pane.
  void showAddWebsiteDialog();
  void showListDialog();

 private:
  void refresh();
  void presentDialog(QDialog* dialog);

  WebsiteAllowanceSettingsViewModel& model_;
  panes::SwitchRow* enable_;
  QWidget* allowancesEmpty_;
  QWidget* listsEmpty_;
  QWidget* allowanceRowsBox_;
  QWidget* listRowsBox_;
  std::unique_ptr<panes::KeyedRows<AllowanceRow>> allowanceRows_;
  std::unique_ptr<panes::KeyedRows<AllowanceListRow>> listRows_;
  QAbstractButton* addList_;
  QAbstractButton* addWebsite_;
  QPointer<QDialog> dialog_;
};

}  // namespace norv::allowances
