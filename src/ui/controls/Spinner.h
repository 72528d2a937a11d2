#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace norv::ui {

// An open ring that turns clockwise once a second while it is on screen.
class Spinner : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kTurnMs = 1000;

  Spinner(int size, QColor color, QWidget* parent = nullptr);

  int diameter() const { return size_; }
  QColor color() const { return color_; }
  void setColor(const QColor& color) {
    color_ = color;
    update();
  }
  double rotationAngle() const { return angle_; }
  // The endless turn; tests drive it by setting its current time.
  QVariantAnimation* rotation() const { return rotation_; }

  QSize sizeHint() const override { return {size_, size_}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  int size_;
  QColor color_;
  double angle_ = 0;
  QVariantAnimation* rotation_;
};

}  // namespace norv::ui
