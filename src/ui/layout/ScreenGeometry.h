#pragma once

// What the countdown panel needs to know about a screen, behind a port so tests
// can use made-up screens. Coordinates are Qt's: y grows downwards and the
// top edge of a screen is frame.top().

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace norv::ui {

// The edge of the work area the countdown panel keeps to.
enum class PanelEdge { top, bottom };

struct ScreenGeometry {
  QRectF frame;         // the whole screen
  QRectF visibleFrame;  // without the menu bar / top panel
  // The areas left and right of a camera housing; absent on screens without one.
  std::optional<QRectF> auxiliaryTopLeftArea;
  std::optional<QRectF> auxiliaryTopRightArea;
  qreal safeAreaTopInset = 0;  // height of the camera housing
  PanelEdge panelEdge = PanelEdge::top;
};

// Where the desktop named by XDG_CURRENT_DESKTOP puts neither banners nor title text: the
// bottom edge under GNOME Shell, whose banners come down at the top centre, and under
// Plasma, whose banners come up at the bottom right and whose title text is centred; the
// top edge elsewhere.
PanelEdge panelEdgeFor(const QString& currentDesktop);

// Width of the island on a screen without a camera housing.
inline constexpr qreal kFallbackIslandWidth = 200;
// The fallback island is the menu bar minus this much high...
inline constexpr qreal kFallbackIslandHeightReduction = 4;
// ...but never lower than this: a screen whose top panel takes no room (or
// reports none, as under Xvfb) would otherwise get a zero or negative height.
inline constexpr qreal kMinimumFallbackIslandHeight = 20;

qreal menuBarHeight(const ScreenGeometry& screen);
std::optional<QSizeF> islandSize(const ScreenGeometry& screen);
// The camera housing's rectangle: top edge on the screen's top, centred horizontally.
std::optional<QRectF> housingFrame(const ScreenGeometry& screen);
// The camera housing, or a 200-wide stand-in placed the same way on screens without one.
QRectF islandFrame(const ScreenGeometry& screen);

// Room the panel keeps beside and below the island for its flared top
// corners and its shadow; nothing of the panel reaches further.
inline constexpr qreal kIslandPanelMargin = 48;

// The panel's window: the island at its largest (`islandSize`, compact or
// expanded) and its margins, centred. It hangs from the camera housing where
// there is one, else from the top of the work area, below the desktop's top
// panel; on a screen whose panel edge is the bottom it stands on the bottom of
// the work area, its margins above.
QRectF countdownPanelFrame(const ScreenGeometry& screen, QSizeF islandSize);

class IScreenGeometryProvider {
 public:
  virtual ~IScreenGeometryProvider() = default;
  // The screens, the one with the menu bar (the primary) first.
  virtual std::vector<ScreenGeometry> screens() const = 0;
};

// The real screens as Qt reports them; Linux screens have no camera housing.
// The panel's edge follows the desktop (by default the session's).
class QtScreenGeometryProvider : public IScreenGeometryProvider {
 public:
  explicit QtScreenGeometryProvider(QString currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"))
      : edge_(panelEdgeFor(currentDesktop)) {}
  std::vector<ScreenGeometry> screens() const override;

 private:
  PanelEdge edge_;
};

}  // namespace norv::ui
