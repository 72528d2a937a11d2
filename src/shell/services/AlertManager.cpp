/*
 * Builds and shows QMessageBox alerts without blocking. makeBox() prepares a plain-text,
 * self-deleting box parented to the active window, and the show methods add their buttons.
 * present() then opens the box window-modal when it has a parent, else application-modal.
 * Confirmation actions run from the box's buttonClicked signal, so a click on one of the two added
 * buttons is what runs an action.
 */
#include "shell/services/AlertManager.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace norv::shell {

namespace {

// Informational, and any value outside the three named styles, falls through to Information.
QMessageBox::Icon iconFor(AlertStyle style) {
  switch (style) {
    case AlertStyle::warning:
      return QMessageBox::Warning;
    case AlertStyle::critical:
      return QMessageBox::Critical;
    case AlertStyle::informational:
      break;
  }
  return QMessageBox::Information;
}

}  // namespace

QMessageBox* AlertManager::makeBox(const QString& title, const QString& message, AlertStyle style) {
  QWidget* parent = QApplication::activeWindow();
  auto* box = new QMessageBox(parent);
  box->setObjectName(QString::fromLatin1(kObjectName));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  box->setIcon(iconFor(style));
  box->setWindowTitle(title);
  // The title appears twice, as the window title and as the main text, with the message below it
  // as informative text.
  box->setText(title);
  box->setInformativeText(message);
  // The informative text follows the box's text format only through its label.
  if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
    label->setTextFormat(Qt::PlainText);
  return box;
}

void AlertManager::present(QMessageBox* box) {
  // Neither form nests an event loop. Without a window to sit on, the alert blocks the whole app.
  if (box->parentWidget()) {
    box->open();
  } else {
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
  }
}

void AlertManager::showAlert(const QString& title, const QString& message, AlertStyle style) {
  QMessageBox* box = makeBox(title, message, style);
  box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  present(box);
}

void AlertManager::showConfirmationAlert(const QString& title, const QString& message, AlertStyle style,
                                         const QString& firstButtonTitle, std::function<void()> firstButtonAction,
                                         const QString& secondButtonTitle, std::function<void()> secondButtonAction) {
  QMessageBox* box = makeBox(title, message, style);
  QPushButton* first = box->addButton(firstButtonTitle, QMessageBox::AcceptRole);
  QPushButton* second = box->addButton(secondButtonTitle, QMessageBox::RejectRole);
  box->setDefaultButton(first);
  QObject::connect(
      box, &QMessageBox::buttonClicked, box,
      [first, second, a = std::move(firstButtonAction), b = std::move(secondButtonAction)](QAbstractButton* clicked) {
        if (clicked == first && a) a();
        if (clicked == second && b) b();
      });
  present(box);
}

}  // namespace norv::shell
