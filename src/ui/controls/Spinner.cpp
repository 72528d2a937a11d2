/*
 * Paints a fixed-size open ring through CustomSpinnerStyle at the angle fed by a looping 0→360
 * animation. The animation runs from show to hide, and each value change stores the angle and
 * schedules a repaint.
 */
#include "ui/controls/Spinner.h"

#include "ui/controls/ButtonStyles.h"

#include <QPainter>
#include <QVariantAnimation>

namespace norv::ui {

Spinner::Spinner(int size, QColor color, QWidget* parent)
    : QWidget(parent), size_(size), color_(color), rotation_(new QVariantAnimation(this)) {
  setFixedSize(size_, size_);
  setAttribute(Qt::WA_TranslucentBackground);
  rotation_->setStartValue(0.0);
  rotation_->setEndValue(360.0);
  rotation_->setDuration(kTurnMs);
  rotation_->setEasingCurve(QEasingCurve::Linear);
  // A loop count of −1 repeats the one-second turn forever.
  rotation_->setLoopCount(-1);
  connect(rotation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    angle_ = v.toDouble();
    update();
  });
}

void Spinner::showEvent(QShowEvent*) {
  // The guard keeps a second show event from restarting a running turn at 0°.
  if (rotation_->state() != QAbstractAnimation::Running) rotation_->start();
}

void Spinner::hideEvent(QHideEvent*) { rotation_->stop(); }

void Spinner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The ring's line straddles its path; keep all of it inside the frame.
  const qreal ring = size_ - CustomSpinnerStyle::kLineWidth;
  CustomSpinnerStyle{ring, color_}.paint(p, QRectF(rect()).center(), angle_);
}

}  // namespace norv::ui
