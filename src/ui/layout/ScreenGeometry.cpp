#include "ui/layout/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace norv::ui {

qreal menuBarHeight(const ScreenGeometry& screen) { return screen.visibleFrame.top() - screen.frame.top(); }

std::optional<QSizeF> islandSize(const ScreenGeometry& screen) {
  if (!screen.auxiliaryTopLeftArea || !screen.auxiliaryTopRightArea) return std::nullopt;
  return QSizeF(screen.frame.width() - screen.auxiliaryTopLeftArea->width() - screen.auxiliaryTopRightArea->width(),
                screen.safeAreaTopInset);
}

namespace {
QRectF topCentred(const ScreenGeometry& screen, QSizeF size) {
  return QRectF(screen.frame.center().x() - size.width() / 2, screen.frame.top(), size.width(), size.height());
}
}  // namespace

std::optional<QRectF> housingFrame(const ScreenGeometry& screen) {
  const std::optional<QSizeF> size = islandSize(screen);
  if (!size) return std::nullopt;
  return topCentred(screen, *size);
}

QRectF islandFrame(const ScreenGeometry& screen) {
  if (std::optional<QRectF> housing = housingFrame(screen)) return *housing;
  const qreal height = std::max(menuBarHeight(screen) - kFallbackIslandHeightReduction, kMinimumFallbackIslandHeight);
  return topCentred(screen, QSizeF(kFallbackIslandWidth, height));
}

QRectF countdownPanelFrame(const ScreenGeometry& screen, QSizeF islandSize) {
  const qreal w = islandSize.width() + 2 * kIslandPanelMargin;
  const qreal h = islandSize.height() + kIslandPanelMargin;
  const bool standsOnBottom = !housingFrame(screen) && screen.panelEdge == PanelEdge::bottom;
  const qreal top = housingFrame(screen) ? screen.frame.top()
                    : standsOnBottom     ? screen.visibleFrame.bottom() - h
                                         : screen.visibleFrame.top();
  return QRectF(screen.frame.center().x() - w / 2, top, w, h);
}

PanelEdge panelEdgeFor(const QString& currentDesktop) {
  const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // Budgie lists GNOME too, but shows its banners at the top right.
  const bool gnomeShell = names.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive) &&
                          !names.contains(QStringLiteral("Budgie"), Qt::CaseInsensitive);
  // Plasma centres a maximized window's title right where a top panel would hang.
  const bool plasma = names.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
  return gnomeShell || plasma ? PanelEdge::bottom : PanelEdge::top;
}

std::vector<ScreenGeometry> QtScreenGeometryProvider::screens() const {
  std::vector<ScreenGeometry> result;
  if (!qGuiApp) return result;
  QList<QScreen*> all = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    all.removeAll(primary);
    all.prepend(primary);
  }
  for (QScreen* s : all) {
    ScreenGeometry g;
    g.frame = s->geometry();
    g.visibleFrame = s->availableGeometry();
    g.panelEdge = edge_;
    result.push_back(g);
  }
  return result;
}

}  // namespace norv::ui
