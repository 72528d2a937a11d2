#include "ui/controls/Controls.h"

#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"
#include "ui/effects/Animation.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <cmath>
#include <utility>

namespace norv::ui {

Switch::Switch(QWidget* parent) : QAbstractButton(parent), slide_(new QVariantAnimation(this)) {
  setCheckable(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_Hover);
  pointingHandOnHover(this);
  makeKeyboardControl(this, FocusRing::kCapsule);
  slide_->setDuration(kSlideMs);
  slide_->setEasingCurve(QEasingCurve::InOutCubic);
  connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    knob_ = v.toReal();
    update();
  });
  connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

void Switch::checkStateSet() {
  // Called for every change of the state, also one made with the signals
  // blocked: the knob always ends where the track says.
  QAbstractButton::checkStateSet();
  const qreal target = isChecked() ? 1.0 : 0.0;
  slide_->stop();
  if (!isVisible()) {
    knob_ = target;
    update();
    return;
  }
  slide_->setStartValue(knob_);
  slide_->setEndValue(target);
  slide_->start();
}

void Switch::nextCheckState() {
  QAbstractButton::nextCheckState();
  checkStateSet();
}

QColor Switch::trackColor() const {
  const QColor base = isChecked() ? primaryColor() : mutedForegroundColor();
  if (!hovered_) return base;
  // Hover moves the track a little towards the text colour.
  const bool dark = Theme::instance().appearance() == Appearance::Dark;
  return dark ? lighterColor(base, 8) : darkerColor(base, 8);
}

QColor Switch::knobColor() const { return readableOn(trackColor()); }

void Switch::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  hovered_ = true;
  update();
}

void Switch::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  update();
}

void Switch::hideEvent(QHideEvent* event) {
  QAbstractButton::hideEvent(event);
  finishNow(slide_);
}

void Switch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(0.5);
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal r = track.height() / 2;
  QPainterPath path;
  path.addRoundedRect(track, r, r);
  p.fillPath(path, trackColor());
  const qreal knob = track.height() - 4;
  // Off at the leading edge, on at the trailing one: right to left, on is at the left.
  qreal off = track.left() + 2;
  qreal on = track.right() - 2 - knob;
  if (layoutDirection() == Qt::RightToLeft) std::swap(off, on);
  p.setPen(Qt::NoPen);
  p.setBrush(knobColor());
  p.drawEllipse(QRectF(off + (on - off) * knob_, track.top() + 2, knob, knob));
}

namespace {

constexpr const char* kLayerBackground = "norvLayerBackground";
constexpr const char* kLayerBorderColor = "norvLayerBorderColor";
constexpr const char* kLayerBorderWidth = "norvLayerBorderWidth";

// Paints the "layer" of a widget before the widget draws itself.
class LayerPainter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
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
      p.drawRect(QRectF(view->rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    return false;
  }
};

void ensureLayer(QWidget* view) {
  // Found by name: a class without its own meta-object matches any child.
  static const QString kName = QStringLiteral("norvLayerPainter");
  if (view->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  auto* painter = new LayerPainter(view);
  painter->setObjectName(kName);
  view->installEventFilter(painter);
}

}  // namespace

void setLayerBackgroundColor(QWidget* view, const QColor& color) {
  if (!view) return;
  ensureLayer(view);
  view->setProperty(kLayerBackground, color);
  view->update();
}

void setLayerBorder(QWidget* view, const QColor& color, qreal width) {
  if (!view) return;
  ensureLayer(view);
  view->setProperty(kLayerBorderColor, color);
  view->setProperty(kLayerBorderWidth, width);
  view->update();
}

namespace AnimationHelper {

namespace {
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
  auto* animation = new QPropertyAnimation(effect, "opacity", effect);
  animation->setDuration(static_cast<int>(std::lround(durationSeconds * 1000)));
  animation->setEasingCurve(curve);
  animation->setEndValue(1.0);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

qreal alphaValue(const QWidget* view) {
  const auto* effect = view ? qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect()) : nullptr;
  return effect ? effect->opacity() : 1.0;
}

}  // namespace AnimationHelper

}  // namespace norv::ui
