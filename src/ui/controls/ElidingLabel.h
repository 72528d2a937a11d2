#pragma once

#include <QLabel>

namespace norv::ui {

// One line of plain text, cut with an ellipsis at its end when the label is narrower than
// the text. Its size hint stays the whole text's, so a layout with room shows all of it and
// a screen reader still reads all of it.
class ElidingLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidingLabel(const QString& text = {}, QWidget* parent = nullptr);
  // What is drawn at the current width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace norv::ui
