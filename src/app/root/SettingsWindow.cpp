/*
 * Shows the one settings window, building it lazily. The first show makes the panes and the
 * controller from the services a SettingsPanesLifetime stored; later shows reuse them. While
 * AppState is still reading settings, a request is held back (the last one wins) and replayed when
 * reading ends. dropPanes cuts that wait and destroys the controller, panes and services, after
 * which every show does nothing.
 */
#include "app/root/SettingsWindow.h"

#include "core/state/AppState.h"
#include "settings/views/SettingsWindowController.h"
#include "shell/AppLog.h"
#include "shell/AppVersion.h"

#include <utility>

namespace norv::app {

SettingsWindow::SettingsWindow(shell::WindowManager& windows) : windows_(windows) {}

SettingsWindow::~SettingsWindow() { dropPanes(); }

void SettingsWindow::showSettingsWindow() { show(Pane::general); }

void SettingsWindow::showPostureMonitoringSettings() { show(Pane::posture); }

void SettingsWindow::showYourWeek() { show(Pane::yourWeek); }

void SettingsWindow::show(Pane pane) {
  if (waitsForSettings(pane)) return;
  auto* shown = controller();
  if (!shown) return;
  if (pane == Pane::posture)
    shown->showPostureMonitoringSettings();
  else if (pane == Pane::yourWeek)
    shown->showYourWeek();
  else
    shown->showSettingsWindow();
}

bool SettingsWindow::waitsForSettings(Pane pane) {
  // Without services, before the lifetime exists or after dropPanes, nothing waits.
  core::AppState* state = !dropped_ && services_ ? services_->appState : nullptr;
  if (!state || !state->isReadingSettings()) return false;
  wanted_ = pane;
  if (!waiting_) {
    qCInfo(lcNorvApp) << "The settings window opens once the settings are read";
    // Connected once per wait; since context_ is the receiver, the connection ends with the
    // window.
    waiting_ = QObject::connect(state, &core::AppState::isReadingSettingsChanged, &context_, [this](bool reading) {
      if (reading) return;
      QObject::disconnect(waiting_);
      // wanted_ is cleared before show runs, so a show that has to wait again starts a fresh wait.
      if (const auto wanted = std::exchange(wanted_, std::nullopt)) show(*wanted);
    });
  }
  return true;
}

settings::SettingsWindowController* SettingsWindow::controller() {
  if (dropped_) return nullptr;
  if (!controller_) {
    // The composition root gives the panes before the event loop runs, so before anything can show the window.
    if (!services_) qFatal("The settings window was shown before its panes were given");
    // Set by main() before the window can be asked for.
    services_->version = shell::appVersion();
    panes_ = std::make_unique<settings::SettingsPanes>(*services_);
    controller_ = std::make_unique<settings::SettingsWindowController>(
        windows_, [panes = panes_.get()](settings::TabType tab) { return panes->make(tab); });
  }
  return controller_.get();
}

void SettingsWindow::dropPanes() {
  QObject::disconnect(waiting_);
  dropped_ = true;
  // The controller goes before the panes, since its tab factory holds a raw pointer to them.
  controller_.reset();
  panes_.reset();
  services_.reset();
}

SettingsPanesLifetime::SettingsPanesLifetime(SettingsWindow& window, settings::SettingsPaneServices services)
    : window_(window) {
  window_.services_ = std::move(services);
}

SettingsPanesLifetime::~SettingsPanesLifetime() { window_.dropPanes(); }

}  // namespace norv::app
