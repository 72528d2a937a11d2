#pragma once

#include "screens/common/PaneWidgets.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QDialog;
class QVariantAnimation;
class QVBoxLayout;

namespace norv::screens {

class AllowanceListRow;
class AllowanceRow;
class SwitchRow;
class WebsiteAllowanceSettingsViewModel;

// The "Website Allowances" pane: the switch, single-website allowances,
// website lists, an information box, and a floating plus button whose menu
// opens the two sheets.
class WebsiteAllowanceSettingsView : public QWidget {
  Q_OBJECT
 public:
  explicit WebsiteAllowanceSettingsView(WebsiteAllowanceSettingsViewModel& model, QWidget* parent = nullptr);
  ~WebsiteAllowanceSettingsView() override;

  SwitchRow* enableRow() const { return enable_; }
  QWidget* allowancesEmptyState() const { return allowancesEmpty_; }
  QWidget* listsEmptyState() const { return listsEmpty_; }
  QList<AllowanceRow*> allowanceRows() const { return allowanceRows_->ordered(); }
  QList<AllowanceListRow*> listRows() const { return listRows_->ordered(); }
  QAbstractButton* plusButton() const { return plus_; }
  static constexpr int kMenuFadeMs = 150;
  QWidget* addMenu() const { return menu_; }
  // Whether the menu is shown, or fading in; it hides once faded out.
  bool isMenuShown() const { return menuShown_; }
  QVariantAnimation* menuFade() const { return menuFade_; }
  QAbstractButton* addListButton() const { return addList_; }
  QAbstractButton* addWebsiteButton() const { return addWebsite_; }
  // The sheet being shown, if any.
  QDialog* sheet() const { return sheet_; }

  // The sheets; shown window-modal over the pane.
  void showAddWebsiteSheet();
  void showListSheet();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void refresh();
  void placeFloatingButtons();
  void setMenuShown(bool shown);
  void presentSheet(QDialog* sheet);

  WebsiteAllowanceSettingsViewModel& model_;
  SwitchRow* enable_;
  QWidget* allowancesEmpty_;
  QWidget* listsEmpty_;
  QWidget* allowanceRowsBox_;
  QWidget* listRowsBox_;
  std::unique_ptr<KeyedRows<AllowanceRow>> allowanceRows_;
  std::unique_ptr<KeyedRows<AllowanceListRow>> listRows_;
  QWidget* floating_;
  QWidget* menu_;
  QAbstractButton* plus_;
  QAbstractButton* addList_;
  QAbstractButton* addWebsite_;
  QPointer<QDialog> sheet_;
  bool menuShown_ = false;
  QVariantAnimation* menuFade_ = nullptr;
};

}  // namespace norv::screens
