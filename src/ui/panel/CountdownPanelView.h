#pragma once

// The views of the countdown panel: the pill outline (CountdownPanelShape), the pill
// itself with its compact and expanded content and its shadow (CountdownPanelView),
// and the top-level panel that carries it (CountdownPanelWindow).

#include "ui/effects/PillTransition.h"
#include "ui/layout/NorvWindow.h"
#include "ui/panel/CountdownPanel.h"

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class QTimer;
class QVariantAnimation;

namespace norv::ui {

// A rectangle whose top corners flare outwards along the top edge (radius t)
// and whose bottom corners are rounded (radius b); its body is 2t narrower
// than the rectangle.
struct CountdownPanelShape {
  qreal topCornerRadius;
  qreal bottomCornerRadius;
  QPainterPath path(const QRectF& rect) const;
};

// The pill's look for one state, as the views draw it.
struct PanelGeometry {
  QSizeF pillSize;  // W × H, the pill body inside the flares
  qreal topRadius = 0;
  qreal bottomRadius = 0;
  qreal compactOpacity = 0;
  qreal expandedOpacity = 0;

  // (W + 2t) × H: the frame the outline is drawn in.
  QSizeF outlineSize() const { return {pillSize.width() + 2 * topRadius, pillSize.height()}; }

  static PanelGeometry forState(CountdownPanelState state, QSizeF pillSize);
  static PanelGeometry interpolate(const PanelGeometry& from, const PanelGeometry& to, qreal progress);
};

class CountdownPanelView : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kSafeAreaInset = 16;
  static constexpr qreal kCompactTopRadius = 5.5;
  static constexpr qreal kExpandedTopRadius = 8;
  static constexpr qreal kCompactBottomRadius = 10;
  static constexpr qreal kExpandedBottomRadius = 20;

  explicit CountdownPanelView(CountdownPanel& pill, QWidget* parent = nullptr);

  const PanelGeometry& displayedGeometry() const { return displayed_; }
  // The outline's frame: top centre of this view, or bottom centre when the pill stands on the bottom edge.
  QRectF pillRect() const;
  QPainterPath pillPath() const;
  qreal compactContentWidth() const { return compactContentWidth_; }
  QWidget* compactContent() const { return compact_; }
  QWidget* expandedContent() const { return expanded_; }
  // How the contents enter and leave (fade, grow from an edge, blur).
  PillTransition* compactTransition() const { return compactEffect_; }
  PillTransition* expandedTransition() const { return expandedEffect_; }
  qreal shadowOpacity() const;
  qreal shadowRadius() const;

  QVariantAnimation& layoutAnimation() { return *layoutAnimation_; }
  QVariantAnimation& hoverAnimation() { return *hoverAnimation_; }

 signals:
  // The pill's outline moved or changed size.
  void pillChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void rebuildCompact();
  void rebuildExpanded();
  void measure();
  qreal contentTop() const;
  void retarget(Spring spring);
  void applyGeometry();

  CountdownPanel& pill_;
  QWidget* compact_ = nullptr;
  QWidget* expanded_ = nullptr;
  PillTransition* compactEffect_ = nullptr;
  PillTransition* expandedEffect_ = nullptr;
  qreal compactContentWidth_ = 0;
  PanelGeometry displayed_;
  PanelGeometry from_;
  PanelGeometry to_;
  QVariantAnimation* layoutAnimation_;
  QVariantAnimation* hoverAnimation_;
  qreal hoverProgress_ = 0;
  bool built_ = false;
};

// The borderless top-level that carries the pill: stays above everything,
// never takes focus, and takes input only over the pill. When the pointer
// comes over the pill the panel steps aside (hides) so that what lies under
// it, a title bar's text or a notification, can be read and reached; it comes
// back once the pointer has left the place where it stood. It also stands
// aside while the pill makes way for a banner of the app's own. Its window is
// always cut to a shape: where a compositor runs, the pill and its shadow
// (translucent, smooth edges); where none runs translucent pixels would come
// out black, so the pill's outline alone.
class CountdownPanelWindow : public QWidget {
  Q_OBJECT
 public:
  // How far the shadow reaches past the pill at its strongest.
  static constexpr qreal kShadowReach = 40;

  explicit CountdownPanelWindow(CountdownPanel& pill);
  CountdownPanelWindow(CountdownPanel& pill, bool composited);
  ~CountdownPanelWindow() override;
  CountdownPanelView& panelView() const { return *view_; }
  bool isComposited() const { return composited_; }
  bool isSteppedAside() const { return !asideArea_.isNull(); }
  bool isWatchingThePointer() const;
  // Raised again over every window that comes over it (X11).
  const KeepAbove& keepAbove() const { return *keepAbove_; }
  // Looked at every kPointerWatchMs while stepped aside: back once the pointer is away.
  void comeBackOncePointerLeft();
  // How far from the pill, in pixels, the pointer must go before the panel comes back.
  static constexpr int kComeBackDistance = 24;
  // How often the pointer is looked at while the panel stands aside.
  static constexpr int kPointerWatchMs = 150;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void applyShape();
  void stepAside();
  void followBanner(bool makingWay);
  CountdownPanel& pill_;
  CountdownPanelView* view_;
  bool composited_;
  QTimer* pointerWatch_;
  QRect asideArea_;
  std::unique_ptr<KeepAbove> keepAbove_;
};

}  // namespace norv::ui
