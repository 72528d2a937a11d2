/*
 * Defines the kit's buttons. The styled buttons pass their look to a style object and wire clicks
 * to an optional callback. A feedback button switches between idle, loading, success and failure,
 * laying a label and a spinner in one grid cell and drawing a growing symbol for the two results.
 * The "more" button opens a menu whose entries carry their callbacks as item data and run through
 * one shared handler.
 */
#include "ui/Buttons.h"

#include "ui/Animation.h"
#include "ui/DesignTokens.h"
#include "ui/FocusRing.h"
#include "ui/Spinner.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace norv::ui {

namespace {

void connectTap(QAbstractButton* button, Action onTap) {
  QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] {
    // An empty callback is allowed, and a click then does nothing.
    if (onTap) onTap();
  });
}

}  // namespace

NorvButton::NorvButton(const QString& title, Action onTap, bool isLoading, bool isFullWidth, QWidget* parent)
    : StyledButton(title, std::make_unique<NorvButtonStyle>(isLoading, isFullWidth), parent) {
  connectTap(this, std::move(onTap));
}

bool NorvButton::isLoading() const { return buttonStyleAs<NorvButtonStyle>()->isLoading(); }

void NorvButton::setLoading(bool loading) {
  auto* style = buttonStyleAs<NorvButtonStyle>();
  // The style is only touched when the value changes.
  if (style->isLoading() != loading) style->setLoading(loading);
}

SecondaryButton::SecondaryButton(const QString& title, Action onTap, QWidget* parent)
    : SecondaryButton(title, std::move(onTap), SecondaryButtonStyle::Role::normal, parent) {}

SecondaryButton::SecondaryButton(const QString& title, Action onTap, SecondaryButtonStyle::Role role, QWidget* parent)
    : StyledButton(title, std::make_unique<SecondaryButtonStyle>(false, role), parent) {
  connectTap(this, std::move(onTap));
}

TextButton::TextButton(const QString& title, Action onTap, bool isFullWidth, QWidget* parent)
    : StyledButton(title, std::make_unique<TextButtonStyle>(isFullWidth), parent) {
  connectTap(this, std::move(onTap));
}

DestructiveButton::DestructiveButton(const QString& title, Action onTap, bool isFullWidth, QWidget* parent)
    : StyledButton(title, std::make_unique<DestructiveButtonStyle>(false, isFullWidth), parent) {
  connectTap(this, std::move(onTap));
}

bool DestructiveButton::isHovered() const { return buttonStyleAs<DestructiveButtonStyle>()->isHovered(); }

// The flag is set before the base call and update(), so the repaint that follows already sees the
// hover look.
void DestructiveButton::enterEvent(QEnterEvent* event) {
  buttonStyleAs<DestructiveButtonStyle>()->setHovered(true);
  setCursor(Qt::PointingHandCursor);
  StyledButton::enterEvent(event);
  update();
}

void DestructiveButton::leaveEvent(QEvent* event) {
  buttonStyleAs<DestructiveButtonStyle>()->setHovered(false);
  unsetCursor();
  StyledButton::leaveEvent(event);
  update();
}

FeedbackButton::FeedbackButton(ButtonState state, bool isFullWidth, Action action, QWidget* label, QWidget* parent)
    : QAbstractButton(parent),
      state_(state),
      action_(std::move(action)),
      label_(label),
      spinner_(new Spinner(kSpinnerSize, primaryColor())),
      transition_(new QVariantAnimation(this)) {
  // The transition runs a 0→1 progress that paintEvent uses for both the symbol's opacity and its
  // scale.
  transition_->setStartValue(0.0);
  transition_->setEndValue(1.0);
  transition_->setDuration(kTransitionMs);
  transition_->setEasingCurve(QEasingCurve::InOutQuad);
  connect(transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    symbolProgress_ = v.toReal();
    update();
  });
  auto* layers = new QGridLayout(this);
  layers->setContentsMargins(static_cast<int>(Padding::m), static_cast<int>(Padding::s), static_cast<int>(Padding::m),
                             static_cast<int>(Padding::s));
  // Hidden layers keep their place, so the button keeps the label's size.
  for (QWidget* layer : {label_, static_cast<QWidget*>(spinner_)}) {
    // The label may be null. The spinner is always present.
    if (!layer) continue;
    QSizePolicy policy = layer->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    layer->setSizePolicy(policy);
    // The layers let mouse events through, so clicks land on the button itself.
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    layers->addWidget(layer, 0, 0, Qt::AlignCenter);
  }
  // Label and spinner take the button's foreground colour. A label inside a
  // button paints in the button-text role, so that role is set as well.
  if (label_) {
    label_->setFont(systemFont(FontSize::small));
    followAppearance(label_, [label = label_] { setTextColor(label, primaryColor()); });
  }
  followAppearance(spinner_, [spinner = spinner_] { spinner->setColor(primaryColor()); });
  makeKeyboardControl(this, kRadius);
  setSizePolicy(isFullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The action runs only while idle. A loading button is also disabled, and clicks in the
    // success or failure states are ignored.
    if (state_ == ButtonState::idle && action_) action_();
  });
  // Applying the state at the end makes the starting state show at once.
  applyState();
}

void FeedbackButton::setState(ButtonState state) {
  // Setting the same state again does nothing and does not replay the symbol.
  if (state_ == state) return;
  state_ = state;
  applyState();
  // Only success and failure restart the symbol from 0. Idle and loading keep the old progress,
  // but no symbol is drawn for them.
  if (!symbolName().isEmpty()) {
    symbolProgress_ = 0;
    transition_->stop();
    transition_->start();
  }
}

void FeedbackButton::hideEvent(QHideEvent* event) {
  QAbstractButton::hideEvent(event);
  finishNow(transition_);
}

void FeedbackButton::applyState() {
  const bool idle = state_ == ButtonState::idle;
  // The label shows only when idle and the spinner only when loading. Success and failure show
  // neither, which leaves only the painted symbol.
  if (label_) label_->setVisible(idle);
  spinner_->setVisible(state_ == ButtonState::loading);
  setEnabled(state_ != ButtonState::loading);
  if (idle)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  update();
}

QString FeedbackButton::symbolName() const {
  switch (state_) {
    case ButtonState::success:
      return QStringLiteral("checkmark");
    case ButtonState::failure:
      return QStringLiteral("xmark");
    default:
      return {};
  }
}

// The tint follows the pointer only while idle; otherwise it keeps the value
// it had when the button left idle.
void FeedbackButton::enterEvent(QEnterEvent* event) {
  if (state_ == ButtonState::idle) hovered_ = true;
  QAbstractButton::enterEvent(event);
  update();
}

void FeedbackButton::leaveEvent(QEvent* event) {
  if (state_ == ButtonState::idle) hovered_ = false;
  QAbstractButton::leaveEvent(event);
  update();
}

void FeedbackButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Only loading disables the button, so that is the state drawn at half opacity.
  if (!isEnabled()) p.setOpacity(0.5);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  QColor tint = primaryColor();
  // The hover flag picks between the two tint alphas applied to the primary colour.
  tint.setAlphaF(hovered_ ? kHoverTint : kTint);
  p.fillPath(shape, tint);
  const QString symbol = symbolName();
  if (!symbol.isEmpty()) {
    // The headline font's symbol size.
    const int side = 13;
    if (auto pixmap = tintedImage(symbol, QSize(side, side), primaryColor())) {
      // Fades in while growing from (nearly) nothing about its centre.
      const qreal scale = std::max(symbolProgress_, 0.001);
      p.save();
      // At progress 0.5 the symbol is drawn at half size and half opacity, centred on the button.
      p.setOpacity(p.opacity() * symbolProgress_);
      p.translate(QRectF(rect()).center());
      p.scale(scale, scale);
      p.drawPixmap(QPointF(-side / 2.0, -side / 2.0), *pixmap);
      p.restore();
    }
  }
}

MenuHandler& MenuHandler::shared() {
  static MenuHandler* handler = new MenuHandler;  // lives for the process
  return *handler;
}

void MenuHandler::handleMenuAction(QAction* sender) {
  // A null sender, data that is not an Action, or an empty Action is ignored.
  if (!sender) return;
  const QVariant payload = sender->data();
  if (!payload.canConvert<Action>()) return;
  if (const Action action = payload.value<Action>()) action();
}

MoreButton::MoreButton(QList<ButtonProps> buttons, QWidget* parent)
    : QAbstractButton(parent), buttons_(std::move(buttons)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  makeKeyboardControl(this, kRadius);
  connect(this, &QAbstractButton::clicked, this, [this] { showMenu(); });
}

QSize MoreButton::sizeHint() const {
  // A square with the symbol width plus a small padding on each side.
  const int side = kSymbolWidth + 2 * static_cast<int>(Padding::s);
  return {side, side};
}

QMenu* MoreButton::showMenu() {
  QWidget* window = QApplication::activeWindow();
  // With no active window no menu is shown, and nullptr is returned.
  if (!window) return nullptr;
  auto* menu = new QMenu(window);
  // The menu is parented to the active window and deletes itself when closed. It opens at the
  // pointer, not under the button.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const ButtonProps& entry : buttons_) {
    QAction* item = menu->addAction(entry.title);
    item->setData(QVariant::fromValue(entry.action));
    // Each item carries its own callback, and the shared handler is the context that reads it back
    // when the item is triggered.
    connect(item, &QAction::triggered, &MenuHandler::shared(),
            [item] { MenuHandler::shared().handleMenuAction(item); });
  }
  menu->popup(QCursor::pos());
  return menu;
}

void MoreButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  p.fillPath(shape, backgroundAccentColor());
  // White dots vanish on the light accent fill: the dots take the colour that
  // reads on it (white where the window is dark).
  const QColor dotColour = readableOn(backgroundAccentColor());
  if (auto dots = tintedImage(QStringLiteral("ellipsis"), QSize(kSymbolWidth, kSymbolWidth), dotColour)) {
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    // The symbol is turned a quarter turn about the button's centre before it is drawn.
    p.rotate(90);
    p.drawPixmap(QPointF(-kSymbolWidth / 2.0, -kSymbolWidth / 2.0), *dots);
  }
}

}  // namespace norv::ui
