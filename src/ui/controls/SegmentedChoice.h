#pragma once

#include <QStringList>
#include <QWidget>

namespace norv::ui {

// One choice out of a few, shown side by side (a segmented control): the
// chosen segment is a card-coloured pill on an accent track. A click picks a
// segment; with focus, Left and Right move the choice.
class SegmentedChoice : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kRadius = 8;
  static constexpr int kInset = 2;

  explicit SegmentedChoice(QStringList options, int current = 0, QWidget* parent = nullptr);

  const QStringList& options() const { return options_; }
  int currentIndex() const { return current_; }
  // Does not announce the change (for showing a value that came from a model).
  void setCurrentIndex(int index);
  QRect segmentRect(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // The user picked another option.
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  void pick(int index);
  QStringList options_;
  int current_;
};

}  // namespace norv::ui
