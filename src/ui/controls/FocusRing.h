#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace norv::ui {

// A ring in the accent colour drawn just outside a control while it has
// keyboard focus, so Tab shows where the keys go. It lives in the control's
// parent (a control cannot paint outside itself) and follows the control's
// geometry; the pointer goes through it.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kGap = 2;
  static constexpr qreal kLineWidth = 2;
  // Corner radius meaning "half the height": a capsule.
  static constexpr qreal kCapsule = -1;

  // Rings `frame` (the control itself when null) while `control` has focus.
  // A click that focuses a control shows the ring only when `onMouseFocus`
  // (text fields, where the keys go next). Attaching twice changes nothing.
  static FocusRing* attach(QWidget* control, qreal cornerRadius, QWidget* frame = nullptr, bool onMouseFocus = false);
  static FocusRing* of(const QWidget* control);

  bool isShown() const { return shown_; }
  void setCornerRadius(qreal radius) {
    radius_ = radius;
    update();
  }
  QWidget* frame() const { return frame_; }
  // A fixed colour, for a window drawn in one look whatever the desktop's.
  void setColor(const QColor& color) {
    color_ = color;
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  FocusRing(QWidget* control, QWidget* frame, qreal radius, bool onMouseFocus);
  void follow();
  void setShown(bool shown);

  QPointer<QWidget> control_;
  QPointer<QWidget> frame_;
  qreal radius_;
  bool onMouseFocus_;
  bool shown_ = false;
  std::optional<QColor> color_;
};

// Keyboard use of a button or switch: it takes focus with Tab, shows the
// ring, and Return or Enter clicks it as Space already does.
void makeKeyboardControl(QWidget* button, qreal cornerRadius);

// Return or Enter clicks the button as Space does; for a button that draws its own focus.
void clickOnReturn(QWidget* button);

}  // namespace norv::ui
