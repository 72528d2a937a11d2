/*
 * Sits between the blocked-applications pane and the shared app state. Reads go straight to the
 * state's settings. Every write goes through changeSettings with the alert manager, and the
 * state's settingsChanged is re-emitted as this object's own, so views refresh after any change.
 * Adding an app follows this order: picker, desktop-entry read, refusal of Norv's own identifiers,
 * duplicate check by bundle identifier, then appending an entry with a fresh Uuid.
 */
#include "screens/blocking/BlockedApplicationsSettingsViewModel.h"

#include "app/services/AlertManager.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "screens/ScreenPorts.h"
#include "screens/SettingsChange.h"
#include "screens/blocking/InstalledApplications.h"

#include <algorithm>

namespace norv::screens {
BlockedApplicationsSettingsViewModel::BlockedApplicationsSettingsViewModel(core::AppState& appState,
                                                                           IApplicationPicker& picker,
                                                                           app::IAlertManager& alerts,
                                                                           ui::appicon::SearchPaths searchPaths,
                                                                           QObject* parent)
    : QObject(parent), appState_(appState), picker_(picker), alerts_(alerts), searchPaths_(std::move(searchPaths)) {
  // A signal-to-signal connection. The view listens here and never needs the app state itself.
  connect(&appState_, &core::AppState::settingsChanged, this, &BlockedApplicationsSettingsViewModel::settingsChanged);
}

bool BlockedApplicationsSettingsViewModel::isEnabled() const {
  return appState_.settings().blockedApplicationsSettings.isEnabled;
}

void BlockedApplicationsSettingsViewModel::setIsEnabled(bool enabled) {
  changeSettings(appState_, alerts_, [&](core::Settings& s) { s.blockedApplicationsSettings.isEnabled = enabled; });
}

bool BlockedApplicationsSettingsViewModel::blockAtSystemLevel() const {
  return appState_.settings().blockedApplicationsSettings.blockAtSystemLevel;
}

void BlockedApplicationsSettingsViewModel::setBlockAtSystemLevel(bool enabled) {
  changeSettings(appState_, alerts_,
                 [&](core::Settings& s) { s.blockedApplicationsSettings.blockAtSystemLevel = enabled; });
}

const std::vector<BlockedApplicationsSettingsViewModel::BlockedApp>& BlockedApplicationsSettingsViewModel::blockedApps()
    const {
  return appState_.settings().blockedApplicationsSettings.blockedApps;
}

void BlockedApplicationsSettingsViewModel::selectApplication() {
  // An empty result from the picker ends here without any alert.
  const auto chosen = picker_.chooseApplication();
  if (!chosen) return;
  // A file that is not a usable application entry gives no value, and the user gets an error
  // alert.
  const auto app = readInstalledApplication(*chosen, searchPaths_);
  if (!app) {
    alerts_.showAlert(QStringLiteral("An error occured."),
                      QStringLiteral("Norv couldn't retrieve the bundle identifier of this application."));
    return;
  }
  // Checked before the duplicate test, so trying to block Norv itself always alerts.
  if (isNorvsOwnApplication(app->id)) {
    alerts_.showAlert(QStringLiteral("Unable to block this application."),
                      QStringLiteral("Norv can't block itself or its own helper, or it could no longer unblock "
                                     "anything."));
    return;
  }
  const auto& apps = blockedApps();
  // A bundle identifier already in the list is ignored without any alert. Choosing the same app
  // twice leaves the list unchanged.
  if (std::any_of(apps.begin(), apps.end(), [&](const auto& a) { return a.bundleIdentifier == app->id; })) return;
  changeSettings(appState_, alerts_, [&](core::Settings& s) {
    // The random Uuid, not the bundle identifier, keys the row in the view and the removal.
    s.blockedApplicationsSettings.blockedApps.emplace_back(core::Uuid::random(), app->name, app->id);
  });
}

void BlockedApplicationsSettingsViewModel::removeApplication(const core::Uuid& id) {
  changeSettings(appState_, alerts_, [&](core::Settings& s) {
    // Removes every entry with that id. An unknown id leaves the list as it was, though the change
    // still goes through changeSettings.
    std::erase_if(s.blockedApplicationsSettings.blockedApps, [&](const auto& a) { return a.id() == id; });
  });
}

}  // namespace norv::screens
