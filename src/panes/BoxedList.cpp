/*
 * Draws a rounded card holding a caller's rows, a divider and an AddRow button at the bottom, and
 * paints that button by hand. BoxedList stacks the parts vertically with extra-small padding and
 * wraps the rows in an inset. An event filter on the rows hides or shows the inset and divider
 * along with them, which leaves the add row alone in the card. AddRow paints its own hover fill,
 * focus ring, plus symbol and elided text, mirrored for right-to-left layouts.
 */
#include "panes/BoxedList.h"

#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

namespace norv::panes {
namespace {
constexpr int kSymbol = 16;
constexpr int kRowHeight = 40;
}  // namespace

AddRow::AddRow(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setAccessibleName(text);
  setFont(ui::systemFont(ui::FontSize::regular, QFont::Medium));
  setFocusPolicy(Qt::TabFocus);
  ui::clickOnReturn(this);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAttribute(Qt::WA_Hover);
  ui::pointingHandOnHover(this);
}

QSize AddRow::sizeHint() const {
  // The width covers the text, the symbol and three medium paddings. For example, with a 100 px
  // text and Padding::m at 12, the hint is 100 + 16 + 36 = 152 by 40.
  return {fontMetrics().horizontalAdvance(text()) + kSymbol + 3 * int(ui::Padding::m), kRowHeight};
}

void AddRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(0.5);
  // Inset by 2 px so the 1.5 px focus ring stays inside the widget.
  const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
  if (isEnabled() && (underMouse() || isDown())) {
    QPainterPath shape;
    shape.addRoundedRect(area, ui::CornerRadius::s, ui::CornerRadius::s);
    p.fillPath(shape, ui::backgroundAccentColor());
  }
  if (hasFocus()) {
    p.setPen(QPen(ui::primaryColor(), 1.5));
    p.drawRoundedRect(area, ui::CornerRadius::s, ui::CornerRadius::s);
  }
  // The plus on the leading side, the text after it: laid out left to right, then mirrored for
  // right-to-left languages.
  const int x = int(ui::Padding::m);
  const QColor ink = ui::primaryColor();
  // visualRect mirrors the left-to-right rect for right-to-left layouts. In a 200 px row with
  // Padding::m at 12, the plus moves from 12–27 to 172–187.
  const QRect plusArea =
      QStyle::visualRect(layoutDirection(), rect(), QRect(x, (height() - kSymbol) / 2, kSymbol, kSymbol));
  if (const auto plus = ui::tintedImage(QStringLiteral("list-add"), QSize(kSymbol, kSymbol), ink))
    p.drawPixmap(plusArea.topLeft(), *plus);
  p.setPen(ink);
  p.setFont(font());
  p.setLayoutDirection(layoutDirection());
  const int textX = x + kSymbol + int(ui::Padding::s);
  const QRect textArea = QStyle::visualRect(layoutDirection(), rect(), QRect(textX, 0, width() - textX - x, height()));
  p.drawText(textArea, int(QStyle::visualAlignment(layoutDirection(), Qt::AlignVCenter | Qt::AlignLeft)),
             fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
}

void AddRow::enterEvent(QEnterEvent* event) {
  update();
  QAbstractButton::enterEvent(event);
}

void AddRow::leaveEvent(QEvent* event) {
  update();
  QAbstractButton::leaveEvent(event);
}

BoxedList::BoxedList(QWidget* rows, AddRow* add, QWidget* parent) : QWidget(parent), add_(add), rows_(rows) {
  setObjectName(QStringLiteral("boxed-list"));
  auto* stack = new QVBoxLayout(this);
  const int pad = int(ui::Padding::xs);
  stack->setContentsMargins(pad, pad, pad, pad);
  stack->setSpacing(pad);
  // Without rows the box holds only the add row, and inset_ and line_ stay null, so the filter and
  // followRows are never used.
  if (rows_) {
    inset_ = new QWidget;
    auto* insetStack = new QVBoxLayout(inset_);
    const int inner = int(ui::Padding::s);
    // The bottom margin subtracts the stack spacing, so the rows end a full small padding above
    // the divider.
    insetStack->setContentsMargins(inner, inner, inner, inner - pad);
    insetStack->addWidget(rows_);
    stack->addWidget(inset_);
    line_ = divider();
    stack->addWidget(line_);
    // An empty list (its rows hidden) leaves the add row alone in the box.
    rows_->installEventFilter(this);
    followRows();
  }
  stack->addWidget(add_);
  connect(&ui::Theme::instance(), &ui::Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

// ShowToParent and HideToParent follow explicit show and hide calls on the rows, not the box's own
// visibility. The event is never consumed.
bool BoxedList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rows_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    followRows();
  return QWidget::eventFilter(watched, event);
}

void BoxedList::followRows() {
  const bool shown = !rows_->isHidden();
  inset_->setVisible(shown);
  line_->setVisible(shown);
}

void BoxedList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The half-pixel inset centres the 1 px border on pixels, so it stays sharp and unclipped.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ui::CornerRadius::m, ui::CornerRadius::m);
  p.fillPath(path, ui::cardColor());
  p.strokePath(path, QPen(ui::borderColor(), 1));
}

}  // namespace norv::panes
