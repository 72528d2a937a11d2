/*
 * Shows a row of equal-width text segments with exactly one chosen. segmentRect supplies the
 * geometry for both painting and hit testing, so what is drawn matches what a click picks.
 * setCurrentIndex and pick share the same out-of-range and same-index checks, but only pick emits
 * currentChanged. pick is reached from mouse clicks and the arrow keys.
 */
#include "ui/controls/SegmentedChoice.h"

#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace norv::ui {

SegmentedChoice::SegmentedChoice(QStringList options, int current, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), current_(std::clamp(current, 0, int(options_.size()) - 1)) {
  setFont(systemFont(FontSize::small, QFont::Medium));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  FocusRing::attach(this, kRadius);
  setFocusPolicy(Qt::StrongFocus);
  connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

void SegmentedChoice::setCurrentIndex(int index) {
  if (index < 0 || index >= options_.size() || index == current_) return;
  current_ = index;
  update();
}

void SegmentedChoice::pick(int index) {
  if (index < 0 || index >= options_.size() || index == current_) return;
  current_ = index;
  update();
  emit currentChanged(index);
}

QSize SegmentedChoice::sizeHint() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const QString& option : options_) widest = std::max(widest, metrics.horizontalAdvance(option));
  // Every segment gets the width of the widest label plus Padding::m on each side, so all segments
  // are equal.
  const int segment = widest + 2 * static_cast<int>(Padding::m);
  // Width is n segments plus the 2 px inset on both sides. For example, three options with segment
  // width 60 give 3·60 + 4 = 184.
  return {int(options_.size()) * segment + 2 * kInset,
          metrics.height() + 2 * static_cast<int>(Padding::xs) + 2 * kInset};
}

QRect SegmentedChoice::segmentRect(int index) const {
  if (options_.isEmpty()) return {};
  const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
  const int n = int(options_.size());
  // Integer division spreads the leftover pixels. An inner width of 100 with n = 3 gives
  // boundaries 0, 33, 66, 100 (widths 33, 33, 34), and neighbours share edges, leaving no gaps.
  const int left = inner.left() + inner.width() * index / n;
  const int right = inner.left() + inner.width() * (index + 1) / n;
  return QRect(left, inner.top(), right - left, inner.height());
}

void SegmentedChoice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // When disabled, the track, the pill and the labels are all drawn at half opacity.
  if (!isEnabled()) p.setOpacity(0.5);
  QPainterPath track;
  track.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  p.fillPath(track, backgroundAccentColor());
  p.strokePath(track, QPen(borderColor(), 1));
  for (int i = 0; i < options_.size(); ++i) {
    const QRectF segment = segmentRect(i);
    const bool chosen = i == current_;
    if (chosen) {
      QPainterPath pill;
      // The pill's radius is the track's 8 minus the 2 px inset, so its corners run parallel to
      // the track's.
      const qreal r = kRadius - kInset;
      pill.addRoundedRect(segment.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
      p.fillPath(pill, cardColor());
      p.strokePath(pill, QPen(borderColor(), 1));
    }
    p.setPen(chosen ? foregroundColor() : mutedForegroundColor());
    p.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, options_[i]);
  }
}

void SegmentedChoice::mousePressEvent(QMouseEvent* event) {
  for (int i = 0; i < options_.size(); ++i)
    if (segmentRect(i).contains(event->position().toPoint())) pick(i);
  QWidget::mousePressEvent(event);
}

void SegmentedChoice::keyPressEvent(QKeyEvent* event) {
  // Right-to-left swaps the keys: Left goes to the next index and Right to the previous. Going
  // past either end is ignored by pick, so the choice does not wrap.
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  switch (event->key()) {
    case Qt::Key_Left:
      pick(current_ + (rtl ? 1 : -1));
      return;
    case Qt::Key_Right:
      pick(current_ + (rtl ? -1 : 1));
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace norv::ui
