#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace norv::ui {
class Switch;
}

namespace norv::screens {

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

// A round mark: filled with a check in the primary colour when selected,
// an outline in the muted colour otherwise.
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

 signals:
  void toggled(bool checked);

 private:
  ui::Switch* switch_;
};

// Grey 12 px text that wraps to its full height.
QLabel* descriptionLabel(const QString& text);
// Plain text in `size` px, coloured from the palette role or a named colour.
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

// Hides a row now and deletes it once the event that removed it is over.
void discard(QWidget* widget);

QColor secondaryTextColor();
QColor systemRed();

}  // namespace norv::screens
