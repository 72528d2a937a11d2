/*
 * Builds the screen that asks permission to install the background service. It shows a rounded app
 * icon, a title and three explanation rows, each fading in, followed by two buttons and a privacy
 * link. The constructor stacks all of this vertically, centred by stretches, and wires each button
 * to the callback handed in. explanationRow() builds one symbol-and-text row. HoverScale is an
 * event filter attached to each flat button; it installs a scaling graphics effect on Enter and
 * removes it on Leave. All colours come from the dark appearance.
 */
#include "daemonlink/views/DaemonInstallationApprovalPermissionView.h"

#include "ui/DesignTokens.h"
#include "ui/effects/FadeIn.h"
#include "ui/effects/WidgetEffects.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace norv::daemonlink {

namespace {

// The window behind this view is always dark (translucent black), so the text
// takes the dark appearance's colours whatever the desktop's appearance is.
constexpr int kColumnWidth = 500;
// The symbols are tinted with this fixed green rather than with a named colour.
const QColor kSymbolGreen(48, 209, 88);
QColor titleColor() { return ui::namedColor(ui::ColorName::Foreground, ui::Appearance::Dark); }
// Light text with alpha 170 of 255, so about two-thirds opaque on the dark background.
QColor secondaryTextColor() { return QColor(235, 235, 245, 170); }

// HexArgb puts the alpha first (#AARRGGBB), so translucent colours such as secondaryTextColor()
// keep it in the style sheets below.
QString css(const QColor& color) { return color.name(QColor::HexArgb); }

QFont bodyFont(QFont::Weight weight = QFont::Normal) { return ui::systemFont(ui::FontSize::regular, weight); }

QPixmap roundedIcon(int side, qreal radius) {
  const auto icon = ui::Images::applicationIcon(QSize(side, side));
  QPixmap rounded(side, side);
  rounded.fill(Qt::transparent);
  // Without an application icon the result is a fully transparent square of the requested size, so
  // the label still takes up its space.
  if (!icon) return rounded;
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, side, side), radius, radius);
  painter.setClipPath(clip);
  painter.drawPixmap(0, 0, *icon);
  return rounded;
}

// A flat button with the medium body font that stretches horizontally, so the two buttons in a row
// share the width. It shows a pointing hand on hover and gets a HoverScale parented to it, which
// is deleted along with the button.
QPushButton* flatButton(const QString& title, const QString& style) {
  auto* button = new QPushButton(title);
  button->setFont(bodyFont(QFont::Medium));
  button->setFlat(true);
  button->setStyleSheet(style);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ui::pointingHandOnHover(button);
  new HoverScale(button);
  return button;
}

}  // namespace

// Being the target's child, the filter lives exactly as long as the target. It sees the target's
// events before the target handles them.
HoverScale::HoverScale(QWidget* target) : QObject(target), target_(target) { target->installEventFilter(this); }

// Reads the scale back from the installed effect. The result is 1.0 when there is no effect or the
// effect is of another type.
qreal HoverScale::currentScale() const {
  auto* effect = qobject_cast<ui::ScaleEffect*>(target_->graphicsEffect());
  return effect ? effect->xScale() : 1.0;
}

void HoverScale::apply(bool hovered) {
  // A disabled button never scales. A new effect is made on each hover because setGraphicsEffect
  // deletes the effect it replaces.
  if (hovered && target_->isEnabled()) {
    auto* effect = new ui::ScaleEffect(target_);
    effect->setScale(kScale, kScale);
    target_->setGraphicsEffect(effect);
  } else if (target_->graphicsEffect()) {
    target_->setGraphicsEffect(nullptr);
  }
}

bool HoverScale::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    if (event->type() == QEvent::Enter) apply(true);
    if (event->type() == QEvent::Leave) apply(false);
    // If a button becomes enabled while the pointer is over it, it scales at once; if it becomes
    // disabled, it loses the effect.
    if (event->type() == QEvent::EnabledChange) apply(target_->underMouse());
  }
  // Returning false lets the target go on handling every event itself.
  return false;
}

DaemonInstallationApprovalPermissionView::DaemonInstallationApprovalPermissionView(
    Action onAllowButtonClick, Action onNotNowButtonClick, std::function<void(const QString&)> openURL,
    core::ITimerFactory& timers, QWidget* parent)
    : QWidget(parent), timers_(timers) {
  // The stretches above and below the stack centre the content vertically inside the xxl margins.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(ui::Padding::xxl, ui::Padding::xxl, ui::Padding::xxl, ui::Padding::xxl);
  outer->addStretch();
  auto* stack = new QVBoxLayout();
  stack->setSpacing(static_cast<int>(ui::Padding::xxl));
  outer->addLayout(stack);
  outer->addStretch();

  // The icon: rounded, with its own soft shadow, fading in.
  auto* icon = new QLabel();
  // An 80 by 80 icon with 12 px corners. The fixed size keeps the label exactly the size of the
  // pixmap.
  icon->setPixmap(roundedIcon(80, 12));
  icon->setFixedSize(80, 80);
  auto* iconShadow = new QGraphicsDropShadowEffect(icon);
  iconShadow->setColor(QColor(0, 0, 0, 51));
  iconShadow->setBlurRadius(16);
  iconShadow->setOffset(0, 4);
  icon->setGraphicsEffect(iconShadow);
  auto* iconHolder = new QWidget();
  auto* iconLayout = new QHBoxLayout(iconHolder);
  // The holder's margins are wider below than above. This leaves space around the icon for its
  // shadow, which is blurred over 16 px and offset 4 px downward.
  iconLayout->setContentsMargins(8, 4, 8, 12);
  iconLayout->addWidget(icon);
  // The first value of the pair is the delay, as the rows' table below shows: the icon and title
  // start at once, and the rows follow at 0.3, 0.5 and 0.7. The wrapper returned by FadeIn is what
  // goes into the layout.
  fadeIns_.push_back(new ui::FadeIn(iconHolder, {0, 0.6}, nullptr, timers_));
  stack->addWidget(fadeIns_.back(), 0, Qt::AlignHCenter);

  auto* texts = new QVBoxLayout();
  texts->setSpacing(static_cast<int>(ui::Padding::xl));
  stack->addLayout(texts);
  auto* title = ui::plainTextLabel(tr("Norv needs your permission"), ui::systemFont(ui::FontSize::l, QFont::DemiBold));
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  title->setStyleSheet(QStringLiteral("color: %1;").arg(css(titleColor())));
  title->setContentsMargins(0, 0, 0, 4);  // room for the descenders under the fading effect
  fadeIns_.push_back(new ui::FadeIn(title, {0, 0.6}, nullptr, timers_));
  texts->addWidget(fadeIns_.back());

  auto* rows = new QWidget();
  // The column is 500 wide (the window always has room for it); long rows wrap inside it.
  rows->setFixedWidth(kColumnWidth);
  auto* rowsLayout = new QVBoxLayout(rows);
  rowsLayout->setContentsMargins(0, 0, 0, 0);
  rowsLayout->setSpacing(static_cast<int>(ui::Padding::xl));
  // Each entry holds a symbol name for ui::tintedImage, the translated text, and the fade-in
  // delay. The rising delays make the rows appear one after another.
  const struct {
    const char* symbol;
    QString text;
    double delay;
  } explanations[] = {
      {"network",
       tr("Norv needs your permission to run in background to block access to distracting websites and "
          "applications at system level, automatically restart when forced to quit and enforce curfews."),
       0.3},
      {"shield-lock",
       tr("Your data stays private — Norv only tracks crashes for debugging purposes and does not track "
          "any of your data. Everything is done locally, on your computer."),
       0.5},
      {"lightbulb",
       tr("Choose Allow… and the system asks for an administrator's password once. From then on, "
          "Norv's background service starts with your computer."),
       0.7},
  };
  // Each row's wrapper is both kept in fadeIns_ and added to the fixed-width column.
  for (const auto& row : explanations) {
    fadeIns_.push_back(
        new ui::FadeIn(explanationRow(QString::fromLatin1(row.symbol), row.text), {row.delay, 0.6}, nullptr, timers_));
    rowsLayout->addWidget(fadeIns_.back());
  }
  texts->addWidget(rows, 0, Qt::AlignHCenter);

  auto* buttons = new QWidget();
  buttons->setMaximumWidth(400);
  auto* buttonsLayout = new QVBoxLayout(buttons);
  buttonsLayout->setContentsMargins(0, 0, 0, 0);
  buttonsLayout->setSpacing(static_cast<int>(ui::Padding::m));
  // One value serves as the vertical padding in both style sheets and as the gap between the two
  // buttons.
  const int padding = static_cast<int>(ui::Padding::m);
  // The suggested action filled in the accent, the other outlined; both in the
  // dark look's colours, as the window always is.
  const QColor accent = ui::namedColor(ui::ColorName::Primary, ui::Appearance::Dark);
  const QColor light = ui::namedColor(ui::ColorName::Foreground, ui::Appearance::Dark);
  // An outlined button with a transparent background and a border in the dark Border colour. The
  // first arg() fills %1 and %2 with the colours; the second fills %3 with the padding.
  notNow_ = flatButton(
      tr(kNotNowTitle),
      QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %2; border-radius: 8px; "
                     "padding: %3px 0; }")
          .arg(css(light), css(ui::namedColor(ui::ColorName::Border, ui::Appearance::Dark)))
          .arg(padding));
  // %2 appears twice, so background and border share the accent colour. With 1 px borders on both,
  // the two buttons end up the same height.
  allow_ = flatButton(tr(kAllowTitle),
                      QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %2; border-radius: "
                                     "8px; padding: %3px 0; }")
                          .arg(css(ui::namedColor(ui::ColorName::PrimaryForeground, ui::Appearance::Dark)), css(accent))
                          .arg(padding));
  // Qt draws a default button as such, and inside a dialog it presses it on Enter.
  allow_->setDefault(true);
  // The system's usual order: the way out first, the suggested action last.
  auto* pair = new QHBoxLayout();
  pair->setSpacing(padding);
  pair->addWidget(notNow_);
  pair->addWidget(allow_);
  buttonsLayout->addLayout(pair);

  privacy_ = new QPushButton(tr("Privacy policy"));
  privacy_->setFont(ui::systemFont(ui::FontSize::small));
  privacy_->setFlat(true);
  // The arrow after the text: the button's own direction is the reverse of the app's.
  const Qt::LayoutDirection app = QGuiApplication::layoutDirection();
  privacy_->setLayoutDirection(app == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
  // The arrow is drawn for the app's direction while the button lays out in the opposite one. If
  // there is no image, the link shows text only.
  if (auto arrow = ui::symbolImage(QStringLiteral("external-link"), QSize(10, 10), secondaryTextColor(), app))
    privacy_->setIcon(QIcon(*arrow));
  privacy_->setIconSize(QSize(10, 10));
  privacy_->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: none; background: transparent; padding: 2px; }")
          .arg(css(secondaryTextColor())));
  ui::pointingHandOnHover(privacy_);
  buttonsLayout->addWidget(privacy_, 0, Qt::AlignHCenter);
  stack->addWidget(buttons, 0, Qt::AlignHCenter);
  // Set after the column is filled. Together with the earlier maximum, it fixes the button column
  // at exactly 400 wide.
  buttons->setMinimumWidth(400);

  // Each callback is moved into its lambda and skipped if empty, so any of the three may be left
  // unset. With this as the context object, the connections end when the view is destroyed.
  connect(allow_, &QPushButton::clicked, this, [action = std::move(onAllowButtonClick)] {
    if (action) action();
  });
  connect(notNow_, &QPushButton::clicked, this, [action = std::move(onNotNowButtonClick)] {
    if (action) action();
  });
  connect(privacy_, &QPushButton::clicked, this, [openURL = std::move(openURL)] {
    if (openURL) openURL(QString::fromLatin1(kPrivacyPolicyURL));
  });
}

// Builds one row: a 20 by 20 green symbol next to wrapped secondary text, which takes all the
// remaining width.
QWidget* DaemonInstallationApprovalPermissionView::explanationRow(const QString& symbol, const QString& text) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(static_cast<int>(ui::Padding::m));
  auto* image = new QLabel();
  image->setFixedSize(20, 20);
  // A missing symbol leaves an empty 20 by 20 label, so the text stays aligned with the other
  // rows.
  if (auto pixmap = ui::tintedImage(symbol, QSize(20, 20), kSymbolGreen)) image->setPixmap(*pixmap);
  layout->addWidget(image, 0, Qt::AlignVCenter);
  auto* label = ui::plainTextLabel(text, bodyFont());
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(css(secondaryTextColor())));
  // The column's width is fixed, so the wrapped height is known now; the fading wrapper
  // would otherwise hand the label its one-line height.
  label->setMinimumHeight(label->heightForWidth(kColumnWidth - 20 - static_cast<int>(ui::Padding::m)));
  layout->addWidget(label, 1);
  return row;
}

}  // namespace norv::daemonlink
