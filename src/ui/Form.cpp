/*
 * Builds the kit's form pieces. FormField stacks an optional label, an Input and an optional muted
 * description with 8 px gaps. FormCard paints the rounded card fill behind 16 px of padding.
 * FormSection puts a header above such a card. Colours that are stored on a palette are reapplied
 * whenever Theme reports a change of appearance.
 */
#include "ui/Form.h"

#include "ui/DesignTokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace norv::ui {

void FormField::build(const std::optional<QString>& label, Input* input, const std::optional<QString>& description) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(static_cast<int>(Padding::s));
  if (label) {
    label_ = plainTextLabel(*label, systemFont(FontSize::regular));
    column->addWidget(label_);
  }
  input_ = input;
  column->addWidget(input_);
  if (description) {
    description_ = plainTextLabel(*description, systemFont(FontSize::small));
    description_->setWordWrap(true);
    // The muted colour is written into the palette rather than read at paint time, so it has to be
    // set again on each change. The connection's context is description_, so it ends when that
    // label is destroyed.
    auto applyColour = [this] {
      QPalette p = description_->palette();
      p.setColor(QPalette::WindowText, mutedForegroundColor());
      description_->setPalette(p);
    };
    description_->setForegroundRole(QPalette::WindowText);
    applyColour();
    connect(&Theme::instance(), &Theme::appearanceChanged, description_, applyColour);
    column->addWidget(description_);
  }
}

FormCard::FormCard(QWidget* content, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  const int pad = static_cast<int>(Padding::l);
  layout->setContentsMargins(pad, pad, pad, pad);
  if (content) layout->addWidget(content);
  // paintEvent reads cardColor() at paint time, so a repaint is enough to follow the theme.
  connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

void FormCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // Only the fill is painted; the card has no border.
  path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  p.fillPath(path, cardColor());
}

FormSection::FormSection(QWidget* header, QWidget* content, QWidget* parent)
    : QWidget(parent), card_(new FormCard(content)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(static_cast<int>(Padding::s));
  if (header) column->addWidget(header, 0, Qt::AlignLeft);
  column->addWidget(card_);
}

}  // namespace norv::ui
