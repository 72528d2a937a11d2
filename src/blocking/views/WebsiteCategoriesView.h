#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include <QWidget>

#include <string>
#include <vector>

namespace norv::panes {
class SelectionMark;
}  // namespace norv::panes

namespace norv::blocking {

// "Block all websites" on its own, then the host's header and one checkbox row
// per category (several may be chosen); a tap anywhere on a row asks for a
// toggle, the host decides. Reusable by any host of the two values.
class WebsiteCategoriesView : public QWidget {
  Q_OBJECT
 public:
  explicit WebsiteCategoriesView(const std::vector<core::WebsiteCategory>& categories, QWidget* header = nullptr,
                                 QWidget* parent = nullptr);

  void setSelection(bool blockAllWebsites, const std::vector<std::string>& selectedCategoryIds);
  QWidget* blockAllRow() const { return blockAllRow_; }
  QWidget* categoryRow(int index) const { return rows_.value(index); }
  bool isMarked(int index) const;
  bool isBlockAllMarked() const;

 signals:
  void blockAllWebsitesTapped();
  void categoryTapped(const std::string& name);

 private:
  std::vector<std::string> names_;
  QWidget* blockAllRow_;
  panes::SelectionMark* blockAllMark_;
  QList<QWidget*> rows_;
  QList<panes::SelectionMark*> marks_;
};

}  // namespace norv::blocking
