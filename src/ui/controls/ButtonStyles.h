#pragma once

// The looks of the app's buttons. A StyledButton is the clickable widget; its
// ButtonStyle decides size, painting and hover behaviour. No style has a
// pressed look, and a disabled button (or one inside a disabled parent) is
// painted whole at opacity 0.5.

#include "ui/DesignTokens.h"

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

#include <QPointer>

#include <memory>
#include <vector>

class QVariantAnimation;

namespace norv::ui {

class StyledButton;

// An open ring: a circle whose first 30 % (clockwise from three o'clock) is
// left out, stroked 2 wide with round caps. It does not turn by itself.
struct CustomSpinnerStyle {
  static constexpr qreal kLineWidth = 2;
  static constexpr qreal kGapFraction = 0.3;

  qreal size;
  QColor color;

  // The ring's path inside a size × size square centred on `centre`.
  QPainterPath ringPath(QPointF centre) const;
  void paint(QPainter& painter, QPointF centre, qreal rotationDegrees = 0) const;
};

class ButtonStyle {
 public:
  explicit ButtonStyle(bool isFullWidth) : fullWidth_(isFullWidth) {}
  virtual ~ButtonStyle();
  ButtonStyle(const ButtonStyle&) = delete;
  ButtonStyle& operator=(const ButtonStyle&) = delete;

  bool isFullWidth() const { return fullWidth_; }

  // Called once when the button takes the style: the place to hook animations
  // and cursor handling onto the button.
  virtual void attach(StyledButton& button) { (void)button; }
  virtual QSize sizeHint(const StyledButton& button) const = 0;
  virtual void paint(QPainter& painter, const StyledButton& button) const = 0;
  virtual void hoverChanged(StyledButton& button, bool hovered) {
    (void)button;
    (void)hovered;
  }
  virtual void shown(StyledButton& button) { (void)button; }
  // The button left the screen: no animation of a hidden button keeps running.
  virtual void hidden(StyledButton& button) { (void)button; }
  // Corner radius of the drawn shape, which the focus ring follows.
  virtual qreal cornerRadius() const { return 0; }

 protected:
  // Draws `text` centred in `rect` with the given font and colour.
  static void drawLabel(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                        const QColor& color);

  // Helpers a style hangs on its button (animations, event filters) are
  // removed with the style, so a button can change style safely.
  template <class T>
  T* own(T* object) {
    owned_.emplace_back(object);
    return object;
  }

 private:
  bool fullWidth_;
  std::vector<QPointer<QObject>> owned_;
};

class StyledButton : public QAbstractButton {
  Q_OBJECT
 public:
  StyledButton(const QString& text, std::unique_ptr<ButtonStyle> style, QWidget* parent = nullptr);
  ~StyledButton() override;

  ButtonStyle& buttonStyle() const { return *style_; }
  template <class S>
  S* buttonStyleAs() const {
    return dynamic_cast<S*>(style_.get());
  }
  void setButtonStyle(std::unique_ptr<ButtonStyle> style);

  // The opacity the whole button is painted at (0.5 while disabled).
  qreal paintOpacity() const { return isEnabled() ? 1.0 : 0.5; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applySizePolicy();
  std::unique_ptr<ButtonStyle> style_;
};

// The primary action: primary fill, secondary-colour 14 px label, a ring
// spinner in place of the label while loading (same size either way).
class NorvButtonStyle : public ButtonStyle {
 public:
  static constexpr qreal kSpinnerSize = 20;
  static constexpr qreal kRadius = 8;
  static constexpr int kFadeMs = 200;
  static constexpr int kTurnMs = 1000;

  NorvButtonStyle(bool isLoading, bool isFullWidth);

  bool isLoading() const { return loading_; }
  void setLoading(bool loading);
  bool isHovered() const { return hovered_; }
  qreal rotationAngle() const { return rotation_; }
  // 0 shows the label, 1 the spinner; animated between the two only while
  // the pointer is over the button.
  qreal loadingProgress() const { return progress_; }
  QVariantAnimation* rotationAnimation() const { return rotationAnimation_; }
  QVariantAnimation* fadeAnimation() const { return fadeAnimation_; }

  void attach(StyledButton& button) override;
  QSize sizeHint(const StyledButton& button) const override;
  void paint(QPainter& painter, const StyledButton& button) const override;
  void hoverChanged(StyledButton& button, bool hovered) override;
  void shown(StyledButton& button) override;
  void hidden(StyledButton& button) override;
  qreal cornerRadius() const override { return kRadius; }

 private:
  // The ring turns only while it can be seen: on screen and (fading to) loading.
  void updateRotation();
  bool loading_;
  bool hovered_ = false;
  qreal rotation_ = 0;
  qreal progress_;
  StyledButton* button_ = nullptr;
  QVariantAnimation* rotationAnimation_ = nullptr;
  QVariantAnimation* fadeAnimation_ = nullptr;
};

// A lighter action: primary tint (10 %, 20 % while hovered) behind a
// primary-colour 12 px label.
class SecondaryButtonStyle : public ButtonStyle {
 public:
  static constexpr qreal kRadius = 6;
  static constexpr qreal kTint = 0.1;
  static constexpr qreal kHoverTint = 0.2;
  static constexpr int kHoverMs = 100;

  // Tinted with the primary colour; a destructive action takes the error colour instead.
  enum class Role { normal, destructive };
  explicit SecondaryButtonStyle(bool isFullWidth = false, Role role = Role::normal);
  Role role() const { return role_; }

  bool isHovered() const { return hovered_; }
  qreal tint() const { return tint_; }
  QVariantAnimation* hoverAnimation() const { return hoverAnimation_; }

  void attach(StyledButton& button) override;
  QSize sizeHint(const StyledButton& button) const override;
  void paint(QPainter& painter, const StyledButton& button) const override;
  void hoverChanged(StyledButton& button, bool hovered) override;
  void hidden(StyledButton& button) override;
  qreal cornerRadius() const override { return kRadius; }

 private:
  Role role_;
  bool hovered_ = false;
  qreal tint_ = kTint;
  QVariantAnimation* hoverAnimation_ = nullptr;
};

// A text-only action in the primary colour, in the button's own font; the
// label is the whole hit area.
class TextButtonStyle : public ButtonStyle {
 public:
  explicit TextButtonStyle(bool isFullWidth) : ButtonStyle(isFullWidth) {}

  void attach(StyledButton& button) override;
  QSize sizeHint(const StyledButton& button) const override;
  void paint(QPainter& painter, const StyledButton& button) const override;
};

}  // namespace norv::ui
