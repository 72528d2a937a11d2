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

}  // namespace norv::ui
