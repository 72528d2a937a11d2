/*
 * Holds small drawn controls and widget helpers: a pointer-cursor push button, a button that fades
 * its fill between a rest colour and a hover colour, and an on/off switch. A fill and border are
 * painted under any widget through an event filter that reads colours stored as dynamic
 * properties. Fading and alpha go through one opacity effect that is created on first use and
 * reused afterwards.
 */
#include "ui/AppKitControls.h"

#include "ui/DesignTokens.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <cmath>

namespace norv::ui {

CursorPointerButton::CursorPointerButton(QWidget* parent) : QPushButton(parent) { pointingHandOnHover(this); }

CursorPointerButton::CursorPointerButton(const QString& title, QWidget* parent) : CursorPointerButton(parent) {
  setText(title);
}

// A missing background takes primaryColor() once, here, and later theme changes do not alter it.
// applied_ and shown_ both start at rest, so no fade runs until the pointer enters.
PrimaryButton::PrimaryButton(QColor titleColor, std::optional<QColor> backgroundColor, QColor onHoverBackgroundColor,
                             std::optional<Stroke> stroke, BorderRadius borderRadius, QWidget* parent)
    : CursorPointerButton(parent),
      titleColor_(titleColor),
      backgroundColor_(backgroundColor.value_or(primaryColor())),
      onHoverBackgroundColor_(onHoverBackgroundColor),
      stroke_(stroke),
      borderRadius_(borderRadius),
      applied_(backgroundColor_),
      shown_(backgroundColor_),
      animation_(new QVariantAnimation(this)) {
  setFlat(true);
  animation_->setDuration(kHoverMs);
  animation_->setEasingCurve(QEasingCurve::Linear);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    shown_ = v.value<QColor>();
    update();
  });
}

// An int radius is used as it is. Full gives half the height, so a 30 px tall button gets 15 and
// is drawn as a capsule.
qreal PrimaryButton::cornerRadius() const {
  if (const int* value = std::get_if<int>(&borderRadius_)) return *value;
  return height() / 2.0;
}

// The target is set before animating, and animateBackgroundColor reads it as the end value.
void PrimaryButton::enterEvent(QEnterEvent* event) {
  CursorPointerButton::enterEvent(event);
  applied_ = onHoverBackgroundColor_;
  animateBackgroundColor();
}

void PrimaryButton::leaveEvent(QEvent* event) {
  CursorPointerButton::leaveEvent(event);
  applied_ = backgroundColor_;
  animateBackgroundColor();
}

// From whatever the fill shows now, so quick in-and-out ends at rest.
void PrimaryButton::animateBackgroundColor() {
  // Stopping first lets the start value be replaced by the colour currently shown.
  animation_->stop();
  animation_->setStartValue(shown_);
  animation_->setEndValue(applied_);
  animation_->start();
}

// The fill uses shown_, the animated colour, not the target applied_.
void PrimaryButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal r = cornerRadius();
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), r, r);
  p.fillPath(shape, shown_);
  if (stroke_) {
    QPen pen(stroke_->color, stroke_->width);
    p.strokePath(shape, pen);
  }
  QFont font = this->font();
  font.setPixelSize(kTitlePixels);
  p.setFont(font);
  p.setPen(titleColor_);
  // For a button 100 wide the text box runs from x 12 to 88, which is 76 px.
  const QRectF box(kHorizontalPadding, 0, width() - 2 * kHorizontalPadding, height());
  // One line, cut at the box's edges rather than wrapped.
  p.setClipRect(box);
  p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text());
}

// Checkable, so a click flips isChecked(). The fixed policy keeps the switch at its size hint.
Switch::Switch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  pointingHandOnHover(this);
}

void Switch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(0.5);
  // At 38×22 the track is 36×20 from (1,1) with radius 10. The knob is 16, at x 3 when off and at
  // 37−2−16 = 19 when on.
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal r = track.height() / 2;
  QPainterPath path;
  path.addRoundedRect(track, r, r);
  p.fillPath(path, isChecked() ? primaryColor() : mutedForegroundColor());
  const qreal knob = track.height() - 4;
  const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

namespace {

// The names of the dynamic properties that the setters below store on the widget and the layer
// painter reads.
constexpr const char* kLayerBackground = "norvLayerBackground";
constexpr const char* kLayerBorderColor = "norvLayerBorderColor";
constexpr const char* kLayerBorderWidth = "norvLayerBorderWidth";

// Paints the "layer" of a widget before the widget draws itself.
class LayerPainter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // It always returns false, so the widget still gets the paint event and draws over the layer
    // afterwards.
    if (event->type() != QEvent::Paint) return false;
    // The cast holds because ensureLayer only installs this filter on a QWidget.
    auto* view = static_cast<QWidget*>(watched);
    QPainter p(view);
    const QVariant background = view->property(kLayerBackground);
    if (background.isValid()) p.fillRect(view->rect(), background.value<QColor>());
    const QVariant border = view->property(kLayerBorderColor);
    const qreal width = view->property(kLayerBorderWidth).toReal();
    if (border.isValid() && width > 0) {
      // The border lies inside the bounds, as a layer's does.
      QPen pen(border.value<QColor>(), width);
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      // Pulling the rect in by half the pen width keeps the whole stroke inside: a width of 2
      // insets by 1 and covers pixels 0 to 2.
      p.drawRect(QRectF(view->rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    return false;
  }
};

// At most one painter per widget, found among its direct children. Because the widget is its
// parent, the painter is deleted with it.
void ensureLayer(QWidget* view) {
  if (view->findChild<LayerPainter*>(QString(), Qt::FindDirectChildrenOnly)) return;
  view->installEventFilter(new LayerPainter(view));
}

}  // namespace

// A null view is ignored. update() asks for a repaint so the new colour shows.
void setLayerBackgroundColor(QWidget* view, const QColor& color) {
  if (!view) return;
  ensureLayer(view);
  view->setProperty(kLayerBackground, color);
  view->update();
}

// A width of 0 or less is stored, but the painter draws no border for it.
void setLayerBorder(QWidget* view, const QColor& color, qreal width) {
  if (!view) return;
  ensureLayer(view);
  view->setProperty(kLayerBorderColor, color);
  view->setProperty(kLayerBorderWidth, width);
  view->update();
}

namespace AnimationHelper {

namespace {
// An opacity effect already set is reused. Otherwise a new one at full opacity is set, replacing
// any other graphics effect the widget had.
QGraphicsOpacityEffect* alphaEffect(QWidget* view) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
  if (!effect) {
    effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(1);
    view->setGraphicsEffect(effect);
  }
  return effect;
}
}  // namespace

void setAlphaValue(QWidget* view, qreal alpha) {
  if (view) alphaEffect(view)->setOpacity(alpha);
}

void fadeIn(QWidget* view, QEasingCurve::Type curve, double durationSeconds) {
  if (!view) return;
  QGraphicsOpacityEffect* effect = alphaEffect(view);
  // The animation is parented to the effect. It has no start value, so it runs from the current
  // opacity and deletes itself when it ends.
  auto* animation = new QPropertyAnimation(effect, "opacity", effect);
  // Seconds are rounded to whole milliseconds: 0.25 becomes 250.
  animation->setDuration(static_cast<int>(std::lround(durationSeconds * 1000)));
  animation->setEasingCurve(curve);
  animation->setEndValue(1.0);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

qreal alphaValue(const QWidget* view) {
  // This only reads: a null view, or a view without an opacity effect, reports 1.0 and gets no
  // effect installed.
  const auto* effect = view ? qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect()) : nullptr;
  return effect ? effect->opacity() : 1.0;
}

}  // namespace AnimationHelper

}  // namespace norv::ui
