#pragma once

#include "ui/layout/FlowLayoutEngine.h"

#include <QLayout>
#include <QList>

namespace norv::ui {

// Places its children left to right at their ideal sizes and wraps them onto
// further lines (see FlowLayoutEngine.h).
class FlowLayout : public QLayout {
  Q_OBJECT
 public:
  FlowLayout(qreal spacing, qreal lineSpacing, QWidget* parent = nullptr);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Hidden children take no place (and no spacing): only the shown ones are
  // measured and placed.
  QList<QLayoutItem*> shownItems() const;
  static std::vector<flow::Size> idealSizes(const QList<QLayoutItem*>& items);
  flow::Metrics metrics_;
  QList<QLayoutItem*> items_;
};

}  // namespace norv::ui
