#pragma once

#include "ui/InputModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace norv::ui {

// Look of the text field: plain, or the kit's default (primary-coloured text,
// 4 px above and below, 12 px at the sides, a 30 % background-accent fill and
// 4 px rounded corners).
enum class TextFieldStyle { plain, defaultStyle };

// The frame that gives a line edit the default text-field look.
class DefaultTextFieldFrame : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kRadius = 4;
  static constexpr qreal kFillOpacity = 0.3;
  explicit DefaultTextFieldFrame(QLineEdit* field, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void applyColours();
  QLineEdit* field_;
};

// A single-line input for an optional string or integer owned by the caller.
// Edits that break the rules (too long, not digits) put the previous text
// back; see InputModel.
class Input : public QWidget {
  Q_OBJECT
 public:
  template <class T>
  Input(ValueBinding<T> value, std::optional<int> limit = std::nullopt,
        std::optional<QString> placeholder = std::nullopt, TextFieldStyle style = TextFieldStyle::defaultStyle,
        QWidget* parent = nullptr)
      : QWidget(parent) {
    auto model = std::make_shared<InputModel<T>>(std::move(value), limit);
    edit_ = [model](const QString& text) { model->setProxyValue(text); };
    displayed_ = [model] { return model->displayedText(); };
    proxy_ = [model] { return model->proxyValue(); };
    build(placeholder, style);
  }

  QLineEdit* field() const { return field_; }
  QString proxyValue() const { return proxy_(); }
  // Shows the bound value again after the caller changed it.
  void refresh();

 private:
  void build(const std::optional<QString>& placeholder, TextFieldStyle style);
  void onEdited(const QString& text);

  QLineEdit* field_ = nullptr;
  std::function<void(const QString&)> edit_;
  std::function<QString()> displayed_;
  std::function<QString()> proxy_;
};

// A large heading: 48 px, black weight, letters drawn 2.5 px closer.
class Title : public QLabel {
  Q_OBJECT
 public:
  static constexpr qreal kKerning = -2.5;
  explicit Title(const QString& title, QWidget* parent = nullptr);
};

}  // namespace norv::ui
