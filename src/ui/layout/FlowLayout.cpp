/*
 * Adapts the flow engine to QLayout. The layout owns the items added to it and measures only
 * visible ones, at their sizeHint. It asks flow::sizeThatFits for heights and hints, and
 * flow::place for positions, taking off and adding back the contents margins around each call.
 * setGeometry rounds the engine's positions to pixels and mirrors them within the content
 * rectangle when the parent runs right to left.
 */
#include "ui/layout/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <cmath>

namespace norv::ui {

FlowLayout::FlowLayout(qreal spacing, qreal lineSpacing, QWidget* parent)
    : QLayout(parent), metrics_{spacing, lineSpacing} {
  // Starts with zero margins, so spacing and line spacing are the only gaps.
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index) {
  // An index out of range returns nullptr rather than failing.
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

QList<QLayoutItem*> FlowLayout::shownItems() const {
  QList<QLayoutItem*> shown;
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) shown.append(item);
  return shown;
}

std::vector<flow::Size> FlowLayout::idealSizes(const QList<QLayoutItem*>& items) {
  std::vector<flow::Size> sizes;
  for (QLayoutItem* item : items) {
    const QSize s = item->sizeHint();
    sizes.push_back({static_cast<double>(s.width()), static_cast<double>(s.height())});
  }
  return sizes;
}

int FlowLayout::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  // The engine is given the width inside the horizontal margins. Its height is rounded up before
  // the vertical margins are added: 100.2 with 4 px top and bottom gives 109.
  const auto size = flow::sizeThatFits(metrics_, width - m.left() - m.right(), idealSizes(shownItems()));
  return static_cast<int>(std::ceil(size.height)) + m.top() + m.bottom();
}

QSize FlowLayout::sizeHint() const {
  const QMargins m = contentsMargins();
  // With no proposed width, the hint lays every shown child out on one line.
  const auto size = flow::sizeThatFits(metrics_, std::nullopt, idealSizes(shownItems()));
  return QSize(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))).grownBy(m);
}

QSize FlowLayout::minimumSize() const {
  // Any width will do; children that do not fit overflow to the right.
  const QMargins m = contentsMargins();
  // Only the margins count, so the parent may squeeze the layout to any width.
  return QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  // The base call records rect, so geometry() reports it.
  QLayout::setGeometry(rect);
  const QRect r = rect.marginsRemoved(contentsMargins());
  const QList<QLayoutItem*> shown = shownItems();
  const auto sizes = idealSizes(shown);
  // maxX is the right edge of the content rect. Wrapping is decided in left-to-right terms and
  // mirrored afterwards.
  const auto points = flow::place(metrics_, r.x(), r.y(), r.x() + r.width(), sizes);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const auto& p = points[static_cast<std::size_t>(i)];
    const auto& s = sizes[static_cast<std::size_t>(i)];
    // Each child gets exactly its rounded sizeHint. The layout never stretches a child.
    const QRect placed(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                       static_cast<int>(std::lround(s.width)), static_cast<int>(std::lround(s.height)));
    // Lines start at the leading edge: the right one right to left.
    shown[i]->setGeometry(
        QStyle::visualRect(parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight, r, placed));
  }
}

}  // namespace norv::ui
