#pragma once

#include "ui/controls/Input.h"

#include <QLabel>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace norv::ui {

// A labelled Input with a line of help text under it. Label and description
// rows exist only when given. It takes the full width of its section, and can
// show an inline error right under the input.
class FormField : public QWidget {
  Q_OBJECT
 public:
  template <class T>
  FormField(const std::optional<QString>& label, ValueBinding<T> value,
            const std::optional<QString>& description = std::nullopt,
            const std::optional<QString>& placeholder = std::nullopt, std::optional<int> limit = std::nullopt,
            QWidget* parent = nullptr)
      : QWidget(parent) {
    build(label, new Input(std::move(value), limit, placeholder, TextFieldStyle::defaultStyle), description);
  }

  QLabel* label() const { return label_; }
  Input* input() const { return input_; }
  QLabel* description() const { return description_; }

  // Shows `error` under the input (and outlines the input in the error
  // colour); none clears it.
  void setError(const std::optional<QString>& error);
  std::optional<QString> error() const;
  QLabel* errorLabel() const { return error_; }

 private:
  void build(const std::optional<QString>& label, Input* input, const std::optional<QString>& description);
  QLabel* label_ = nullptr;
  Input* input_ = nullptr;
  QLabel* error_ = nullptr;
  QLabel* description_ = nullptr;
};

// One row of a section: a title (and optional help text under it) on the
// leading side, the caller's control on the trailing side, across the full
// width. Switches, pickers and buttons sit in rows like this.
class FormRow : public QWidget {
  Q_OBJECT
 public:
  FormRow(const QString& title, QWidget* control, std::optional<QString> description = std::nullopt,
          QWidget* parent = nullptr);
  QLabel* title() const { return title_; }
  QLabel* description() const { return description_; }
  QWidget* control() const { return control_; }

 private:
  QLabel* title_;
  QLabel* description_ = nullptr;
  QWidget* control_;
};

// The card of a FormSection: card colour, 16 px padding, 12 px rounded
// corners, and a 1 px border that sets it apart from a window of nearly the
// same colour.
class FormCard : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kRadius = 12;
  explicit FormCard(QWidget* content, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A caller's header above a card holding the caller's rows.
class FormSection : public QWidget {
  Q_OBJECT
 public:
  FormSection(QWidget* header, QWidget* content, QWidget* parent = nullptr);
  FormCard* card() const { return card_; }

 private:
  FormCard* card_;
};

}  // namespace norv::ui
