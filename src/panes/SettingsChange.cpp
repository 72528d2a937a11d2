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
  try {
    state.editSettings(change);
    return true;
  } catch (const std::system_error& error) {
    qCWarning(lcNorvScreens, "Settings could not be saved: %s", error.what());
    if (core::isTooLarge(error)) {
      // The background service would refuse such a file: the change is not made.
      alerts.showAlert(
          QCoreApplication::translate("norv::panes::SettingsChange", "The change could not be saved."),
          QCoreApplication::translate("norv::panes::SettingsChange",
                                      "Your settings would grow larger than Norv can keep (%1 MiB). Remove some "
                                      "entries, such as blocked websites, and try again.")
              .arg(core::kMaxSettingsFileBytes / (1024 * 1024)));
    } else {
      alerts.showAlert(QCoreApplication::translate("norv::panes::SettingsChange", "An error occurred."),
                       QCoreApplication::translate("norv::panes::SettingsChange", "An unknown error has occurred."));
    }
    return false;
  } catch (const std::exception& error) {
    qCWarning(lcNorvScreens, "Settings could not be saved: %s", error.what());
    alerts.showAlert(QCoreApplication::translate("norv::panes::SettingsChange", "An error occurred."),
                     QCoreApplication::translate("norv::panes::SettingsChange", "An unknown error has occurred."));
    return false;
  }
}

}  // namespace norv::panes
