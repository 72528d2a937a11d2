/*
 * Connects the General pane to the app's settings, the daemon manager, camera discovery and the
 * registration use cases. Getters read straight from AppState and the daemon. Actions write
 * through panes::changeSettings and treat a false return as nothing written. Every action ends by
 * emitting changed, so the view re-reads the stored values even after a failure. AppState's
 * settings and deep-work signals, and the daemon's enabled signal, are relayed as the same changed
 * signal.
 */
#include "settings/GeneralSettingsViewModel.h"

#include <QCoreApplication>

#include "blocking/IGlobalWebsiteBlocking.h"
#include "core/logging/Logging.h"
#include "core/state/AppState.h"
#include "core/usecases/UseCases.h"
#include "daemonlink/IDaemonManager.h"
#include "panes/SettingsChange.h"
#include "ports/AutostartEntry.h"
#include "shell/AlertManager.h"

#include <algorithm>
#include <exception>

namespace norv::settings {
// The view listens only to changed, so each outside change that alters a row is relayed through
// it.
GeneralSettingsViewModel::GeneralSettingsViewModel(Services services, QObject* parent) : QObject(parent), s_(services) {
  connect(&s_.appState, &core::AppState::settingsChanged, this, &GeneralSettingsViewModel::changed);
  connect(&s_.appState, &core::AppState::isDeepWorkSessionActiveChanged, this, &GeneralSettingsViewModel::changed);
  // The background row follows the service as systemd reports it, approved here or elsewhere.
  connect(&s_.daemon, &daemonlink::IDaemonManager::isDaemonEnabledChanged, this, [this] { emit changed(); });
}

bool GeneralSettingsViewModel::launchAtLogin() const { return s_.appState.settings().launchAtLogin; }
bool GeneralSettingsViewModel::autoRestartOnQuit() const { return s_.appState.settings().autoRestartOnQuit; }
bool GeneralSettingsViewModel::isDaemonEnabled() const { return s_.daemon.isDaemonEnabled(); }
bool GeneralSettingsViewModel::canChangeAutoRestart() const { return !s_.appState.isDeepWorkSessionActive(); }
bool GeneralSettingsViewModel::canReset() const { return !s_.appState.isDeepWorkSessionActive(); }

std::string GeneralSettingsViewModel::selectedCameraId() const {
  return s_.appState.settings().cameraSettings.selectedCameraId;
}

std::vector<CameraDevice> GeneralSettingsViewModel::cameraDevices() const { return s_.cameras.devices(); }

void GeneralSettingsViewModel::toggleLaunchAtLogin(bool enabled) {
  try {
    // Registers the autostart entry, then records the choice; a failure records nothing.
    s_.toggleLaunchAtLogin.execute(enabled);
  } catch (const std::exception&) {
    // The use case logged it; the switch shows the stored value again.
  }
  // Emitted on success and failure alike, so a switch the user flipped returns to the stored value
  // if nothing was recorded.
  emit changed();
}

void GeneralSettingsViewModel::toggleAutoRestart(bool enabled) {
  // While a deep work session runs, the setting stays as stored; changed makes the switch show the
  // old value again.
  if (!canChangeAutoRestart()) {
    emit changed();
    return;
  }
  // The setting is written before any registration, and a failed write stops here without touching
  // the agent.
  if (!panes::changeSettings(s_.appState, s_.alerts, [&](core::Settings& s) { s.autoRestartOnQuit = enabled; })) {
    emit changed();
    return;
  }
  registerAgent(enabled);
}

// Three cases: on with the daemon enabled registers the agent; on without it only asks for the
// daemon; off unregisters.
void GeneralSettingsViewModel::registerAgent(bool enabled) {
  try {
    if (enabled && isDaemonEnabled()) {
      s_.agentRegistration.registerItem();
      qCInfo(lcNorvScreens, "Agent registered successfully.");
    } else if (enabled) {
      // The agent is registered once the daemon runs and the switch is turned on again.
      s_.daemon.installOnRequest();
    } else {
      s_.agentRegistration.unregisterItem();
      qCInfo(lcNorvScreens, "Agent unregistered successfully.");
    }
  } catch (const std::exception& error) {
    // Logs the exception text with a fixed location string and the line number.
    qCWarning(lcNorvScreens, "Error: %s at %s %d.", error.what(), "Norv/GeneralSettingsView", __LINE__);
    s_.alerts.showAlert(QCoreApplication::translate("norv::settings::GeneralSettingsViewModel", "An error occurred."),
                        QCoreApplication::translate("norv::settings::GeneralSettingsViewModel",
                                                    "An unknown error occurred. Please try again."));
    // Show what is really registered: put the switch back once, without registering again.
    panes::changeSettings(s_.appState, s_.alerts, [&](core::Settings& s) { s.autoRestartOnQuit = !enabled; });
  }
  emit changed();
}

void GeneralSettingsViewModel::installDaemon() { s_.daemon.installOnRequest(); }

void GeneralSettingsViewModel::resetSettings() {
  if (!canReset()) return;
  // Both values are read before the defaults overwrite them, so the registrations can be compared
  // against the new values afterwards.
  const bool hadLogin = launchAtLogin();
  const bool hadRestart = autoRestartOnQuit();
  if (!panes::changeSettings(s_.appState, s_.alerts, [](core::Settings& s) { s = core::Settings::defaults(); })) {
    qCWarning(lcNorvScreens, "Failed to reset settings.");
    emit changed();
    return;
  }
  // Nothing of the old website settings stays blocked.
  s_.websites.applyWebsiteSettings();
  // The defaults turn both off: undo what was registered.
  const auto& defaults = core::Settings::defaults();
  // Only a value that differs is undone. For example, launch at login on and a default of off
  // calls toggleLaunchAtLogin(false).
  if (hadLogin != defaults.launchAtLogin) toggleLaunchAtLogin(defaults.launchAtLogin);
  // Calls registerAgent directly: the setting already holds the default, and canReset has already
  // checked for a running session.
  if (hadRestart != defaults.autoRestartOnQuit) registerAgent(defaults.autoRestartOnQuit);
  emit changed();
}

void GeneralSettingsViewModel::selectCamera(const std::string& id) {
  // Choosing the stored camera again writes nothing.
  if (id == selectedCameraId()) return;
  panes::changeSettings(s_.appState, s_.alerts, [&](core::Settings& s) { s.cameraSettings.selectedCameraId = id; });
}

// A stored id is kept only while a listed device has it. An empty or missing id falls back to the
// system default, and with no default device nothing is written.
void GeneralSettingsViewModel::selectDefaultCameraIfNeeded() {
  const std::string stored = selectedCameraId();
  if (!stored.empty()) {
    const auto devices = s_.cameras.devices();
    if (std::any_of(devices.begin(), devices.end(), [&](const CameraDevice& d) { return d.id == stored; })) return;
  }
  if (auto device = s_.cameras.defaultDevice()) selectCamera(device->id);
}

}  // namespace norv::settings
