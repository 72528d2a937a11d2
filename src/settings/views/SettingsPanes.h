#pragma once

#include "breaks/views/BreaksSettingsView.h"
#include "posture/views/PostureMonitoringSettingsView.h"
#include "settings/GeneralSettingsViewModel.h"
#include "settings/TabType.h"
#include "ui/controls/AppIconLookup.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace norv::core {
class AppState;
class ITimerFactory;
class IFeedbackDataSource;
class ToggleLaunchAtLoginUseCase;
}  // namespace norv::core
namespace norv::platform {
class IBrowserExtensionCheck;
class IBrowserControl;
class IHardwareId;
class ILoginItem;
}  // namespace norv::platform
namespace norv::breaks {
class IBreakScheduler;
}
namespace norv::focus {
class IGlobalWebsiteBlocking;
}  // namespace norv::focus
namespace norv::shell {
class IAlertManager;
class IDaemonManager;
}  // namespace norv::shell

namespace norv::breaks {
class IPostureAvailability;
class IPostureCalibration;
}  // namespace norv::breaks

namespace norv::screens {

class IApplicationPicker;
class IHtmlFilePicker;
class IStopEverything;
class BreakImageThumbnails;

// What the panes are built from: the long-lived services of the app.
struct SettingsPaneServices {
  core::AppState* appState = nullptr;
  shell::IAlertManager* alerts = nullptr;
  // The blocking that runs while no session does: the websites pane applies its list to it.
  focus::IGlobalWebsiteBlocking* globalWebsiteBlocking = nullptr;
  // The browsers: the websites pane says what they could not block.
  platform::IBrowserControl* browsers = nullptr;
  // The browsers running without Norv's extension: the websites pane names them.
  platform::IBrowserExtensionCheck* extensionCheck = nullptr;
  breaks::IBreakScheduler* breakScheduler = nullptr;
  IHtmlFilePicker* htmlPicker = nullptr;
  IApplicationPicker* applicationPicker = nullptr;
  ui::appicon::SearchPaths applicationSearchPaths;
  // General.
  core::ToggleLaunchAtLoginUseCase* toggleLaunchAtLogin = nullptr;
  platform::ILoginItem* agentRegistration = nullptr;
  shell::IDaemonManager* daemon = nullptr;
  ICameraDevices* cameras = nullptr;
  QString version;
  std::function<void()> openSupportPage;
  std::function<void(std::function<void()>)> confirmReset;
  // Breaks and posture.
  ImagePicker pickBreakImage;
  NotificationAccess notificationAccess;
  const breaks::IPostureAvailability* postureAvailability = nullptr;
  // The calibration the posture pane runs, on the app's timers.
  breaks::IPostureCalibration* postureCalibration = nullptr;
  core::ITimerFactory* timers = nullptr;
  // Troubleshooting and feedback.
  std::string troubleshootingCode;
  IStopEverything* stopEverything = nullptr;
  core::IFeedbackDataSource* feedback = nullptr;
  platform::IHardwareId* hardwareId = nullptr;
  // The panes other parts of the app build (sessions, account).
  std::function<QWidget*(BreakImageThumbnails&)> makeSessionsPane;
  std::function<QWidget*()> makeAccountPane;
};

// Builds each tab's pane over a new view model, owned by the pane.
class SettingsPanes {
 public:
  explicit SettingsPanes(SettingsPaneServices services);
  ~SettingsPanes();
  QWidget* make(TabType tab);
  // Shared by the breaks pane and the session form.
  BreakImageThumbnails& thumbnails() const { return *thumbnails_; }

 private:
  SettingsPaneServices s_;
  std::unique_ptr<BreakImageThumbnails> thumbnails_;
};

}  // namespace norv::screens
