/*
 * Runs the shell's queue of alerts, one on screen at a time. Each show call builds a Request whose
 * button titles and actions line up by index, and enqueue drops it if it repeats the alert showing
 * or one already waiting. presentNext turns the front request into an AlertDialog. finished clears
 * that request, runs the chosen button's action and schedules the next presentation on the event
 * loop. dialog_ tracks the live window, while answering_ only identifies it so a destroyed dialog
 * can still end its alert.
 */
#include "shell/AlertManager.h"

#include <QCoreApplication>

#include "ui/controls/AlertDialog.h"

#include <QApplication>
#include <QTimer>

namespace norv::shell {

namespace {

// Informational, and any value the switch does not list, falls through to the information icon.
ui::AlertIcon iconFor(AlertStyle style) {
  switch (style) {
    case AlertStyle::warning:
      return ui::AlertIcon::warning;
    case AlertStyle::critical:
      return ui::AlertIcon::error;
    case AlertStyle::informational:
      break;
  }
  return ui::AlertIcon::information;
}

}  // namespace

// Actions are not compared, so a request with the same text, style, buttons and destructive flag
// counts as a repeat even with other callbacks, and it is dropped.
bool AlertManager::Request::repeats(const Request& other) const {
  return title == other.title && message == other.message && style == other.style && buttons == other.buttons &&
         destructive == other.destructive;
}

AlertManager::AlertManager() = default;

ui::AlertDialog* AlertManager::showing() const { return qobject_cast<ui::AlertDialog*>(dialog_.data()); }

// Clearing the queue and the current request first means the destroyed handler run by this delete
// finds no current alert and runs no action.
AlertManager::~AlertManager() {
  queue_.clear();
  current_.reset();
  if (dialog_) delete dialog_.data();
}

void AlertManager::showAlert(const QString& title, const QString& message, AlertStyle style) {
  // A single OK button with a null action: pressing it only dismisses the alert.
  enqueue({title, message, style, {QCoreApplication::translate("norv::shell::AlertManager", "OK")}, {nullptr}});
}

void AlertManager::showConfirmationAlert(const QString& title, const QString& message, AlertStyle style,
                                         const QString& firstButtonTitle, std::function<void()> firstButtonAction,
                                         const QString& secondButtonTitle, std::function<void()> secondButtonAction) {
  enqueue({title,
           message,
           style,
           {firstButtonTitle, secondButtonTitle},
           {std::move(firstButtonAction), std::move(secondButtonAction)}});
}

void AlertManager::showDestructiveConfirmation(const QString& title, const QString& message, const QString& cancelTitle,
                                               const QString& destructiveTitle,
                                               std::function<void()> destructiveAction) {
  // Cancel gets an empty action at index 0 and the destructive action index 1, matching the button
  // order passed to destructiveConfirmation.
  enqueue({title,
           message,
           AlertStyle::warning,
           {cancelTitle, destructiveTitle},
           {[] {}, std::move(destructiveAction)},
           true});
}

void AlertManager::enqueue(Request request) {
  if (current_ && current_->repeats(request)) return;
  for (const Request& waiting : queue_)
    if (waiting.repeats(request)) return;
  queue_.push_back(std::move(request));
  // presentNext returns at once while another alert is up, so the new request just waits in the
  // queue.
  presentNext();
}

void AlertManager::presentNext() {
  if (current_ || queue_.empty()) return;
  current_ = std::move(queue_.front());
  queue_.pop_front();
  // With no active window the dialog has no parent, and the branch below makes it
  // application-modal.
  QWidget* parent = QApplication::activeWindow();
  auto* dialog = current_->destructive ? ui::AlertDialog::destructiveConfirmation(
                                             current_->title, current_->message, iconFor(current_->style),
                                             current_->buttons.value(0), current_->buttons.value(1), parent)
                                       : new ui::AlertDialog(current_->title, current_->message,
                                                             iconFor(current_->style), current_->buttons, parent);
  dialog->setObjectName(QString::fromLatin1(kObjectName));
  dialog_ = dialog;
  answering_ = dialog;
  QObject::connect(dialog, &ui::AlertDialog::answered, this, [this](int answer) { finished(answer); });
  // Gone without an answer (its window was deleted under it): the next one still comes.
  QObject::connect(dialog, &QObject::destroyed, this, [this, dialog] {
    // Comparing answering_ with this dialog keeps a late destroyed signal from an older window
    // from ending a newer alert.
    if (current_ && answering_ == dialog) finished(-1);
  });
  // Neither form nests an event loop. Without a window to sit on, the alert blocks the whole app.
  if (parent) {
    dialog->open();
  } else {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
  }
}

void AlertManager::finished(int answer) {
  if (!current_) return;
  std::function<void()> action;
  // Answers outside the action list, such as the -1 sent for a destroyed window, pick no action;
  // in a two-button alert, answer 1 runs actions[1].
  if (answer >= 0 && answer < int(current_->actions.size())) action = std::move(current_->actions[answer]);
  // State is cleared before the action runs, so an alert that the action shows finds no current
  // one and comes up at once.
  current_.reset();
  dialog_ = nullptr;
  answering_ = nullptr;
  if (action) action();
  // The next alert comes once this one's window is gone.
  QTimer::singleShot(0, this, [this] { presentNext(); });
}

}  // namespace norv::shell
