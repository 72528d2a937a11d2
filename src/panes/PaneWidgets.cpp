/*
 * Supplies the small painted widgets and helpers the panes share: symbol views and buttons, a
 * selection mark, themed labels and dividers, a switch row, a validator, and text and tooltip
 * helpers. Colours come from ui kit functions and are read at paint time. For labels, a TextColor
 * object reapplies the colour on each appearance change. SwitchRow relays only user clicks as
 * toggled, and bind writes a change, then reads the model back into the switch. discard detaches a
 * widget and defers its deletion, which KeyedRows uses for rows a refresh drops.
 */
#include "panes/PaneWidgets.h"

#include "core/utils/Uuid.h"
#include "ui/DesignTokens.h"
#include "ui/SystemColors.h"
#include "ui/controls/Controls.h"
#include "ui/effects/WidgetEffects.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace norv::panes {

// The kit's muted text: it reads at 4.5:1 on the window, the cards and the accent fills in both looks.
QColor secondaryTextColor() { return ui::mutedForegroundColor(); }

QColor warningTitleColor() { return ui::warningTextColor(); }

QColor systemRed() { return ui::errorTextColor(); }

QString plainToolTip(const QString& text) {
  // Tooltips guess at rich text; escaped text inside <qt> always reads literally.
  return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

void setPlainToolTip(QWidget* widget, const QString& text) {
  // An empty text clears the tooltip, while the accessible description always gets the raw text.
  widget->setToolTip(text.isEmpty() ? QString() : plainToolTip(text));
  widget->setAccessibleDescription(text);
}

QString idKey(const core::Uuid& id) { return QString::fromStdString(id.toString()); }

// Hiding and unparenting take the widget out of its layout at once. Deletion waits until control
// returns to the event loop, so a slot of the widget that is still running is not cut short. Null
// does nothing.
void discard(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
}

SymbolView::SymbolView(QString name, int side, ColorSource color, QWidget* parent)
    : QWidget(parent), name_(std::move(name)), side_(side), color_(std::move(color)) {
  setFixedSize(side_, side_);
}

void SymbolView::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  update();
}

void SymbolView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The colour source is called on every paint, so a new appearance shows on the next repaint.
  if (auto pixmap = ui::symbolImage(name_, QSize(side_, side_), color_(), layoutDirection()))
    p.drawPixmap(0, 0, *pixmap);
}

SymbolButton::SymbolButton(QString name, int side, ColorSource color, QWidget* parent)
    : QAbstractButton(parent), name_(std::move(name)), side_(side), color_(std::move(color)) {
  // Fixed to side + 4, leaving 2 px around the image drawn at (2, 2). For example, side 16 gives a
  // 20 px button.
  setFixedSize(sizeHint());
  setFocusPolicy(Qt::TabFocus);
  ui::pointingHandOnHover(this);
}

void SymbolButton::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  update();
}

void SymbolButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!isEnabled()) p.setOpacity(0.4);
  if (isDown()) p.setOpacity(0.6);
  if (auto pixmap = ui::symbolImage(name_, QSize(side_, side_), color_(), layoutDirection()))
    p.drawPixmap(2, 2, *pixmap);
}

SelectionMark::SelectionMark(QWidget* parent) : QWidget(parent) { setFixedSize(sizeHint()); }

void SelectionMark::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  update();
}

void SelectionMark::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal radius = ui::CornerRadius::xs;
  if (!selected_) {
    p.setPen(QPen(ui::mutedForegroundColor(), 1.5));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ui::primaryColor());
  p.drawRoundedRect(r, radius, radius);
  QPainterPath check;
  // The check points are fractions of the box. In the 16 px box of an 18 px mark, the middle
  // corner lands at about (8.0, 11.9).
  check.moveTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.52);
  check.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.68);
  check.lineTo(r.left() + r.width() * 0.73, r.top() + r.height() * 0.36);
  p.setPen(QPen(ui::primaryForegroundColor(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(check);
}

QFont textFont(int pixelSize, QFont::Weight weight) { return ui::systemFont(pixelSize, weight); }

QLabel* textLabel(const QString& text, int pixelSize, QFont::Weight weight) {
  return ui::plainTextLabel(text, textFont(pixelSize, weight));
}

namespace {
// Re-colours a label whenever the appearance changes.
class TextColor : public QObject {
 public:
  // Parented to the label, so it lives and dies with it. apply runs once now and again after every
  // appearance change.
  TextColor(QLabel* label, ColorSource color) : QObject(label), label_(label), color_(std::move(color)) {
    apply();
    connect(&ui::Theme::instance(), &ui::Theme::appearanceChanged, this, [this] { apply(); });
  }
  void apply() {
    // Only WindowText changes, on a copy of the palette, so the other roles keep their values.
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color_());
    label_->setPalette(palette);
  }

 private:
  QLabel* label_;
  ColorSource color_;
};
}  // namespace

void setTextColor(QLabel* label, ColorSource color) { new TextColor(label, std::move(color)); }

QLabel* descriptionLabel(const QString& text) {
  QLabel* label = textLabel(text, 12);
  setTextColor(label, secondaryTextColor);
  ui::fullHeight(label);
  return label;
}

namespace {
// A one-pixel line in the border colour of the current appearance.
class Divider : public QWidget {
 public:
  Divider() {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ui::borderColor()); }
};
}  // namespace

QWidget* divider() { return new Divider; }

SwitchRow::SwitchRow(const QString& symbol, const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent), switch_(new ui::Switch) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::s));
  auto* row = new QHBoxLayout;
  row->setSpacing(int(ui::Padding::s));
  if (!symbol.isEmpty()) row->addWidget(new SymbolView(symbol, 16, ui::primaryColor));
  row->addWidget(textLabel(title, 13));
  row->addStretch();
  row->addWidget(switch_);
  column->addLayout(row);
  if (!description.isEmpty()) column->addWidget(descriptionLabel(description));
  switch_->setAccessibleName(title);
  switch_->setAccessibleDescription(description);
  // The row relays clicked, not toggled, so setChecked from code never emits the row's toggled.
  connect(switch_, &QAbstractButton::clicked, this, &SwitchRow::toggled);
}

void SwitchRow::setChecked(bool checked) {
  if (switch_->isChecked() == checked) return;
  // Not blocked: the switch moves its knob on `toggled`; the row listens only
  // to `clicked`, which a refresh never emits.
  switch_->setChecked(checked);
}

bool SwitchRow::isChecked() const { return switch_->isChecked(); }

void SwitchRow::bind(std::function<bool()> read, std::function<void(bool)> write) {
  // Each click writes the new value, then shows whatever read returns. If turning a switch on
  // fails to save, read() stays false and the switch flips back off. Each call to bind adds
  // another handler.
  connect(this, &SwitchRow::toggled, this, [this, read = std::move(read), write = std::move(write)](bool checked) {
    write(checked);
    setChecked(read());
  });
}

// The first Cc character, such as a tab or newline, makes the whole input Invalid. Any other text,
// including empty text, is Acceptable.
QValidator::State NoControlCharacters::validate(QString& input, int&) const {
  for (const QChar c : input)
    if (c.category() == QChar::Other_Control) return Invalid;
  return Acceptable;
}

void refreshText(QLineEdit* field, const QString& text) {
  // Returning early keeps the cursor and selection when nothing changed. Otherwise the blocker
  // hides textChanged from every listener.
  if (field->text() == text) return;
  const QSignalBlocker blocker(field);
  field->setText(text);
}

}  // namespace norv::panes
