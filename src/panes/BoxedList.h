#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace norv::panes {

// The last row of a list: a plus and "Add …", across the list's width. Every
// list of the panes and the session form ends in one.
class AddRow : public QAbstractButton {
  Q_OBJECT
 public:
  explicit AddRow(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
};

// A list in a box: the caller's rows, a hairline, then its add row. The box
// keeps the card colour and a border in both looks.
class BoxedList : public QWidget {
  Q_OBJECT
 public:
  BoxedList(QWidget* rows, AddRow* add, QWidget* parent = nullptr);
  AddRow* addRow() const { return add_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void followRows();
  AddRow* add_;
  QWidget* rows_;
  QWidget* inset_ = nullptr;
  QWidget* line_ = nullptr;
};

}  // namespace norv::panes
