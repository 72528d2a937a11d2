#pragma once

#include "ui/DesignTokens.h"

#include <QAbstractButton>
#include <QColor>
#include <QEasingCurve>
#include <QPushButton>

#include <optional>
#include <variant>

class QVariantAnimation;

namespace norv::ui {

// A push button that shows the pointing hand while the pointer is over it.
class CursorPointerButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CursorPointerButton(QWidget* parent = nullptr);
  explicit CursorPointerButton(const QString& title, QWidget* parent = nullptr);
};

// A drawn button: fill, optional stroke, rounded (a capsule by default), a
// centred 14 px title clipped 12 px in from each side, and a fill that fades
// to the hover colour over 0.1 s.
class PrimaryButton : public CursorPointerButton {
  Q_OBJECT
 public:
  struct Stroke {
    QColor color;
    qreal width = 1;
  };
  struct Full {};
  using BorderRadius = std::variant<int, Full>;

  static constexpr qreal kHorizontalPadding = 12;
  static constexpr int kHoverMs = 100;
  static constexpr int kTitlePixels = 14;

  // Without a title colour the title takes the colour that reads on the
  // primary fill (white in the light look, dark in the dark one).
  explicit PrimaryButton(std::optional<QColor> titleColor = std::nullopt,
                         std::optional<QColor> backgroundColor = std::nullopt,
                         QColor onHoverBackgroundColor = QColor(255, 59, 48),
                         std::optional<Stroke> stroke = std::nullopt, BorderRadius borderRadius = Full{},
                         QWidget* parent = nullptr);

  // The setters only store: the look follows at the next paint or hover change.
  QColor titleColor() const { return titleColor_.value_or(primaryForegroundColor()); }
  void setTitleColor(QColor c) { titleColor_ = c; }
  QColor backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(QColor c) { backgroundColor_ = c; }
  QColor onHoverBackgroundColor() const { return onHoverBackgroundColor_; }
  void setOnHoverBackgroundColor(QColor c) { onHoverBackgroundColor_ = c; }
  std::optional<Stroke> stroke() const { return stroke_; }
  void setStroke(std::optional<Stroke> s) { stroke_ = s; }
  BorderRadius borderRadius() const { return borderRadius_; }
  void setBorderRadius(BorderRadius r) { borderRadius_ = r; }

  // The colour the fill is showing or fading to, and the one shown now.
  QColor appliedBackgroundColor() const { return applied_; }
  QColor shownBackgroundColor() const { return shown_; }
  qreal cornerRadius() const;
  QVariantAnimation* backgroundAnimation() const { return animation_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void animateBackgroundColor();
  std::optional<QColor> titleColor_;
  QColor backgroundColor_;
  QColor onHoverBackgroundColor_;
  std::optional<Stroke> stroke_;
  BorderRadius borderRadius_;
  QColor applied_;
  QColor shown_;
  QVariantAnimation* animation_;
};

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
