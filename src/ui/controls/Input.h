#pragma once

#include "ui/controls/InputModel.h"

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

// The frame that gives a line edit the default text-field look. A 1 px
// border sets the field apart where the fill alone would not (a pale fill on
// a white card); it turns to the error colour while the field shows an error.
class DefaultTextFieldFrame : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kRadius = 4;
  static constexpr qreal kFillOpacity = 0.3;
  explicit DefaultTextFieldFrame(QLineEdit* field, QWidget* parent = nullptr);

  bool hasError() const { return error_; }
  void setError(bool error);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void applyColours();
  QLineEdit* field_;
  bool error_ = false;
};

// A single-line input for an optional string or integer owned by the caller.
// Edits that break the rules (too long, not digits) put the previous text
// back; see InputModel.
class Input : public QWidget {
  Q_OBJECT
 public:
  template <class T>
  Input(ValueBinding<T> value, std::optional<int> limit = std::nullopt,
        const std::optional<QString>& placeholder = std::nullopt, TextFieldStyle style = TextFieldStyle::defaultStyle,
        QWidget* parent = nullptr)
      : QWidget(parent) {
    auto observe = value.observe;
    auto model = std::make_shared<InputModel<T>>(std::move(value), limit);
    edit_ = [model](const QString& text) { model->setProxyValue(text); };
    displayed_ = [model] { return model->displayedText(); };
    proxy_ = [model] { return model->proxyValue(); };
    sync_ = [model] { model->syncFromValue(); };
    build(placeholder, style);
    if (observe) observe(this, [this] { modelChanged(); });
  }

  QLineEdit* field() const { return field_; }
  // The look's frame; null with the plain style.
  DefaultTextFieldFrame* frame() const { return frame_; }
  QString proxyValue() const { return proxy_(); }
  // Shows the bound value again (a binding that announces its changes does
  // this by itself).
  void refresh();

 private:
  void build(const std::optional<QString>& placeholder, TextFieldStyle style);
  void onEdited(const QString& text);
  // A change made elsewhere shows at once, or when the user stops typing.
  void modelChanged();

  QLineEdit* field_ = nullptr;
  DefaultTextFieldFrame* frame_ = nullptr;
  bool pendingModelChange_ = false;
  bool writing_ = false;
  std::function<void(const QString&)> edit_;
  std::function<QString()> displayed_;
  std::function<QString()> proxy_;
  std::function<void()> sync_;
};

// A large heading: 48 px, black weight, letters drawn 2.5 px closer.
class Title : public QLabel {
  Q_OBJECT
 public:
  static constexpr qreal kKerning = -2.5;
  explicit Title(const QString& title, QWidget* parent = nullptr);
};

}  // namespace norv::ui
