#pragma once

#include <QAbstractButton>

namespace norv::screens {

// The panes' add button: a "plus" on a 32 px rounded square in the accent
// background, with the pointing hand over it. The sessions pane and the
// allowances pane both use it.
class PlusButton : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr int kSide = 32;
  explicit PlusButton(const QString& accessibleName, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {kSide, kSide}; }
  // The colour the plus is drawn in: the one that reads on the fill.
  QColor glyphColor() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace norv::screens
