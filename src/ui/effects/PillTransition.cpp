/*
 * Paints the source content fading, growing and coming into focus as progress runs from 0 to 1.
 * setProgress clamps the value, then grows the effect's bounds to fit the current blur and asks
 * for a repaint. draw grabs the padded source pixmap and blurs it with blurredImage. It then
 * paints it scaled about the anchor, with progress as extra opacity. At 1 the source is drawn
 * directly, and at 0 nothing is drawn.
 */
#include "ui/effects/PillTransition.h"

#include "ui/effects/ImageEffects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace norv::ui {

PillTransition::PillTransition(Kind kind, QObject* parent) : QGraphicsEffect(parent), kind_(kind) {}

void PillTransition::setProgress(qreal progress) {
  progress = std::clamp(progress, 0.0, 1.0);
  // An unchanged value skips the bounds update and the repaint.
  if (progress == progress_) return;
  progress_ = progress;
  updateBoundingRect();
  update();
}

qreal PillTransition::xScale() const { return kind_ == Kind::compact ? progress_ : 1.0; }

qreal PillTransition::yScale() const {
  // Expanded grows from 0.6 to 1: progress 0.5 gives 0.6 + 0.4 × 0.5 = 0.8.
  return kind_ == Kind::expanded ? kExpandedStartScale + (1 - kExpandedStartScale) * progress_ : 1.0;
}

QPointF PillTransition::anchor() const { return kind_ == Kind::compact ? QPointF(0, 0.5) : QPointF(0.5, 0); }

QRectF PillTransition::boundingRectFor(const QRectF& rect) const {
  // Room for the blur to spread (three box passes reach three radii).
  const qreal spread = 3 * std::ceil(blurRadius() / 2);
  return rect.adjusted(-spread, -spread, spread, spread);
}

void PillTransition::draw(QPainter* painter) {
  if (progress_ >= 1) {
    drawSource(painter);
    return;
  }
  if (progress_ <= 0) return;
  QPoint offset;
  const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
  if (pixmap.isNull()) return;
  const qreal dpr = pixmap.devicePixelRatio();
  // The box radius is in device pixels: blurRadius 6 at dpr 2 gives ceil(3 × 2) = 6.
  QImage image = blurredImage(pixmap.toImage(), static_cast<int>(std::ceil(blurRadius() / 2 * dpr)));
  image.setDevicePixelRatio(dpr);
  const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
  // The scale's fixed point in logical coordinates: the middle of the left edge for compact, the
  // middle of the top edge for expanded.
  const QPointF fixed(bounds.left() + anchor().x() * bounds.width(), bounds.top() + anchor().y() * bounds.height());
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setOpacity(painter->opacity() * opacity());
  painter->translate(fixed);
  // A very small progress would give a near-zero compact x scale. Flooring it at 0.001 keeps the
  // painter's transform from collapsing.
  painter->scale(std::max(xScale(), 0.001), std::max(yScale(), 0.001));
  painter->translate(-fixed);
  // offset puts the padded pixmap where its blur margin reaches past the content.
  painter->drawImage(offset, image);
  painter->restore();
}

}  // namespace norv::ui
