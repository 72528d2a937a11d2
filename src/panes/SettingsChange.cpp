/*
 * Runs a settings edit through the shared state and turns any std::exception it throws into a log
 * line and an alert. changeSettings answers true when editSettings completes, and false after
 * showChangeRefused has reported the failure.
 */
#include "panes/SettingsChange.h"

#include <QCoreApplication>

#include "core/fs/AtomicFile.h"
#include "core/logging/Logging.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "shell/AlertManager.h"

#include <exception>
#include <system_error>

namespace norv::panes {

bool changeSettings(core::AppState& state, shell::IAlertManager& alerts,
                    const std::function<void(core::Settings&)>& change) {
  // Only std::exception and its subclasses are caught; any other thrown type passes on to the
  // caller.
  try {
    state.editSettings(change);
    return true;
  } catch (const std::exception& error) {
    showChangeRefused(alerts, error);
    return false;
  }
}

void showChangeRefused(shell::IAlertManager& alerts, const std::exception& error) {
  qCWarning(lcNorvScreens, "Settings could not be saved: %s", error.what());
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  // Only a std::system_error that isTooLarge accepts gets the size message; every other failure
  // gets the generic alert.
  if (failure && core::isTooLarge(*failure)) {
    // The background service would refuse such a file: the change is not made.
    alerts.showAlert(QCoreApplication::translate("norv::panes::SettingsChange", "The change could not be saved."),
                     QCoreApplication::translate("norv::panes::SettingsChange",
                                                 "Your settings would grow larger than Norv can keep (%1 MiB). Remove "
                                                 "some entries, such as blocked websites, and try again.")
                         .arg(core::kMaxSettingsFileBytes / (1024 * 1024)));
    return;
  }
  alerts.showAlert(QCoreApplication::translate("norv::panes::SettingsChange", "An error occurred."),
                   QCoreApplication::translate("norv::panes::SettingsChange", "An unknown error has occurred."));
}

}  // namespace norv::panes
