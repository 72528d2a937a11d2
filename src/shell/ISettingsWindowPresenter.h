#pragma once

namespace norv::shell {

// Shows the settings window (the status menu's "Settings", the end of the
// daemon approval), its posture pane (the camera alert's "Go to Settings") or its
// "Your week" pane (the status menu's "Your week").
// Showing it while it is open does nothing but select the pane asked for.
class ISettingsWindowPresenter {
 public:
  virtual ~ISettingsWindowPresenter() = default;
  virtual void showSettingsWindow() = 0;
  virtual void showPostureMonitoringSettings() = 0;
  virtual void showYourWeek() = 0;
};

}  // namespace norv::shell
