/*
 * Pairs StyledButton with each style and connects the button's clicked signal to a caller's
 * Action. MoreButton builds a new QMenu on every click. Each menu item carries its Action in the
 * QAction's data, which needs the Action metatype declared in the header. Triggering an item goes
 * through the process-wide MenuHandler, which unpacks the Action and runs it.
 */
#include "ui/controls/Buttons.h"

#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"
#include "ui/effects/Animation.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace norv::ui {

namespace {

void connectTap(QAbstractButton* button, Action onTap) {
  // The button is the context, so the connection ends when the button is destroyed. An empty
  // Action is ignored.
  QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] {
    if (onTap) onTap();
  });
}

}  // namespace

NorvButton::NorvButton(const QString& title, Action onTap, bool isLoading, bool isFullWidth, QWidget* parent)
    : StyledButton(title, std::make_unique<NorvButtonStyle>(isLoading, isFullWidth), parent) {
  connectTap(this, std::move(onTap));
}

// This assumes the style is still a NorvButtonStyle; otherwise buttonStyleAs returns null.
bool NorvButton::isLoading() const { return buttonStyleAs<NorvButtonStyle>()->isLoading(); }

void NorvButton::setLoading(bool loading) {
  auto* style = buttonStyleAs<NorvButtonStyle>();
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

MenuHandler& MenuHandler::shared() {
  // The handler is never deleted, so menu connections that use it as context stay valid for the
  // whole process.
  static MenuHandler* handler = new MenuHandler;  // lives for the process
  return *handler;
}

void MenuHandler::handleMenuAction(QAction* sender) {
  if (!sender) return;
  const QVariant payload = sender->data();
  // Data that is not an Action, a null sender or an empty Action all result in nothing being run.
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
  // The button is square: the symbol plus Padding::s on each side.
  const int side = kSymbolWidth + 2 * static_cast<int>(Padding::s);
  return {side, side};
}

QMenu* MoreButton::showMenu() {
  QWidget* window = QApplication::activeWindow();
  if (!window) return nullptr;
  // The menu is parented to the window rather than the button. It deletes itself when it closes,
  // and each click builds a new one.
  auto* menu = new QMenu(window);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const ButtonProps& entry : buttons_) {
    QAction* item = menu->addAction(entry.title);
    item->setData(QVariant::fromValue(entry.action));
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
  if (auto dots = tintedImage(QStringLiteral("more"), QSize(kSymbolWidth, kSymbolWidth), dotColour)) {
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    // After translating to the centre, the image is turned a quarter turn and drawn centred on the
    // origin.
    p.rotate(90);
    p.drawPixmap(QPointF(-kSymbolWidth / 2.0, -kSymbolWidth / 2.0), *dots);
  }
}

}  // namespace norv::ui
