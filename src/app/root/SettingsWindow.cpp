#include "app/root/SettingsWindow.h"

#include "screens/settings/SettingsWindowController.h"
#include "shell/services/AppVersion.h"

namespace norv::app {

SettingsWindow::SettingsWindow(shell::WindowManager& windows) : windows_(windows) {}

SettingsWindow::~SettingsWindow() { dropPanes(); }

void SettingsWindow::showSettingsWindow() {
  if (auto* shown = controller()) shown->showSettingsWindow();
}

void SettingsWindow::showPostureMonitoringSettings() {
  if (auto* shown = controller()) shown->showPostureMonitoringSettings();
}

screens::SettingsWindowController* SettingsWindow::controller() {
  if (dropped_) return nullptr;
  if (!controller_) {
    // The composition root gives the panes before the event loop runs, so before anything can show the window.
    if (!services_) qFatal("The settings window was shown before its panes were given");
    // Set by main() before the window can be asked for.
    services_->version = shell::appVersion();
    panes_ = std::make_unique<screens::SettingsPanes>(*services_);
    controller_ = std::make_unique<screens::SettingsWindowController>(
        windows_, [panes = panes_.get()](screens::TabType tab) { return panes->make(tab); });
  }
  return controller_.get();
}

void SettingsWindow::dropPanes() {
  dropped_ = true;
  controller_.reset();
  panes_.reset();
  services_.reset();
}

SettingsPanesLifetime::SettingsPanesLifetime(SettingsWindow& window, screens::SettingsPaneServices services)
    : window_(window) {
  window_.services_ = std::move(services);
}

SettingsPanesLifetime::~SettingsPanesLifetime() { window_.dropPanes(); }

}  // namespace norv::app
