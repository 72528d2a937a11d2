#pragma once

namespace norv::shell {

// Shows the settings window (the status menu's "Settings", the end of the
// daemon approval). Showing it while it is open does nothing.
class ISettingsWindowPresenter {
 public:
  virtual ~ISettingsWindowPresenter() = default;
  virtual void showSettingsWindow() = 0;
};

}  // namespace norv::shell
