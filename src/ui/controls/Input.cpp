/*
 * Implements the text input. DefaultTextFieldFrame wraps a frameless QLineEdit in a padded,
 * rounded box and paints its fill and border. Input builds the line edit, framed or plain with its
 * own focus ring, and sends user edits to the model callbacks set up in its template constructor.
 * It then shows the model's text again. Two flags keep model notifications from overwriting the
 * field: echoes of the user's own edit are ignored, and outside changes that arrive mid-edit wait
 * for editingFinished. Title is a large heading label.
 */
#include "ui/controls/Input.h"

#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

namespace norv::ui {

DefaultTextFieldFrame::DefaultTextFieldFrame(QLineEdit* field, QWidget* parent) : QWidget(parent), field_(field) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(static_cast<int>(Padding::m), static_cast<int>(Padding::xs), static_cast<int>(Padding::m),
                             static_cast<int>(Padding::xs));
  layout->addWidget(field_);
  // The frame paints the box and FocusRing draws focus, so the line edit's own frame and macOS
  // focus rectangle would double them.
  field_->setFrame(false);
  field_->setAttribute(Qt::WA_MacShowFocusRect, false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Keys go where the field is, so a click shows the ring too.
  FocusRing::attach(field_, kRadius, this, true);
  followAppearance(this, [this] { applyColours(); });
}

void DefaultTextFieldFrame::setError(bool error) {
  // Skips the repaint when the state is unchanged.
  if (error_ == error) return;
  error_ = error;
  update();
}

void DefaultTextFieldFrame::applyColours() {
  QPalette palette = field_->palette();
  // A transparent base lets the frame's painted fill show through the line edit.
  palette.setColor(QPalette::Base, Qt::transparent);
  // Typed text in the text colour: in the accent it would read as a link.
  palette.setColor(QPalette::Text, foregroundColor());
  field_->setPalette(palette);
  update();
}

void DefaultTextFieldFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  QColor fill = backgroundAccentColor();
  // Scales the colour's own alpha: an opaque accent ends at 0.3, one already at 0.5 at 0.15.
  fill.setAlphaF(fill.alphaF() * kFillOpacity);
  p.fillPath(path, fill);
  QPainterPath edge;
  edge.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  p.strokePath(edge, QPen(error_ ? errorTextColor() : borderColor(), 1));
}

void Input::build(const std::optional<QString>& placeholder, TextFieldStyle style) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(static_cast<int>(Padding::s));
  field_ = new QLineEdit;
  field_->setPlaceholderText(placeholder.value_or(QString()));
  field_->setText(displayed_());
  if (style == TextFieldStyle::defaultStyle) {
    frame_ = new DefaultTextFieldFrame(field_);
    row->addWidget(frame_);
  } else {
    row->addWidget(field_);
    FocusRing::attach(field_, CornerRadius::xs, nullptr, true);
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Only what the user types is written, never a programmatic change.
  connect(field_, &QLineEdit::textEdited, this, &Input::onEdited);
  connect(field_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished comes on Return or focus loss; it applies only a change that modelChanged
    // deferred.
    if (!pendingModelChange_) return;
    pendingModelChange_ = false;
    modelChanged();
  });
}

void Input::modelChanged() {
  if (writing_) return;
  // While the user is typing in the focused field, an outside change is held back so it does not
  // replace the text under the cursor.
  if (field_->hasFocus() && field_->isModified()) {
    pendingModelChange_ = true;
    return;
  }
  // The proxy text is synced first, so later edits start from the new value's text before the
  // field shows it.
  sync_();
  refresh();
}

void Input::onEdited(const QString& text) {
  // The model's own echo of this edit is not a change made elsewhere.
  writing_ = true;
  edit_(text);
  writing_ = false;
  // Shows what the model kept: if "12a" is typed in an integer field, the model restores "12" and
  // the field reads "12" again.
  refresh();
}

void Input::refresh() {
  const QString shown = displayed_();
  if (field_->text() == shown) return;
  // Blocks the field's signals while its text is set from code.
  const QSignalBlocker block(field_);
  const int cursor = field_->cursorPosition();
  field_->setText(shown);
  // The cursor is clamped to the new text: at position 5 with "abc" restored, it lands at 3.
  field_->setCursorPosition(std::min<int>(cursor, static_cast<int>(shown.size())));
}

Title::Title(const QString& title, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  QFont font = systemFont(FontSize::xxl, QFont::Black);
  font.setLetterSpacing(QFont::AbsoluteSpacing, kKerning);
  setFont(font);
  setText(title);
}

}  // namespace norv::ui
