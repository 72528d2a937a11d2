#pragma once

#include "ui/DesignTokens.h"

#include <QAbstractButton>
#include <QColor>
#include <QEasingCurve>

class QVariantAnimation;

namespace norv::ui {

// An on/off switch with the pointing hand over it. The knob slides when the
// switch flips; hover shades the track; Tab focus shows the ring and Space or
// Return flips it.
class Switch : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr int kSlideMs = 150;

  explicit Switch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {38, 22}; }

  // 0 with the knob at the off end, 1 at the on end.
  qreal knobPosition() const { return knob_; }
  QVariantAnimation* slideAnimation() const { return slide_; }
  bool isHovered() const { return hovered_; }
  // Colours drawn now, for the current appearance.
  QColor trackColor() const;
  QColor knobColor() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void hideEvent(QHideEvent*) override;
  void checkStateSet() override;
  void nextCheckState() override;

 private:
  qreal knob_ = 0;
  bool hovered_ = false;
  QVariantAnimation* slide_;
};

// A background fill and a border painted under a widget's own drawing.
void setLayerBackgroundColor(QWidget* view, const QColor& color);
void setLayerBorder(QWidget* view, const QColor& color, qreal width);

namespace AnimationHelper {
// Fades the view from its current opacity to fully opaque; nothing for null.
void fadeIn(QWidget* view, QEasingCurve::Type curve, double durationSeconds);
// A view's alpha, the value fadeIn starts from (1 until set).
qreal alphaValue(const QWidget* view);
void setAlphaValue(QWidget* view, qreal alpha);
}  // namespace AnimationHelper

}  // namespace norv::ui
