#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif
#include "ui/controls/AppIconLookup.h"
#include "ui/controls/InstalledApplications.h"

#include <QObject>

#include <vector>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::panes {
class IApplicationPicker;
}  // namespace norv::panes

namespace norv::blocking {

// Lets the user pick an installed application to block: the one to add, or
// none when cancelled, unreadable (an alert says so), Norv's own (an alert
// says so) or already in `listed`.
// Norv's own ID or its agent's: blocking either would end Norv itself, or the
// agent that keeps it running.
bool isNorvsOwnApplication(const std::string& id);

std::optional<ui::appicon::InstalledApplication> chooseApplicationToBlock(
    panes::IApplicationPicker& picker, shell::IAlertManager& alerts, const ui::appicon::SearchPaths& searchPaths,
    const std::vector<core::BlockedApplicationsSettings::BlockedApp>& listed);

// The applications-blocker pane's view of the settings; every read and
// write goes to the shared state.
class BlockedApplicationsSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  using BlockedApp = core::BlockedApplicationsSettings::BlockedApp;

  BlockedApplicationsSettingsViewModel(core::AppState& appState, panes::IApplicationPicker& picker,
                                       shell::IAlertManager& alerts, ui::appicon::SearchPaths searchPaths,
                                       QObject* parent = nullptr);

  core::AppState& appState() const { return appState_; }

  bool isEnabled() const;
  void setIsEnabled(bool enabled);
  bool blockAtSystemLevel() const;
  void setBlockAtSystemLevel(bool enabled);
  const std::vector<BlockedApp>& blockedApps() const;

  // Lets the user pick an installed application and lists it once.
  void selectApplication();
  void removeApplication(const core::Uuid& id);

 signals:
  void settingsChanged();

 private:
  core::AppState& appState_;
  panes::IApplicationPicker& picker_;
  shell::IAlertManager& alerts_;
  ui::appicon::SearchPaths searchPaths_;
};

}  // namespace norv::blocking
