#pragma once

#include "panes/BoxedList.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace norv::panes {
class SwitchRow;
}  // namespace norv::panes

namespace norv::blocking {

class DomainListView;
class WebsiteCategoriesView;
class WebsitesBlockerSettingsViewModel;

// The "Websites Blocker" pane: two switches, the custom shield page, the
// blocked and whitelisted lists, the categories and, after a change,
// "Apply changes" in a footer. Bound to its view model: refreshed
// from the settings on every change, writing only on the user's actions.
class WebsitesBlockerSettingsView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kApplyStripHeight = 56;

  explicit WebsitesBlockerSettingsView(WebsitesBlockerSettingsViewModel& model, QWidget* parent = nullptr);

  panes::SwitchRow* enableRow() const { return enable_; }
  panes::SwitchRow* systemLevelRow() const { return systemLevel_; }
  panes::SwitchRow* customPageRow() const { return customPage_; }
  QWidget* fileRow() const { return fileRow_; }
  QLabel* fileLabel() const { return fileLabel_; }
  QLabel* pageProblem() const { return pageProblem_; }
  QLabel* browserStatus() const { return browserStatus_; }
  QAbstractButton* browseButton() const { return browse_; }
  DomainListView* blockedList() const { return blocked_; }
  DomainListView* whitelist() const { return whitelist_; }
  QAbstractButton* addBlockedButton() const { return addBlocked_; }
  QAbstractButton* addWhitelistButton() const { return addWhitelist_; }
  WebsiteCategoriesView* categories() const { return categories_; }
  QWidget* applyStrip() const { return applyStrip_; }
  QAbstractButton* applyButton() const { return apply_; }
  QScrollArea* scrollArea() const { return scroll_; }

 private:
  QWidget* buildContent();
  QWidget* domainSection(const QString& title, const QString& description, DomainListView* list, panes::AddRow* add);
  void refresh();
  void apply();
  void showEvent(QShowEvent* event) override;

  WebsitesBlockerSettingsViewModel& model_;
  panes::SwitchRow* enable_ = nullptr;
  panes::SwitchRow* systemLevel_ = nullptr;
  panes::SwitchRow* customPage_ = nullptr;
  QWidget* fileRow_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  QLabel* pageProblem_ = nullptr;
  QLabel* browserStatus_ = nullptr;
  QAbstractButton* browse_ = nullptr;
  DomainListView* blocked_ = nullptr;
  DomainListView* whitelist_ = nullptr;
  panes::AddRow* addBlocked_ = nullptr;
  panes::AddRow* addWhitelist_ = nullptr;
  WebsiteCategoriesView* categories_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* applyStrip_ = nullptr;
  QAbstractButton* apply_ = nullptr;
};

}  // namespace norv::blocking
