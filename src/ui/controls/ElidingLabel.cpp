#include "ui/controls/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace norv::ui {

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setText(text);
  // Narrower than its text when the layout has no more room: the ellipsis says so.
  setMinimumWidth(1);
}

QString ElidingLabel::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  p.setFont(font());
  // Aligned by the text's own direction, as QLabel aligns its text.
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  p.drawText(contentsRect(), int(QStyle::visualAlignment(direction, alignment())), shownText());
}

}  // namespace norv::ui
