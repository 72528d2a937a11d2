#pragma once

// The onboarding's layout rules as plain functions of sizes, so they are
// checked without drawing.

#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace norv::onboarding {

inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

// Where a window of `size` goes on a screen whose available area is `screen`:
// centred on it, the screen's own origin included.
QRect centredOnScreen(const QRect& screen, QSize size);

// The rectangle an image of `image` size is drawn into so it fills `bounds`
// without distortion, centred and cropped evenly; none when either size is
// empty (a zero-size image is no image).
std::optional<QRectF> aspectFillRect(QSizeF image, QSizeF bounds);

// The sessions slide's four cards in a grid of `grid` size: the blocking card
// (left column), scheduled breaks (top right, half the height), countdown panel
// and session features (bottom right, side by side). Gap 16.
struct SessionsGrid {
  QRectF blocking, breaks, countdownPanel, features;
};
SessionsGrid sessionsGrid(QSizeF grid, double gap = 16);

// Height of each of the three rows of the session features card of height h:
// two insets of 16, four gaps of 8, two separators of 1.
double featureRowHeight(double cardHeight);
// The other way round: the features card whose rows are `rowHeight` high, and the grid whose
// features card is `cardHeight` high.
double featuresCardHeightFor(double rowHeight);
double sessionsGridHeightFor(double featuresCardHeight, double gap = 16);

// The built-for-focus grid: 700 wide where the slide allows (24 each side),
// three cards on the first row, two on the second, gaps of 12.
struct HighlightGrid {
  double width;
  double firstRowCardWidth;
  double secondRowCardWidth;
};
HighlightGrid highlightGrid(double slideWidth);

// The pager strip's offset for slide `index` in a clip of width w; none while
// the clip has no width yet.
std::optional<double> stripOffset(int index, double clipWidth);

}  // namespace norv::onboarding
