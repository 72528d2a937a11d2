/*
 * Pure size arithmetic for the onboarding layout, so it can be checked without widgets.
 * featureRowHeight and featuresCardHeightFor invert each other around a fixed chrome of 66. A view
 * can therefore turn a least row height into a card height, and that into the least sessions grid
 * height.
 */
#include "onboarding/OnboardingGeometry.h"

#include <algorithm>

namespace norv::onboarding {

// Integer halves: on a screen at x 1920, 1920 wide, a 1024-wide window goes to x 2368.
QRect centredOnScreen(const QRect& screen, QSize size) {
  const QPoint topLeft(screen.x() + (screen.width() - size.width()) / 2,
                       screen.y() + (screen.height() - size.height()) / 2);
  return {topLeft, size};
}

std::optional<QRectF> aspectFillRect(QSizeF image, QSizeF bounds) {
  if (!(image.width() > 0) || !(image.height() > 0) || !(bounds.width() > 0) || !(bounds.height() > 0))
    return std::nullopt;
  // The larger scale covers both sides. An image of 100×50 in 200×200 scales by max(2, 4) = 4 to
  // 400×200 and is placed at x −100, cropping 100 on each side.
  const double scale = std::max(bounds.width() / image.width(), bounds.height() / image.height());
  const QSizeF drawn(image.width() * scale, image.height() * scale);
  return QRectF(QPointF((bounds.width() - drawn.width()) * 0.5, (bounds.height() - drawn.height()) * 0.5), drawn);
}

SessionsGrid sessionsGrid(QSizeF grid, double gap) {
  const double w = grid.width();
  const double h = grid.height();
  const double half = w / 2;
  // With width 1000 and gap 16, the left card is 492 wide, the right column starts at 508 and is
  // 492 wide, and each small card is 238 wide.
  const double rightX = half + gap / 2;
  const double rightWidth = w - rightX;
  const double bottomY = h / 2 + gap;
  const double smallWidth = (rightWidth - gap) / 2;
  SessionsGrid out;
  out.blocking = QRectF(0, 0, half - gap / 2, h);
  out.breaks = QRectF(rightX, 0, rightWidth, h / 2);
  out.countdownPanel = QRectF(rightX, bottomY, smallWidth, h - bottomY);
  out.features = QRectF(rightX + smallWidth + gap, bottomY, smallWidth, h - bottomY);
  return out;
}

// Insets and separators: what the features card holds besides its three rows.
constexpr double kFeaturesCardChrome = 66;

// A card of 192 gives rows of 42; a card shorter than 66 gives 0.
double featureRowHeight(double cardHeight) { return std::max(0.0, (cardHeight - kFeaturesCardChrome) / 3); }
double featuresCardHeightFor(double rowHeight) { return 3 * rowHeight + kFeaturesCardChrome; }
// The features card is the grid's lower half, less the gap.
double sessionsGridHeightFor(double featuresCardHeight, double gap) { return 2 * (featuresCardHeight + gap); }

HighlightGrid highlightGrid(double slideWidth) {
  // A slide of 1024 gives a width of 700, first-row cards of about 225.3 and second-row cards of
  // 344.
  const double width = std::clamp(slideWidth - 48, 0.0, 700.0);
  return {width, std::max(0.0, (width - 24) / 3), std::max(0.0, (width - 12) / 2)};
}

std::optional<double> stripOffset(int index, double clipWidth) {
  // A zero, negative or NaN width gives none.
  if (!(clipWidth > 0)) return std::nullopt;
  return -(index * clipWidth);
}

}  // namespace norv::onboarding
