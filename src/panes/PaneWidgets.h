#pragma once

#include <QAbstractButton>
#include <QBoxLayout>
#include <QColor>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace norv::ui {
class Switch;
}
namespace norv::core {
class Uuid;
}

namespace norv::panes {

using ColorSource = std::function<QColor()>;

// One of our symbols, tinted when painted so it follows light and dark.
class SymbolView : public QWidget {
  Q_OBJECT
 public:
  SymbolView(QString name, int side, ColorSource color, QWidget* parent = nullptr);
  void setName(const QString& name);
  const QString& name() const { return name_; }
  QSize sizeHint() const override { return {side_, side_}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString name_;
  int side_;
  ColorSource color_;
};

// A borderless button showing one symbol, with the pointing hand over it.
class SymbolButton : public QAbstractButton {
  Q_OBJECT
 public:
  SymbolButton(QString name, int side, ColorSource color, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {side_ + 4, side_ + 4}; }
  const QString& name() const { return name_; }
  void setName(const QString& name);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString name_;
  int side_;
  ColorSource color_;
};

// A checkbox mark (one of several choices): a rounded square filled with a
// check in the primary colour when selected, an outline otherwise.
class SelectionMark : public QWidget {
  Q_OBJECT
 public:
  explicit SelectionMark(QWidget* parent = nullptr);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  QSize sizeHint() const override { return {18, 18}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool selected_ = false;
};

// A settings row: optional symbol, title, a switch at the trailing edge and
// a wrapping grey description below. `toggled` fires for the user's clicks
// only; setChecked from the model never echoes back.
class SwitchRow : public QWidget {
  Q_OBJECT
 public:
  SwitchRow(const QString& symbol, const QString& title, const QString& description, QWidget* parent = nullptr);
  void setChecked(bool checked);
  bool isChecked() const;
  ui::Switch* control() const { return switch_; }
  // A click writes through `write`, then shows `read` again, so a change the
  // settings refused (a failed save) never stays on screen.
  void bind(std::function<bool()> read, std::function<void(bool)> write);

 signals:
  void toggled(bool checked);

 private:
  ui::Switch* switch_;
};

// Grey 12 px text that wraps to its full height.
QLabel* descriptionLabel(const QString& text);
// Plain text in `size` px, coloured from the palette role or a named colour.
// The font of textLabel(), for a label made elsewhere.
QFont textFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QLabel* textLabel(const QString& text, int pixelSize, QFont::Weight weight = QFont::Normal);
void setTextColor(QLabel* label, ColorSource color);

// A horizontal hairline between groups.
QWidget* divider();

// Refuses any text with a control character (pasted line breaks, escapes).
class NoControlCharacters : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Shows `text` unless the field already does, without signalling an edit, so
// a model refresh never moves the cursor of the field being typed in.
void refreshText(QLineEdit* field, const QString& text);

// A tooltip that shows `text` as it is, never as markup.
QString plainToolTip(const QString& text);
// The tooltip of plainToolTip(), and the same text, without markup, as the
// description a screen reader reads (Qt reads the tooltip's markup there).
void setPlainToolTip(QWidget* widget, const QString& text);

// The key a row of an entry is kept under.
QString idKey(const core::Uuid& id);

// Hides a row now and deletes it once the event that removed it is over.
void discard(QWidget* widget);

// The rows of a list, one per key, in a layout: a refresh updates and moves
// the rows it keeps, makes the new ones and discards the others, so a row
// (and the field being typed in) lives as long as its entry.
template <typename Row>
class KeyedRows {
 public:
  explicit KeyedRows(QBoxLayout* stack) : stack_(stack) {}

  template <typename Items, typename KeyOf, typename Make, typename Update>
  void reconcile(const Items& items, KeyOf keyOf, Make make, Update update) {
    QHash<QString, Row*> kept;
    QList<Row*> order;
    for (const auto& item : items) {
      const QString key = keyOf(item);
      if (kept.contains(key)) continue;  // a repeated key shows once
      Row* row = rows_.take(key);
      if (row)
        update(row, item);
      else
        row = make(item);
      kept.insert(key, row);
      order << row;
    }
    for (Row* gone : std::as_const(rows_)) discard(gone);  // its button may be mid-click
    rows_ = kept;
    for (int index = 0; index < order.size(); ++index) {
      if (stack_->indexOf(order[index]) == index) continue;
      stack_->removeWidget(order[index]);
      stack_->insertWidget(index, order[index]);
    }
  }
  Row* row(const QString& key) const { return rows_.value(key); }
  int count() const { return int(rows_.size()); }
  // In the order shown.
  QList<Row*> ordered() const {
    QList<Row*> rows;
    for (int i = 0; i < stack_->count(); ++i)
      if (auto* row = dynamic_cast<Row*>(stack_->itemAt(i)->widget())) rows << row;
    return rows;
  }

 private:
  QBoxLayout* stack_;
  QHash<QString, Row*> rows_;
};

QColor secondaryTextColor();
// The title of a warning ("Warning", "Session is incorrect", a missing permission).
QColor warningTitleColor();
// Destructive glyphs and error text: the kit's error colour.
QColor systemRed();

}  // namespace norv::panes
