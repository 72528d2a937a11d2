#pragma once

#include <QWidget>

namespace norv::sessions {

// A clock face to pick a time of day: a click or drag on the inner dial picks
// the hour, on the outer ring the minute; the middle flips the half of the day (a 24-hour dial); arrow
// keys step the minute. It shows what it is given and reports the user's picks
// only, so it and a time field can show one value.
class ClockFace : public QWidget {
  Q_OBJECT

 public:
  explicit ClockFace(QWidget* parent = nullptr);
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  // Shows the time without reporting it.
  void setTime(int hour, int minute);
  QSize sizeHint() const override { return {136, 136}; }

 signals:
  void timePicked(int hour, int minute);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  enum class Hand { none, hour, minute };
  void pickAt(QPointF point, bool press);
  void pick(int hour, int minute);
  int hour_ = 0;
  int minute_ = 0;
  Hand dragging_ = Hand::none;
};

}  // namespace norv::sessions
