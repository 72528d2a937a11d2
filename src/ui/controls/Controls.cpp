#include "ui/controls/Controls.h"

#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"
#include "ui/effects/Animation.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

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

}  // namespace norv::ui
