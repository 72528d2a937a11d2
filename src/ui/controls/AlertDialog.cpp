#include "ui/controls/AlertDialog.h"

#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace norv::ui {
namespace {

const char* themeName(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::warning:
      return "dialog-warning";
    case AlertIcon::error:
      return "dialog-error";
    case AlertIcon::information:
      break;
  }
  return "dialog-information";
}

// Our own symbol in the kind's colour, where the desktop's theme has no icon.
QIcon kitIcon(AlertIcon icon) {
  const bool info = icon == AlertIcon::information;
  const QColor tint = icon == AlertIcon::error     ? destructiveColor()
                      : icon == AlertIcon::warning ? QColor(0xE0, 0x8A, 0x00)
                                                   : primaryColor();
  const auto pixmap = tintedImage(info ? QStringLiteral("dialog-information") : QStringLiteral("dialog-warning"),
                                  QSize(AlertDialog::kIconSize, AlertDialog::kIconSize), tint);
  return pixmap ? QIcon(*pixmap) : QIcon();
}

// Norv's own icon for information: the desktops' information icons differ too much (a light
// bulb on one, an "i" on another) for a message that speaks for the app.
QIcon applicationIcon() {
  const auto pixmap = Images::applicationIcon(QSize(AlertDialog::kIconSize, AlertDialog::kIconSize));
  return pixmap ? QIcon(*pixmap) : QIcon();
}

}  // namespace

QIcon AlertDialog::themeIcon(AlertIcon icon) { return QIcon::fromTheme(QString::fromLatin1(themeName(icon))); }

AlertDialog::AlertDialog(const QString& title, const QString& message, AlertIcon icon, const QStringList& buttons,
                         QWidget* parent)
    : AlertDialog(title, message, icon, buttons, false, parent) {}

AlertDialog* AlertDialog::destructiveConfirmation(const QString& title, const QString& message, AlertIcon icon,
                                                  const QString& cancelTitle, const QString& destructiveTitle,
                                                  QWidget* parent) {
  return new AlertDialog(title, message, icon, {cancelTitle, destructiveTitle}, true, parent);
}

AlertDialog::AlertDialog(const QString& title, const QString& message, AlertIcon icon, const QStringList& buttons,
                         bool lastIsDestructive, QWidget* parent)
    : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The heading says the title; the title bar names the app, and the alert is known by its title.
  setWindowTitle(tr("Norv"));
  setAccessibleName(title);
  setFixedWidth(kWidth);

  if (icon == AlertIcon::information) icon_ = applicationIcon();
  if (icon_.isNull()) {
    icon_ = themeIcon(icon);
    iconFromTheme_ = !icon_.isNull();
  }
  if (icon_.isNull()) icon_ = kitIcon(icon);

  auto* column = new QVBoxLayout(this);
  const int l = int(Padding::l);
  column->setContentsMargins(int(Padding::xl), int(Padding::xl), int(Padding::xl), l);
  column->setSpacing(int(Padding::xl));
  auto* row = new QHBoxLayout;
  row->setSpacing(l);
  auto* picture = new QLabel;
  picture->setFixedSize(kIconSize, kIconSize);
  picture->setPixmap(icon_.pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF()));
  row->addWidget(picture, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(int(Padding::s));
  title_ = plainTextLabel(title, systemFont(FontSize::regular, QFont::DemiBold));
  title_->setWordWrap(true);
  message_ = plainTextLabel(message, systemFont(FontSize::regular));
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  followAppearance(this, [this] {
    setTextColor(title_, foregroundColor());
    setTextColor(message_, mutedForegroundColor());
    update();
  });
  texts->addWidget(title_);
  if (!message.isEmpty()) texts->addWidget(message_);
  row->addLayout(texts, 1);
  column->addLayout(row);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(int(Padding::s));
  actions->addStretch(1);
  const bool destructive = lastIsDestructive && buttons.size() > 1;
  for (int index = 0; index < buttons.size(); ++index) {
    const auto press = [this, index] { answer(index); };
    QAbstractButton* button = nullptr;
    // One family in every alert: the way out and the action that cannot be undone are the same
    // kind of button, the latter in the error colour.
    if (destructive && index == buttons.size() - 1)
      button = destructive_ = new SecondaryButton(buttons[index], press, SecondaryButtonStyle::Role::destructive);
    else if (index == 0 && !destructive)
      button = new NorvButton(buttons[index], press);
    else
      button = new SecondaryButton(buttons[index], press);
    buttons_.append(button);
  }
  if (destructive) {
    // The way out leads and stays the default; the action that cannot be
    // undone sits at the trailing edge, never answered by Return alone.
    for (QAbstractButton* button : buttons_) actions->addWidget(button);
  } else {
    // The default answer sits at the trailing edge, where the desktop puts it.
    for (int index = int(buttons_.size()) - 1; index >= 0; --index) actions->addWidget(buttons_[index]);
  }
  column->addLayout(actions);
  if (!buttons_.isEmpty()) buttons_.first()->setFocus();
  // As tall as the wrapped texts need at the fixed width, no taller.
  setFixedHeight(column->totalHeightForWidth(kWidth));
}

QAbstractButton* AlertDialog::button(const QString& title) const {
  for (QAbstractButton* b : buttons_)
    if (b->text() == title) return b;
  return nullptr;
}

void AlertDialog::answer(int index) {
  if (answered_) return;
  answered_ = true;
  emit answered(index);
  index >= 0 ? accept() : reject();
}

void AlertDialog::done(int result) {
  if (!answered_) {
    answered_ = true;
    emit answered(-1);
  }
  QDialog::done(result);
}

void AlertDialog::keyPressEvent(QKeyEvent* event) {
  // Return answers with the default button wherever the focus is.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !buttons_.isEmpty()) {
    buttons_.first()->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void AlertDialog::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), backgroundColor()); }

}  // namespace norv::ui
