/*
 * Builds the form widgets. FormField stacks an optional label, an Input, a hidden error line and
 * an optional description in one column. FormRow sets a wrapping title and optional help text
 * beside the caller's control. FormCard paints a rounded, bordered card around content, and
 * FormSection puts a header above one. A FormField's accessible description is shared: setError
 * replaces it with the error text, and clearing the error puts the description's text back.
 * Colours are re-read when the appearance changes, so every part follows the theme.
 */
#include "ui/controls/Form.h"

#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace norv::ui {

namespace {

// A wrapping line of 12 px text under a field or a row title, in a colour
// that follows the appearance.
QLabel* smallText(const QString& text, QColor (*colour)()) {
  QLabel* label = plainTextLabel(text, systemFont(FontSize::small));
  label->setWordWrap(true);
  // The colour is a function called on each appearance change, so the label takes the current
  // theme's colour rather than one fixed at creation.
  followAppearance(label, [label, colour] { setTextColor(label, colour()); });
  return label;
}

}  // namespace

// Called once from the template constructor; label_ and description_ stay null when not given, so
// their getters then return null.
void FormField::build(const std::optional<QString>& label, Input* input, const std::optional<QString>& description) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(static_cast<int>(Padding::s));
  if (label) {
    label_ = plainTextLabel(*label, systemFont(FontSize::regular));
    column->addWidget(label_);
  }
  input_ = input;
  column->addWidget(input_);
  // A screen reader names the field after its label, not its placeholder.
  if (label) {
    // The buddy is the line edit inside the Input, not the Input wrapper, so the label's focus
    // goes straight to the text.
    label_->setBuddy(input_->field());
    input_->field()->setAccessibleName(*label);
  }
  // The error label always exists, hidden until needed, so setError only toggles it and its place
  // between input and description never moves.
  error_ = smallText(QString(), &errorTextColor);
  error_->hide();
  column->addWidget(error_);
  if (description) {
    description_ = smallText(*description, &mutedForegroundColor);
    column->addWidget(description_);
    input_->field()->setAccessibleDescription(*description);
  }
}

// Example: setError("Required") shows the line, outlines the frame and makes "Required" the
// accessible description; setError(nullopt) hides it and restores the description text, or an
// empty one.
void FormField::setError(const std::optional<QString>& error) {
  error_->setText(error.value_or(QString()));
  error_->setVisible(error.has_value());
  // The frame is null with the plain style, so only the framed look gets an error outline.
  if (input_->frame()) input_->frame()->setError(error.has_value());
  input_->field()->setAccessibleDescription(error.value_or(description_ ? description_->text() : QString()));
}

std::optional<QString> FormField::error() const {
  // Visibility, not text, decides: setError with an empty string shows an empty error, and this
  // returns an empty string rather than nothing.
  if (error_->isHidden()) return std::nullopt;
  return error_->text();
}

FormRow::FormRow(const QString& title, QWidget* control, std::optional<QString> description, QWidget* parent)
    : QWidget(parent), title_(plainTextLabel(title, systemFont(FontSize::regular))), control_(control) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(static_cast<int>(Padding::m));
  auto* text = new QVBoxLayout;
  text->setSpacing(static_cast<int>(Padding::xxs));
  title_->setWordWrap(true);
  text->addWidget(title_);
  if (description) {
    description_ = smallText(*description, &mutedForegroundColor);
    text->addWidget(description_);
  }
  // Stretch 1 gives the text column all spare width, so the control keeps its own size at the
  // trailing edge.
  row->addLayout(text, 1);
  if (control_) row->addWidget(control_, 0, Qt::AlignVCenter | Qt::AlignRight);
  nameAfterLabel(control_, title);
  if (control_ && description) control_->setAccessibleDescription(*description);
}

FormCard::FormCard(QWidget* content, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  const int pad = static_cast<int>(Padding::l);
  layout->setContentsMargins(pad, pad, pad, pad);
  if (content) layout->addWidget(content);
  // paintEvent reads the card and border colours, so a repaint on each appearance change is
  // enough; qOverload picks the no-argument update().
  connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

void FormCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The half-pixel inset centres the 1 px stroke on pixel centres inside the widget, so the border
  // is crisp and not clipped.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  p.fillPath(path, cardColor());
  p.strokePath(path, QPen(borderColor(), 1));
}

FormSection::FormSection(QWidget* header, QWidget* content, QWidget* parent)
    : QWidget(parent), card_(new FormCard(content)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(static_cast<int>(Padding::s));
  // Left alignment keeps the header at its natural width instead of stretching it.
  if (header) column->addWidget(header, 0, Qt::AlignLeft);
  column->addWidget(card_);
}

}  // namespace norv::ui
