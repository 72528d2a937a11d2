/*
 * Two layout wrappers. Container owns a padded vertical layout and aligns each child horizontally
 * unless the child expands. CenteredContent nests the content in a row inside a column and puts
 * stretches on both sides along each centred axis, so the free space is split evenly.
 */
#include "ui/layout/Containers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace norv::ui {

Container::Container(qreal innerPadding, Qt::Alignment alignment, qreal spacing, QWidget* parent)
    : QWidget(parent), stack_(new QVBoxLayout(this)), alignment_(alignment) {
  // Padding and spacing are rounded to whole pixels: 7.5 becomes 8.
  const int pad = static_cast<int>(std::lround(innerPadding));
  stack_->setContentsMargins(pad, pad, pad, pad);
  stack_->setSpacing(static_cast<int>(std::lround(spacing)));
}

void Container::addWidget(QWidget* child) {
  // Tests the ExpandFlag bit, so both Expanding and MinimumExpanding children get no alignment and
  // are stretched across.
  const bool expands = child->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
  // Only the horizontal bits of alignment_ are passed to the layout.
  stack_->addWidget(child, 0, expands ? Qt::Alignment() : (alignment_ & Qt::AlignHorizontal_Mask));
}

void Container::addLayout(QLayout* layout) { stack_->addLayout(layout); }

CenteredContent::CenteredContent(Axis axis, QWidget* content, QWidget* parent) : QWidget(parent), axis_(axis) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  const bool horizontal = axis != Axis::vertically;
  const bool vertical = axis != Axis::horizontally;
  if (horizontal) row->addStretch(1);
  // Centred only horizontally, the content is aligned to the row's vertical centre. In the other
  // cases the column's stretches place it vertically.
  row->addWidget(content, 0, vertical ? Qt::Alignment() : Qt::AlignVCenter);
  if (horizontal) row->addStretch(1);
  if (vertical) column->addStretch(1);
  column->addLayout(row);
  if (vertical) column->addStretch(1);
  setLayout(column);
  // Expanding on each centred axis makes the wrapper take the space it is offered, which the
  // stretches then split.
  setSizePolicy(horizontal ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
}

}  // namespace norv::ui
