#pragma once

#include "settings/TabType.h"
#include "ui/controls/AccountPicture.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace norv::settings {

// One row of the sidebar: the tab's tile and title, highlighted when selected.
// The account row's tile is the account's picture, once one is found. A page
// tab to a screen reader; Return or Space opens its pane.
class SidebarRow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 40;
  SidebarRow(TabType tab, const ui::AccountPictureSource& accountPicture, QWidget* parent = nullptr);
  TabType tab() const { return tab_; }
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }

 signals:
  void clicked(TabType tab);
  // An arrow key: the row `by` rows away (INT_MIN, INT_MAX: the first, the last).
  void stepped(TabType tab, int by);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TabType tab_;
  bool selected_ = false;
};

// The settings window's content: the sidebar of panes on the left and the
// selected pane on the right. A pane is built when its tab is selected and
// dropped when another one is; the selection lives as long as the view.
// The sidebar is one stop in the Tab order, before the pane: its current row.
class SettingsView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSidebarWidth = 250;
  static constexpr int kPaneInset = 24;
  // Builds the pane of a tab; the pane owns whatever it needs.
  using PaneFactory = std::function<QWidget*(TabType)>;

  // The account row looks its picture up through `accountPicture`.
  explicit SettingsView(PaneFactory makePane, ui::AccountPictureSource accountPicture = {}, QWidget* parent = nullptr);

  TabType selectedTab() const { return selected_; }
  void select(TabType tab);
  QWidget* pane() const { return pane_; }
  QLabel* paneTitle() const { return paneTitle_; }
  SidebarRow* row(TabType tab) const { return rows_.at(tab); }

 private:
  // The row Tab reaches in the sidebar.
  void makeCurrent(SidebarRow* row);
  void step(TabType from, int by);

  PaneFactory makePane_;
  TabType selected_ = TabType::generalSettings;
  std::map<TabType, SidebarRow*> rows_;
  std::vector<SidebarRow*> order_;  // top to bottom
  QVBoxLayout* content_ = nullptr;
  QWidget* pane_ = nullptr;
  QLabel* paneTitle_ = nullptr;
};

}  // namespace norv::settings
