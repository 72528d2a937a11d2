/*
 * Compares the typed code with the configured access code and, on a match, starts the stop as a
 * coroutine. The coroutine holds only a QPointer to the view model. isLoading_ blocks a second
 * start until finish clears it. The closing alert reports whether the daemon received the stop.
 */
#include "settings/TroubleshootingViewModel.h"

#include <QCoreApplication>

#include "shell/AlertManager.h"

#include <QPointer>

#include <functional>

namespace norv::settings {
namespace {

// The first alert claims system-level lifting only when the daemon confirmed delivery. Otherwise
// the alert points the user to enabling the background service.
void confirmStop(shell::IAlertManager& alerts, bool daemonReceived) {
  if (daemonReceived)
    alerts.showAlert(
        QCoreApplication::translate("norv::settings::TroubleshootingViewModel", "All blocking stopped"),
        QCoreApplication::translate("norv::settings::TroubleshootingViewModel",
                                    "Norv ended its sessions and blocking, and the background service received the "
                                    "request to lift its blocks."));
  else
    alerts.showAlert(
        QCoreApplication::translate("norv::settings::TroubleshootingViewModel", "Blocking stopped in Norv only"),
        QCoreApplication::translate("norv::settings::TroubleshootingViewModel",
                                    "Sessions and blocking were stopped in the application, but the background "
                                    "service could not be reached, so blocking at system level may still be on. "
                                    "Allow Norv to run in the background in the General settings, then try again."));
}

// The stop and its closing alert run to the end, also once the pane is gone;
// only the pane's own state waits for a pane.
QCoro::Task<> runStop(IStopEverything& stopper, shell::IAlertManager& alerts, QPointer<TroubleshootingViewModel> self,
                      std::function<void()> finished) {
  bool received = false;
  // Any exception from the stop counts as not received, so the user still gets the cautious alert.
  try {
    received = co_await stopper.stopEverything();
  } catch (...) {
    received = false;
  }
  // The QPointer is null once the view model is destroyed. Then finish is skipped, but the alert
  // is still shown.
  if (self) finished();
  confirmStop(alerts, received);
}

}  // namespace

TroubleshootingViewModel::TroubleshootingViewModel(const std::string& accessCode, IStopEverything& stopper,
                                                   shell::IAlertManager& alerts, QObject* parent)
    : QObject(parent), accessCode_(QString::fromStdString(accessCode)), stopper_(stopper), alerts_(alerts) {}

void TroubleshootingViewModel::setCode(const QString& code) {
  if (code == code_) return;
  code_ = code;
  emit changed();
}

void TroubleshootingViewModel::executeTroubleshootingCode() {
  if (isLoading_) return;  // one stop at a time
  // Cleared on each attempt so an earlier invalid-code message does not linger.
  errorMessage_.reset();
  // An empty configured code would accept nothing typed; never let "" through.
  if (accessCode_.isEmpty() || code_.trimmed() != accessCode_) {
    errorMessage_ =
        QCoreApplication::translate("norv::settings::TroubleshootingViewModel",
                                    "The code is invalid. You can obtain a valid code by contacting support.");
    emit changed();
    return;
  }
  // Published before the stop starts, so the view disables the button at once.
  isLoading_ = true;
  emit changed();
  QPointer<TroubleshootingViewModel> self(this);
  runStop(stopper_, alerts_, self, [self] { self->finish(); });
}

void TroubleshootingViewModel::finish() {
  isLoading_ = false;
  // The typed code is cleared after each stop, received or not.
  code_.clear();
  emit changed();
}

}  // namespace norv::settings
