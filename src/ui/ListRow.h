#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace norv::ui {

// One entry of an editable list (a blocked application, a website): an icon,
// the entry's text and a remove button at the trailing edge. Stack rows in a
// FormCard or a scroll area; the caller keeps them by id and removes the row
// when its model drops the entry.
class ListRow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kIconSize = 24;
  static constexpr int kRemoveSize = 24;

  ListRow(const QPixmap& icon, const QString& text, std::function<void()> onRemove, QWidget* parent = nullptr);

  QLabel* icon() const { return icon_; }
  QLabel* text() const { return text_; }
  QAbstractButton* removeButton() const { return remove_; }

 private:
  QLabel* icon_;
  QLabel* text_;
  QAbstractButton* remove_;
};

}  // namespace norv::ui
