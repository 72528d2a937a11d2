#include "ui/Spinner.h"

#include <QPainter>
#include <QVariantAnimation>

namespace norv::ui {

namespace {

// The ring of the spinner style: 70 % of a circle, the gap over the first
// 30 % of its path (which starts at three o'clock and runs clockwise), 2 px
// wide with round caps.
void paintRing(QPainter& p, const QRectF& frame, const QColor& color) {
  constexpr qreal kLineWidth = 2;
  QPen pen(color, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QRectF circle = frame.adjusted(kLineWidth / 2, kLineWidth / 2, -kLineWidth / 2, -kLineWidth / 2);
  // Qt counts angles counter-clockwise in sixteenths of a degree.
  p.drawArc(circle, -108 * 16, -252 * 16);
}

}  // namespace

Spinner::Spinner(int size, QColor color, QWidget* parent)
    : QWidget(parent), size_(size), color_(color), rotation_(new QVariantAnimation(this)) {
  setFixedSize(size_, size_);
  setAttribute(Qt::WA_TranslucentBackground);
  rotation_->setStartValue(0.0);
  rotation_->setEndValue(360.0);
  rotation_->setDuration(kTurnMs);
  rotation_->setEasingCurve(QEasingCurve::Linear);
  rotation_->setLoopCount(-1);
  connect(rotation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    angle_ = v.toDouble();
    update();
  });
}

void Spinner::showEvent(QShowEvent*) {
  if (rotation_->state() != QAbstractAnimation::Running) rotation_->start();
}

void Spinner::hideEvent(QHideEvent*) { rotation_->stop(); }

void Spinner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = QRectF(rect()).center();
  p.translate(centre);
  p.rotate(angle_);
  p.translate(-centre);
  paintRing(p, QRectF(0, 0, size_, size_), color_);
}

}  // namespace norv::ui
