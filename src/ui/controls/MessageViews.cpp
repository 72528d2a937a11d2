/*
 * Builds the kit's message widgets: tinted information and warning boxes, and a notification card
 * with a close button that appears only on hover. TintedBox paints a rounded fill and outline from
 * a colour function that it calls on every paint. InfoView and WarningView only lay out a 14 px
 * symbol with the caller's content inside that box. NotificationWithActionButtons wraps a
 * self-painted card that holds the icon, the texts and an optional action row. Its close button is
 * a direct child that no layout manages, so resizeEvent places it over the card's corner, and
 * enter and leave events show or hide it.
 */
#include "ui/controls/MessageViews.h"

#include <QCoreApplication>

#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/FocusRing.h"
#include "ui/layout/Containers.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

namespace norv::ui {

namespace {

// Truncates toward zero (7.9 becomes 7), turning qreal padding tokens into the integer margins and
// spacings that layouts take.
int px(qreal v) { return static_cast<int>(v); }

// The tint is a function pointer, so each appearance callback reads the current colour rather than
// one captured at build time. If tintedImage yields nothing, the label keeps whatever pixmap it
// already had.
QLabel* symbolLabel(const QString& name, int size, QColor (*tint)()) {
  auto* label = new QLabel;
  label->setFixedSize(size, size);
  followAppearance(label, [label, name, size, tint] {
    if (auto pixmap = tintedImage(name, QSize(size, size), tint())) label->setPixmap(*pixmap);
  });
  return label;
}

// Rounded outline painted by the card and by the close button.
void strokeRounded(QPainter& p, const QRectF& r, qreal radius, const QColor& colour) {
  QPainterPath path;
  // The line straddles the outline; keep it inside the widget.
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // With the half-pixel inset, a 1 px pen covers exactly the outermost pixel ring: for a 100 px
  // wide rect the stroke spans x 0–1 and 99–100.
  p.strokePath(path, QPen(colour, 1));
}

// Expands horizontally and repaints on every theme appearance change, so its painted fill and
// border follow the current palette.
class NotificationCard : public Container {
 public:
  NotificationCard() : Container(Padding::l, Qt::AlignLeft, Padding::none) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = NotificationWithActionButtons::kViewBorderRadius;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), r, r);
    QColor fill = backgroundAccentColor();
    // Scales the accent's own alpha rather than replacing it: an opaque accent becomes 0.98 alpha.
    fill.setAlphaF(fill.alphaF() * 0.98);
    p.fillPath(path, fill);
    // The outline uses the same radius as the fill, so it traces the fill's edge.
    strokeRounded(p, QRectF(rect()), r, borderColor());
  }
};

// A fixed kCloseButtonSize (25 px) square whose accessible name is translated under the
// "norv::ui::MessageViews" context.
class CloseButton : public QAbstractButton {
 public:
  CloseButton() {
    setFixedSize(NotificationWithActionButtons::kCloseButtonSize, NotificationWithActionButtons::kCloseButtonSize);
    setAccessibleName(QCoreApplication::translate("norv::ui::MessageViews", "Close"));
    pointingHandOnHover(this);
    makeKeyboardControl(this, FocusRing::kCapsule);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    QPainterPath circle;
    // A radius of 12.5 on a 25 px square is half the side, so the fill is a full circle. The
    // outline passes 12 because strokeRounded first shrinks the rect to 24 px, where 12 is again
    // half.
    circle.addRoundedRect(r, 12.5, 12.5);
    p.fillPath(circle, backgroundColor());
    strokeRounded(p, r, 12, borderColor());
    // The 8 px cross sits 1 px above the centre.
    if (auto cross = tintedImage(QStringLiteral("cross"), QSize(8, 8), foregroundColor()))
      p.drawPixmap(QPointF(r.center().x() - 4, r.center().y() - 4 - 0.5), *cross);
  }
};

}  // namespace

// Keeps the function pointer rather than a colour, so every repaint triggered by appearanceChanged
// picks up the new tint.
TintedBox::TintedBox(QColor (*tintOf)(), qreal fillOpacity, QWidget* parent)
    : QWidget(parent), tint_(tintOf), fillOpacity_(fillOpacity) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

void TintedBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  QColor fill = tint_();
  // setAlphaF replaces the tint's alpha instead of scaling it, so InfoView's 0.025 is a 2.5 % fill
  // whatever alpha the tint carries. The outline below uses the tint unmodified.
  fill.setAlphaF(fillOpacity_);
  p.fillPath(path, fill);
  strokeRounded(p, QRectF(rect()), kRadius, tint_());
}

// Header row of a 14 px information symbol and a medium-weight title, whose colour is reapplied as
// systemBlue on each appearance change. The caller's content goes underneath.
InfoView::InfoView(const QString& title, QWidget* content, QWidget* parent) : TintedBox(&systemBlue, 0.025, parent) {
  auto* header = new QHBoxLayout;
  header->setSpacing(px(Padding::s));
  header->addWidget(symbolLabel(QStringLiteral("dialog-information"), 14, &systemBlue), 0, Qt::AlignVCenter);
  QFont medium = font();
  medium.setWeight(QFont::Medium);
  title_ = plainTextLabel(title, medium);
  followAppearance(title_, [this] { setTextColor(title_, systemBlue()); });
  header->addWidget(title_, 1, Qt::AlignVCenter);

  auto* column = new QVBoxLayout;
  column->setSpacing(px(Padding::s));
  column->setContentsMargins(px(Padding::xs), 0, px(Padding::xs), 0);
  column->addLayout(header);
  // Null content leaves only the header inside the box.
  if (content) {
    auto* indented = new QHBoxLayout;
    // The left margin equals the symbol's 14 px plus the header spacing, so the content lines up
    // with the title text rather than with the symbol.
    indented->setContentsMargins(14 + px(Padding::s), 0, 0, 0);
    indented->addWidget(content);
    column->addLayout(indented);
  }
  auto* box = new QVBoxLayout(this);
  const int pad = px(Padding::m);
  box->setContentsMargins(pad, pad, pad, pad);
  box->addLayout(column);
}

// The symbol is top-aligned so that it stays beside the first line of tall content. The content
// sits in a column that takes all remaining width; null content leaves that column empty.
WarningView::WarningView(QWidget* content, QWidget* parent) : TintedBox(&systemYellow, 0.05, parent) {
  auto* row = new QHBoxLayout;
  row->setSpacing(px(Padding::s));
  row->setContentsMargins(px(Padding::xs), 0, px(Padding::xs), 0);
  row->addWidget(symbolLabel(QStringLiteral("dialog-warning"), 14, &systemYellow), 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(px(Padding::s));
  if (content) column->addWidget(content);
  row->addLayout(column, 1);
  auto* box = new QVBoxLayout(this);
  const int pad = px(Padding::m);
  box->setContentsMargins(pad, pad, pad, pad);
  box->addLayout(row);
}

NotificationWithActionButtons::NotificationWithActionButtons(const QString& title, const QString& description,
                                                             const QList<NotificationAction>& actions,
                                                             const std::function<void()>& onCloseButtonClick,
                                                             QWidget* parent)
    : QWidget(parent), close_(new CloseButton), card_(new NotificationCard) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // card_ was created as a NotificationCard in the initialiser list, so this downcast reaches the
  // Container interface used below.
  auto* card = static_cast<NotificationCard*>(card_);

  auto* message = new QHBoxLayout;
  message->setSpacing(px(Padding::m));
  auto* icon = new QLabel;
  icon->setFixedSize(50, 50);
  // Without an application icon the label stays empty but keeps its 50×50 size, so the texts do
  // not shift.
  if (auto pixmap = Images::applicationIcon(QSize(50, 50))) icon->setPixmap(*pixmap);
  message->addWidget(icon, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(px(Padding::xs));
  auto* titleLabel = plainTextLabel(title, systemFont(FontSize::regular, QFont::DemiBold));
  titleLabel->setWordWrap(true);  // larger text or a longer language takes a second line
  // The close button's room at the top-trailing corner (mirrored with the row): the title never
  // runs under it.
  auto* titleRow = new QHBoxLayout;
  titleRow->setContentsMargins(0, 0, 0, 0);
  titleRow->setSpacing(0);
  titleRow->addWidget(titleLabel, 1);
  titleRow->addSpacing(kCloseButtonSize);
  texts->addLayout(titleRow);
  description_ = plainTextLabel(description, font());
  description_->setWordWrap(true);
  texts->addWidget(description_);
  // The card paints its own fill in the kit's colours: its text follows the same
  // look, whatever the palette of the window it sits in.
  followAppearance(this, [titleLabel, description = description_] {
    setTextColor(titleLabel, foregroundColor());
    setTextColor(description, foregroundColor());
  });
  message->addLayout(texts, 1);
  card->addLayout(message);

  // With no actions, actionRow_ stays null, and actionButtons() then returns an empty list.
  if (!actions.isEmpty()) {
    actionRow_ = new QWidget;
    auto* row = new QHBoxLayout(actionRow_);
    row->setContentsMargins(0, px(Padding::m), 0, 0);
    row->setSpacing(px(Padding::m));
    // The leading stretch pushes the buttons to the trailing edge, in the order the actions were
    // given.
    row->addStretch(1);
    for (const NotificationAction& a : actions) row->addWidget(new SecondaryButton(a.title, a.action));
    actionRow_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->addWidget(actionRow_);
  }

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(card_);

  // Parented after the layout is built and kept out of it, so only resizeEvent decides its
  // geometry. It stays hidden until the pointer enters.
  close_->setParent(this);
  close_->hide();
  // Captures a copy of the callback; an empty std::function makes a click do nothing.
  connect(close_, &QAbstractButton::clicked, this, [onCloseButtonClick] {
    if (onCloseButtonClick) onCloseButtonClick();
  });
}

QList<QAbstractButton*> NotificationWithActionButtons::actionButtons() const {
  // findChildren searches all descendants of the row, so it returns every SecondaryButton created
  // above.
  return actionRow_ ? actionRow_->findChildren<QAbstractButton*>() : QList<QAbstractButton*>{};
}

void NotificationWithActionButtons::enterEvent(QEnterEvent*) { setHovered(true); }
void NotificationWithActionButtons::leaveEvent(QEvent*) { setHovered(false); }

// For width w the corner slot starts at x = w − 25 − Padding::s. In right-to-left layouts,
// visualRect mirrors it to x = Padding::s.
void NotificationWithActionButtons::resizeEvent(QResizeEvent*) {
  // Inside the card's top-trailing corner, as the desktop's own notifications have it.
  const QRect trailing(width() - kCloseButtonSize - px(Padding::s), px(Padding::s), kCloseButtonSize, kCloseButtonSize);
  close_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), trailing));
  close_->raise();
}

void NotificationWithActionButtons::setHovered(bool hovered) {
  // An unchanged state returns early, so repeated enter or leave events do not touch the button.
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  close_->setVisible(hovered);
  if (hovered) close_->raise();
}

}  // namespace norv::ui
