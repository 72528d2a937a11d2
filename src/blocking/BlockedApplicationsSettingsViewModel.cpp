/*
 * Backs the applications-blocker settings pane. Each getter reads AppState's current settings, and
 * each setter routes its edit through panes::changeSettings with the alert manager, so every write
 * lands in the shared state. AppState's settingsChanged is re-emitted, so the pane also follows
 * changes made elsewhere. Adding an application runs the picker and reads the chosen desktop
 * entry. It refuses unreadable entries, Norv's own IDs and entries already listed, then appends a
 * row with a fresh Uuid; removal erases rows by that id.
 */
#include "blocking/BlockedApplicationsSettingsViewModel.h"

#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "panes/ScreenPorts.h"
#include "panes/SettingsChange.h"
#include "shell/AlertManager.h"

#include <algorithm>

#include <QCoreApplication>

namespace norv::blocking {
BlockedApplicationsSettingsViewModel::BlockedApplicationsSettingsViewModel(core::AppState& appState,
                                                                           panes::IApplicationPicker& picker,
                                                                           shell::IAlertManager& alerts,
                                                                           ui::appicon::SearchPaths searchPaths,
                                                                           QObject* parent)
    : QObject(parent), appState_(appState), picker_(picker), alerts_(alerts), searchPaths_(std::move(searchPaths)) {
  // Every settingsChanged from the shared state is forwarded, including changes made by other
  // panes, not only by this model's setters.
  connect(&appState_, &core::AppState::settingsChanged, this, &BlockedApplicationsSettingsViewModel::settingsChanged);
}

bool BlockedApplicationsSettingsViewModel::isEnabled() const {
  return appState_.settings().blockedApplicationsSettings.isEnabled;
}

void BlockedApplicationsSettingsViewModel::setIsEnabled(bool enabled) {
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.blockedApplicationsSettings.isEnabled = enabled; });
}

bool BlockedApplicationsSettingsViewModel::blockAtSystemLevel() const {
  return appState_.settings().blockedApplicationsSettings.blockAtSystemLevel;
}

void BlockedApplicationsSettingsViewModel::setBlockAtSystemLevel(bool enabled) {
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.blockedApplicationsSettings.blockAtSystemLevel = enabled; });
}

const std::vector<BlockedApplicationsSettingsViewModel::BlockedApp>& BlockedApplicationsSettingsViewModel::blockedApps()
    const {
  return appState_.settings().blockedApplicationsSettings.blockedApps;
}

bool isNorvsOwnApplication(const std::string& id) {
  const std::string app(core::kAppId);
  // Matches exactly the app ID or the app ID with ".agent" appended; an ID that only begins with
  // either one is not matched.
  return id == app || id == app + ".agent";
}

std::optional<ui::appicon::InstalledApplication> chooseApplicationToBlock(
    panes::IApplicationPicker& picker, shell::IAlertManager& alerts, const ui::appicon::SearchPaths& searchPaths,
    const std::vector<core::BlockedApplicationsSettings::BlockedApp>& listed) {
  const auto chosen = picker.chooseApplication();
  // An empty choice means the picker was cancelled: it returns with no alert.
  if (!chosen) return std::nullopt;
  auto app = ui::appicon::readInstalledApplication(*chosen, searchPaths);  // read as data; nothing in it runs
  if (!app) {
    alerts.showAlert(
        QCoreApplication::translate("norv::blocking::BlockedApplicationsSettingsViewModel", "An error occurred."),
        QCoreApplication::translate("norv::blocking::BlockedApplicationsSettingsViewModel",
                                    "Norv couldn't read the desktop entry of this application."));
    return std::nullopt;
  }
  if (isNorvsOwnApplication(app->id)) {
    alerts.showAlert(
        QCoreApplication::translate("norv::blocking::BlockedApplicationsSettingsViewModel",
                                    "Unable to block this application."),
        QCoreApplication::translate("norv::blocking::BlockedApplicationsSettingsViewModel",
                                    "Norv can't block itself or its own helper, or it could no longer unblock "
                                    "anything."));
    return std::nullopt;
  }
  // A duplicate is judged by desktop ID, not by name. It is dropped with no alert, so picking an
  // application that is already listed changes nothing.
  if (std::any_of(listed.begin(), listed.end(), [&](const auto& a) { return a.desktopId == app->id; }))
    return std::nullopt;
  return app;
}

void BlockedApplicationsSettingsViewModel::selectApplication() {
  // Passes the current list so a duplicate is refused before any settings write.
  const auto app = chooseApplicationToBlock(picker_, alerts_, searchPaths_, blockedApps());
  if (!app) return;
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) {
    // The row's random Uuid is what removeApplication matches on later; its name and ID come from
    // the desktop entry just read.
    s.blockedApplicationsSettings.blockedApps.emplace_back(core::Uuid::random(), app->name, app->id);
  });
}

void BlockedApplicationsSettingsViewModel::removeApplication(const core::Uuid& id) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) {
    // An id that is not listed leaves the list as it is, though the change still goes through
    // changeSettings.
    std::erase_if(s.blockedApplicationsSettings.blockedApps, [&](const auto& a) { return a.id() == id; });
  });
}

}  // namespace norv::blocking
