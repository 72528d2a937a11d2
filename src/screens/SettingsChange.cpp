/*
 * Runs one settings edit through the app state. If the edit throws a std::exception, it logs the
 * error text as a warning and shows a generic alert. It answers true when the edit went through
 * and false otherwise.
 */
#include "screens/SettingsChange.h"

#include "core/state/AppState.h"
#include "shell/services/AlertManager.h"

#include <QLoggingCategory>

#include <exception>

namespace norv::screens {

namespace {
Q_LOGGING_CATEGORY(lcScreens, "com.brindlelabs.norv.app.screens")
}

bool changeSettings(core::AppState& state, shell::IAlertManager& alerts,
                    const std::function<void(core::Settings&)>& change) {
  try {
    state.editSettings(change);
    return true;
  } catch (const std::exception& error) {
    qCWarning(lcScreens, "Settings could not be saved: %s", error.what());
    alerts.showAlert(QStringLiteral("An error occurred."), QStringLiteral("An unknown error has occurred."));
    return false;
  }
}

}  // namespace norv::screens
