#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/FeatureSettings.h"
#endif

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace norv::panes {
class SymbolButton;
}  // namespace norv::panes

namespace norv::allowances {

// "Allowance: 90 min" for an allowance of 5,400 seconds.
QString allowanceText(std::int64_t allowanceInMinutes);
// "1 website", "0 websites", "3 websites".
QString websiteCountText(std::size_t count);

// One single-website allowance with its "Delete" entry.
class AllowanceRow : public QWidget {
  Q_OBJECT
 public:
  AllowanceRow(const core::WebsiteAllowanceSettings::WebsiteAllowance& allowance, std::function<void()> onDelete,
               QWidget* parent = nullptr);
  void setAllowance(const core::WebsiteAllowanceSettings::WebsiteAllowance& allowance);
  QLabel* urlLabel() const { return url_; }
  QLabel* amountLabel() const { return amount_; }

 private:
  QLabel* url_;
  QLabel* amount_;
};

// One website list: its name and counts, "Edit" and "Delete", and its
// websites while expanded. Expansion survives edits of the list.
class AllowanceListRow : public QWidget {
  Q_OBJECT
 public:
  AllowanceListRow(const core::WebsiteAllowanceSettings::AllowanceList& list, std::function<void()> onDelete,
                   std::function<void()> onEdit, QWidget* parent = nullptr);
  void setList(const core::WebsiteAllowanceSettings::AllowanceList& list);
  bool isExpanded() const { return expanded_; }
  void setExpanded(bool expanded);
  panes::SymbolButton* expandButton() const { return expand_; }
  QLabel* nameLabel() const { return name_; }
  QLabel* countLabel() const { return count_; }
  QLabel* amountLabel() const { return amount_; }
  QStringList shownWebsites() const;

 private:
  panes::SymbolButton* expand_;
  QLabel* name_;
  QLabel* count_;
  QLabel* amount_;
  QWidget* websites_;
  QVBoxLayout* websiteStack_;
  bool expanded_ = false;
};

}  // namespace norv::allowances
