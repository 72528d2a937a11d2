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
  QRectF frame;     // the whole screen
  QRectF workArea;  // without the top panel
  // The areas left and right of a camera housing; absent on screens without one.
  std::optional<QRectF> leftOfHousing;
  std::optional<QRectF> rightOfHousing;
  qreal housingHeight = 0;  // height of the camera housing
  PanelEdge panelEdge = PanelEdge::top;
};

// Where the desktop named by XDG_CURRENT_DESKTOP puts neither banners nor title text: the
// bottom edge under GNOME Shell, whose banners come down at the top centre, and under
// Plasma, whose banners come up at the bottom right and whose title text is centred; the
// top edge elsewhere.
PanelEdge panelEdgeFor(const QString& currentDesktop);
// GNOME Shell by XDG_CURRENT_DESKTOP (Budgie, which lists GNOME too, is not).
bool isGnomeShell(const QString& currentDesktop);

// Width of the pill on a screen without a camera housing.
inline constexpr qreal kFallbackPillWidth = 200;
// The fallback pill is the top panel minus this much high...
inline constexpr qreal kFallbackPillHeightReduction = 4;
// ...but never lower than this: a screen whose top panel takes no room (or
// reports none, as under Xvfb) would otherwise get a zero or negative height.
inline constexpr qreal kMinimumFallbackPillHeight = 20;

qreal topPanelHeight(const ScreenGeometry& screen);
std::optional<QSizeF> pillSize(const ScreenGeometry& screen);
// The camera housing's rectangle: top edge on the screen's top, centred horizontally.
std::optional<QRectF> housingFrame(const ScreenGeometry& screen);
// The camera housing, or a 200-wide stand-in placed the same way on screens without one.
QRectF pillFrame(const ScreenGeometry& screen);

// Room the panel keeps beside and below the pill for its flared top
// corners and its shadow; nothing of the panel reaches further.
inline constexpr qreal kPillPanelMargin = 48;

// The compact pill keeps this much between its content and each of its ends, so that the
// rounded bottom corners never reach the text...
inline constexpr qreal kPillEndPadding = 14;
// ...and this much above and below it.
inline constexpr qreal kPillContentPadding = 2;

// The widest the pill gets on `screen`: the work area less the panel's margins.
qreal maximumPillWidth(const ScreenGeometry& screen);
// The compact pill around content of `contentSize` (as measured in the font in use): the
// camera housing or its stand-in at least, as wide and high as the content needs with its
// padding, and no wider than the screen allows (the content is cut short beyond that).
QSizeF compactPillSize(const ScreenGeometry& screen, QSizeF contentSize);

// The panel's window: the pill at its largest (`pillSize`, compact or
// expanded) and its margins, centred. It hangs from the camera housing where
// there is one, else from the top of the work area, below the desktop's top
// panel; on a screen whose panel edge is the bottom it stands on the bottom of
// the work area, its margins above.
QRectF countdownPanelFrame(const ScreenGeometry& screen, QSizeF pillSize);

class IScreenGeometryProvider {
 public:
  virtual ~IScreenGeometryProvider() = default;
  // The screens, the primary (the one with the top panel) first.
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
