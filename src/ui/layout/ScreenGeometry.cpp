/*
 * Turns a ScreenGeometry into the rectangles of the pill and of the countdown panel's window, and
 * picks the panel edge from the desktop's name. pillSize and housingFrame work out the camera
 * housing from the areas on either side of it. pillFrame falls back to a fixed-width rectangle
 * sized from the top panel when there is no housing. compactPillSize and countdownPanelFrame both
 * build on those two. The Qt provider fills in one geometry per QScreen, with the primary screen
 * first and no housing.
 */
#include "ui/layout/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace norv::ui {

// The gap between the screen's top and the work area's top: a frame top of 0 and a work area top
// of 32 give 32, and a screen with no top panel gives 0.
qreal topPanelHeight(const ScreenGeometry& screen) { return screen.workArea.top() - screen.frame.top(); }

std::optional<QSizeF> pillSize(const ScreenGeometry& screen) {
  if (!screen.leftOfHousing || !screen.rightOfHousing) return std::nullopt;
  // The housing is as wide as the side areas leave of the screen: a 1512-wide screen with 650 on
  // each side gives 212.
  return QSizeF(screen.frame.width() - screen.leftOfHousing->width() - screen.rightOfHousing->width(),
                screen.housingHeight);
}

namespace {
QRectF topCentred(const ScreenGeometry& screen, QSizeF size) {
  return QRectF(screen.frame.center().x() - size.width() / 2, screen.frame.top(), size.width(), size.height());
}
}  // namespace

std::optional<QRectF> housingFrame(const ScreenGeometry& screen) {
  const std::optional<QSizeF> size = pillSize(screen);
  if (!size) return std::nullopt;
  return topCentred(screen, *size);
}

QRectF pillFrame(const ScreenGeometry& screen) {
  if (std::optional<QRectF> housing = housingFrame(screen)) return *housing;
  // With no housing, the top panel less 4, but at least 20: a 32-high panel gives 28, and a 0-high
  // one gives 20.
  const qreal height = std::max(topPanelHeight(screen) - kFallbackPillHeightReduction, kMinimumFallbackPillHeight);
  return topCentred(screen, QSizeF(kFallbackPillWidth, height));
}

qreal maximumPillWidth(const ScreenGeometry& screen) {
  return std::max(0.0, screen.workArea.width() - 2 * kPillPanelMargin);
}

QSizeF compactPillSize(const ScreenGeometry& screen, QSizeF contentSize) {
  const QSizeF least = pillFrame(screen).size();
  const qreal width = std::min(contentSize.width() + 2 * kPillEndPadding, maximumPillWidth(screen));
  return QSizeF(std::max(least.width(), width),
                std::max(least.height(), contentSize.height() + 2 * kPillContentPadding));
}

QRectF countdownPanelFrame(const ScreenGeometry& screen, QSizeF pillSize) {
  const qreal w = pillSize.width() + 2 * kPillPanelMargin;
  const qreal h = pillSize.height() + kPillPanelMargin;
  const bool standsOnBottom = !housingFrame(screen) && screen.panelEdge == PanelEdge::bottom;
  // A housing wins over panelEdge: the window then hangs from the screen's very top. Standing on
  // the bottom puts its top h above the work area's bottom.
  const qreal top = housingFrame(screen) ? screen.frame.top()
                    : standsOnBottom     ? screen.workArea.bottom() - h
                                         : screen.workArea.top();
  return QRectF(screen.frame.center().x() - w / 2, top, w, h);
}

bool isGnomeShell(const QString& currentDesktop) {
  // Empty parts are dropped, so an empty or unset desktop name matches nothing and ends on the top
  // edge.
  const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // Budgie lists GNOME too, but shows its banners at the top right.
  return names.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive) &&
         !names.contains(QStringLiteral("Budgie"), Qt::CaseInsensitive);
}

PanelEdge panelEdgeFor(const QString& currentDesktop) {
  const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  const bool gnomeShell = isGnomeShell(currentDesktop);
  // Plasma centres a maximized window's title right where a top panel would hang.
  const bool plasma = names.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
  return gnomeShell || plasma ? PanelEdge::bottom : PanelEdge::top;
}

std::vector<ScreenGeometry> QtScreenGeometryProvider::screens() const {
  std::vector<ScreenGeometry> result;
  // Without a QGuiApplication there are no screens, and the list is empty.
  if (!qGuiApp) return result;
  QList<QScreen*> all = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    // Removing the primary before prepending it keeps it from appearing twice.
    all.removeAll(primary);
    all.prepend(primary);
  }
  for (QScreen* s : all) {
    ScreenGeometry g;
    g.frame = s->geometry();
    g.workArea = s->availableGeometry();
    g.panelEdge = edge_;
    result.push_back(g);
  }
  return result;
}

}  // namespace norv::ui
