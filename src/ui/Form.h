#pragma once

#include "ui/Input.h"

#include <QLabel>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace norv::ui {

// A labelled Input with a line of help text under it. Label and description
// rows exist only when given.
class FormField : public QWidget {
  Q_OBJECT
 public:
  template <class T>
  FormField(std::optional<QString> label, ValueBinding<T> value, std::optional<QString> description = std::nullopt,
            std::optional<QString> placeholder = std::nullopt, std::optional<int> limit = std::nullopt,
            QWidget* parent = nullptr)
      : QWidget(parent) {
    build(label, new Input(std::move(value), limit, placeholder, TextFieldStyle::defaultStyle), description);
  }

  QLabel* label() const { return label_; }
  Input* input() const { return input_; }
  QLabel* description() const { return description_; }

 private:
  void build(const std::optional<QString>& label, Input* input, const std::optional<QString>& description);
  QLabel* label_ = nullptr;
  Input* input_ = nullptr;
  QLabel* description_ = nullptr;
};

// The card of a FormSection: card colour, 16 px padding, 12 px rounded corners.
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
