#include "ui/panel/CountdownPanelView.h"

#include "ui/KitStyle.h"
#include "ui/effects/ImageEffects.h"
#include "ui/effects/PillTransition.h"
#include "ui/layout/NorvWindow.h"

#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QTransform>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace norv::ui {

QPainterPath CountdownPanelShape::path(const QRectF& rect) const {
  const qreal t = topCornerRadius;
  const qreal b = bottomCornerRadius;
  const qreal minX = rect.left(), maxX = rect.right(), minY = rect.top(), maxY = rect.bottom();
  QPainterPath p;
  p.moveTo(minX, minY);
  p.quadTo(QPointF(minX + t, minY), QPointF(minX + t, minY + t));
  p.lineTo(minX + t, maxY - b);
  p.quadTo(QPointF(minX + t, maxY), QPointF(minX + t + b, maxY));
  p.lineTo(maxX - t - b, maxY);
  p.quadTo(QPointF(maxX - t, maxY), QPointF(maxX - t, maxY - b));
  p.lineTo(maxX - t, minY + t);
  p.quadTo(QPointF(maxX - t, minY), QPointF(maxX, minY));
  p.lineTo(minX, minY);
  return p;
}

PanelGeometry PanelGeometry::forState(CountdownPanelState state, QSizeF pillSize) {
  const bool expanded = state == CountdownPanelState::expanded;
  PanelGeometry g;
  g.pillSize = pillSize;
  g.topRadius = expanded ? CountdownPanelView::kExpandedTopRadius : CountdownPanelView::kCompactTopRadius;
  g.bottomRadius = expanded ? CountdownPanelView::kExpandedBottomRadius : CountdownPanelView::kCompactBottomRadius;
  g.compactOpacity = state == CountdownPanelState::compact ? 1 : 0;
  g.expandedOpacity = expanded ? 1 : 0;
  return g;
}

PanelGeometry PanelGeometry::interpolate(const PanelGeometry& a, const PanelGeometry& b, qreal p) {
  auto mix = [p](qreal x, qreal y) { return x + (y - x) * p; };
  PanelGeometry g;
  g.pillSize = QSizeF(std::max(0.0, mix(a.pillSize.width(), b.pillSize.width())),
                      std::max(0.0, mix(a.pillSize.height(), b.pillSize.height())));
  g.topRadius = std::max(0.0, mix(a.topRadius, b.topRadius));
  g.bottomRadius = std::max(0.0, mix(a.bottomRadius, b.bottomRadius));
  g.compactOpacity = std::clamp(mix(a.compactOpacity, b.compactOpacity), 0.0, 1.0);
  g.expandedOpacity = std::clamp(mix(a.expandedOpacity, b.expandedOpacity), 0.0, 1.0);
  return g;
}

namespace {

QSizeF hintOf(const QWidget* w) {
  const QSize s = w ? w->sizeHint() : QSize();
  return QSizeF(std::max(0, s.width()), std::max(0, s.height()));
}

QRegion regionOf(const QPainterPath& path) { return QRegion(path.toFillPolygon().toPolygon()); }

}  // namespace

CountdownPanelView::CountdownPanelView(CountdownPanel& pill, QWidget* parent)
    : QWidget(parent),
      pill_(pill),
      layoutAnimation_(new QVariantAnimation(this)),
      hoverAnimation_(new QVariantAnimation(this)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground);
  // Text and symbols inside the pill are white by default.
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  pal.setColor(QPalette::Text, Qt::white);
  pal.setColor(QPalette::ButtonText, Qt::white);
  setPalette(pal);

  displayed_ = PanelGeometry::forState(pill_.state(), pill_.pillSize());
  to_ = displayed_;

  layoutAnimation_->setStartValue(0.0);
  layoutAnimation_->setEndValue(1.0);
  connect(layoutAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    displayed_ = PanelGeometry::interpolate(from_, to_, v.toReal());
    applyGeometry();
  });

  configureSpring(*hoverAnimation_, Springs::kPillHover);
  hoverProgress_ = pill_.isHovering() ? 1 : 0;
  connect(hoverAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    hoverProgress_ = v.toReal();
    update();
  });

  rebuildCompact();
  rebuildExpanded();

  connect(&pill_, &CountdownPanel::stateChanged, this,
          [this](CountdownPanelState, Spring spring) { retarget(spring); });
  connect(&pill_, &CountdownPanel::compactContentChanged, this, &CountdownPanelView::rebuildCompact);
  connect(&pill_, &CountdownPanel::expandedContentChanged, this, &CountdownPanelView::rebuildExpanded);
  connect(&pill_, &CountdownPanel::topPanelHeightChanged, this, [this] {
    measure();
    applyGeometry();
  });
  connect(&pill_, &CountdownPanel::expandedContentSizeChanged, this, [this] { retarget(Springs::kPillResize); });
  connect(&pill_, &CountdownPanel::hoveringChanged, this, [this](bool hovering) {
    hoverAnimation_->stop();
    hoverAnimation_->setStartValue(hoverProgress_);
    hoverAnimation_->setEndValue(hovering ? 1.0 : 0.0);
    hoverAnimation_->start();
  });
  built_ = true;
}

void CountdownPanelView::rebuildCompact() {
  delete compact_;
  compact_ = pill_.buildCompactContent();
  compact_->setParent(this);
  compactEffect_ = new PillTransition(PillTransition::Kind::compact, compact_);
  compact_->setGraphicsEffect(compactEffect_);
  compact_->installEventFilter(this);
  compact_->show();
  measure();
  applyGeometry();
}

void CountdownPanelView::rebuildExpanded() {
  delete expanded_;
  expanded_ = pill_.buildExpandedContent();
  expanded_->setParent(this);
  expandedEffect_ = new PillTransition(PillTransition::Kind::expanded, expanded_);
  expanded_->setGraphicsEffect(expandedEffect_);
  expanded_->installEventFilter(this);
  expanded_->show();
  measure();
  applyGeometry();
}

bool CountdownPanelView::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == compact_ || watched == expanded_) && event->type() == QEvent::LayoutRequest) {
    measure();
    applyGeometry();
  }
  return QWidget::eventFilter(watched, event);
}

bool CountdownPanelView::event(QEvent* event) {
  // A content widget without a layout of its own asks its parent to lay out
  // again when its size hint changes.
  if (event->type() == QEvent::LayoutRequest) {
    measure();
    applyGeometry();
  }
  return QWidget::event(event);
}

void CountdownPanelView::measure() {
  // Measured with the font the content has now, so the pill grows with larger text.
  const QSizeF compact = hintOf(compact_);
  const bool compactWidthChanged = compact.width() != compactContentWidth_;
  compactContentWidth_ = compact.width();
  pill_.setCompactContentSize(compact);
  // The expanded content is measured even while compact, so the size the
  // pill grows to is always current.
  const QSizeF e = hintOf(expanded_);
  const qreal i = kSafeAreaInset;
  pill_.setExpandedContentSize(QSizeF(e.width() + 2 * i, e.height() + 2 * i + contentTop()));
  if (!built_) {
    // The first measurement, while the view is being built, is not a change: the pill starts at its size.
    displayed_ = to_ = PanelGeometry::forState(pill_.state(), pill_.pillSize());
  } else if (compactWidthChanged || to_.pillSize != pill_.pillSize()) {
    retarget(Springs::kPillResize);
  }
}

qreal CountdownPanelView::contentTop() const {
  // Hanging from the top, the pill's first part lies behind the top panel's height.
  return pill_.edge() == PanelEdge::top ? pill_.topPanelHeight() : 0;
}

void CountdownPanelView::retarget(Spring spring) {
  const PanelGeometry target = PanelGeometry::forState(pill_.state(), pill_.pillSize());
  layoutAnimation_->stop();
  from_ = displayed_;
  to_ = target;
  configureSpring(*layoutAnimation_, spring);
  layoutAnimation_->start();
}

QRectF CountdownPanelView::pillRect() const {
  const QSizeF size = displayed_.outlineSize();
  const qreal top = pill_.edge() == PanelEdge::bottom ? height() - size.height() : 0;
  return QRectF(width() / 2.0 - size.width() / 2, top, size.width(), size.height());
}

QPainterPath CountdownPanelView::pillPath() const {
  // Half a point in from each side, as the outline is drawn.
  const QRectF rect = pillRect();
  const QPainterPath path =
      CountdownPanelShape{displayed_.topRadius, displayed_.bottomRadius}.path(rect.adjusted(0.5, 0, -0.5, 0));
  if (pill_.edge() == PanelEdge::top) return path;
  // Standing on the bottom edge: the same outline upside down, flaring along that edge.
  return QTransform(1, 0, 0, -1, 0, rect.top() + rect.bottom()).map(path);
}

qreal CountdownPanelView::shadowOpacity() const { return 0.5 + 0.3 * hoverProgress_; }
qreal CountdownPanelView::shadowRadius() const { return 10 + 10 * hoverProgress_; }

void CountdownPanelView::applyGeometry() {
  const QRectF outline = pillRect();
  const qreal cx = outline.center().x();
  const QPainterPath path = pillPath();

  if (compact_) {
    // Centred in the W × H body, at its own size; no wider than the pill at its widest
    // leaves inside its ends (the content cuts its text short then).
    const QSizeF hint = hintOf(compact_);
    const QSizeF s(std::min(hint.width(), pill_.compactContentRoom()), hint.height());
    const QRectF r(cx - s.width() / 2, outline.top() + displayed_.pillSize.height() / 2 - s.height() / 2, s.width(),
                   s.height());
    compact_->setGeometry(r.toRect());
    compactEffect_->setProgress(displayed_.compactOpacity);
    compactEffect_->setEnabled(displayed_.compactOpacity < 1);
    compact_->setVisible(displayed_.compactOpacity > 0);
    compact_->setMask(regionOf(path.translated(-compact_->pos())));
  }
  if (expanded_) {
    // Below the top panel and the inset, centred.
    const QSizeF s = hintOf(expanded_);
    const QRectF r(cx - s.width() / 2, outline.top() + contentTop() + kSafeAreaInset, s.width(), s.height());
    expanded_->setGeometry(r.toRect());
    expandedEffect_->setProgress(displayed_.expandedOpacity);
    // The effect only while fading: at rest the content paints directly.
    expandedEffect_->setEnabled(displayed_.expandedOpacity < 1);
    expanded_->setVisible(displayed_.expandedOpacity > 0);
    expanded_->setMask(regionOf(path.translated(-expanded_->pos())));
  }
  update();
  emit pillChanged();
}

void CountdownPanelView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  finishNow(layoutAnimation_);
  finishNow(hoverAnimation_);
}

void CountdownPanelView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyGeometry();
}

void CountdownPanelView::paintEvent(QPaintEvent*) {
  const QPainterPath path = pillPath();
  if (path.isEmpty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);

  // The shadow follows the pill's outline only.
  const int radius = static_cast<int>(std::lround(shadowRadius()));
  const QRect area = pillRect().toAlignedRect().adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
  if (area.isValid()) {
    QImage shape(area.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
      QPainter sp(&shape);
      sp.setRenderHint(QPainter::Antialiasing);
      sp.fillPath(path.translated(-area.topLeft()), Qt::black);
    }
    const int w = shape.width(), h = shape.height();
    const std::vector<float> alpha = blurredAlpha(shape, radius / 2);
    const float opacity = static_cast<float>(shadowOpacity());
    for (int y = 0; y < h; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(shape.scanLine(y));
      for (int x = 0; x < w; ++x) line[x] = qRgba(0, 0, 0, static_cast<int>(alpha[y * w + x] * opacity * 255));
    }
    p.drawImage(area.topLeft(), shape);
  }

  p.fillPath(path, Qt::black);
}

void CountdownPanelView::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  pill_.handleHover(pillRect().contains(event->position()));
}

void CountdownPanelView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  pill_.handleHover(false);
}

void CountdownPanelView::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  pill_.handleHover(pillRect().contains(event->position()));
}

CountdownPanelWindow::CountdownPanelWindow(CountdownPanel& pill)
    : CountdownPanelWindow(pill, platformCompositesWindows()) {}

CountdownPanelWindow::CountdownPanelWindow(CountdownPanel& pill, bool composited)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::NoDropShadowWindowHint | Qt::X11BypassWindowManagerHint),
      pill_(pill),
      view_(new CountdownPanelView(pill, this)),
      composited_(composited),
      pointerWatch_(new QTimer(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  // A window of its own: the kit's font, not the desktop's.
  setFont(kitFont());
  connect(view_, &CountdownPanelView::pillChanged, this, &CountdownPanelWindow::applyShape);
  connect(&pill, &CountdownPanel::hoveringChanged, this, [this](bool hovering) {
    if (hovering) stepAside();
  });
  connect(&pill, &CountdownPanel::makingWayForBannerChanged, this, &CountdownPanelWindow::followBanner);
  // No window manager stacks this window: it raises itself over each window that comes above it.
  keepAbove_ = std::make_unique<KeepAbove>(this);
  pointerWatch_->setInterval(kPointerWatchMs);
  connect(pointerWatch_, &QTimer::timeout, this, &CountdownPanelWindow::comeBackOncePointerLeft);
  applyShape();
}

void CountdownPanelWindow::stepAside() {
  if (isSteppedAside() || !isVisible()) return;
  const QRect pill = view_->pillRect().toAlignedRect().translated(view_->mapToGlobal(QPoint(0, 0)));
  asideArea_ = pill.adjusted(-kComeBackDistance, -kComeBackDistance, kComeBackDistance, kComeBackDistance);
  hide();
  pointerWatch_->start();
}

bool CountdownPanelWindow::isWatchingThePointer() const { return pointerWatch_->isActive(); }

void CountdownPanelWindow::comeBackOncePointerLeft() {
  if (!isSteppedAside() || asideArea_.contains(QCursor::pos())) return;
  pointerWatch_->stop();
  asideArea_ = QRect();
  if (!pill_.isMakingWayForBanner()) show();
}

void CountdownPanelWindow::followBanner(bool makingWay) {
  if (makingWay)
    hide();
  else if (!isSteppedAside())
    show();  // else back once the pointer has left too
}

// The view goes first: while it is torn down it must not reshape a panel
// that is half gone.
CountdownPanelWindow::~CountdownPanelWindow() { delete view_; }

void CountdownPanelWindow::applyShape() {
  const QPainterPath outline = view_->pillPath();
  QRegion pill = regionOf(outline);
  if (pill.isEmpty()) pill = QRegion(0, 0, 1, 1);
  if (composited_) {
    // The pill and the shadow around it show, nothing further: should the
    // translucency fail after all, no more than that turns black. The pointer
    // goes through everywhere except over the pill.
    QPainterPathStroker reach;
    reach.setWidth(2 * kShadowReach);
    reach.setJoinStyle(Qt::RoundJoin);
    setMask(regionOf(reach.createStroke(outline).united(outline).simplified()).united(pill));
    setInputRegion(this, pill);
  } else {
    // Only the pill is part of the window: the rest of the panel's area
    // neither shows pixels (black without a compositor) nor swallows clicks.
    setMask(pill);
  }
}

void CountdownPanelWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyShape();  // the input shape needs the native window, which exists now
}

void CountdownPanelWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}

CountdownPanel::PanelFactory CountdownPanel::defaultPanelFactory() {
  return [](CountdownPanel& pill) -> std::unique_ptr<QWidget> { return std::make_unique<CountdownPanelWindow>(pill); };
}

}  // namespace norv::ui
