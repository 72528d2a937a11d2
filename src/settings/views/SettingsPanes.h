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
namespace norv::ports {
class IBrowserExtensionCheck;
class IBrowserControl;
class IHardwareId;
class IAutostartEntry;
}  // namespace norv::ports
namespace norv::breaks {
class IBreakScheduler;
}
namespace norv::blocking {
class IGlobalWebsiteBlocking;
class WebsitesDraft;
}  // namespace norv::blocking
namespace norv::daemonlink {
class IDaemonManager;
}  // namespace norv::daemonlink
namespace norv::shell {
class IAlertManager;
}  // namespace norv::shell

namespace norv::posture {
class IPostureAvailability;
class IPostureCalibration;
}  // namespace norv::posture

namespace norv::breaks {
class BreakImageThumbnails;
}  // namespace norv::breaks

namespace norv::panes {
class IApplicationPicker;
class IHtmlFilePicker;
}  // namespace norv::panes

namespace norv::settings {

class IStopEverything;

// What the panes are built from: the long-lived services of the app.
struct SettingsPaneServices {
  core::AppState* appState = nullptr;
  shell::IAlertManager* alerts = nullptr;
  // The blocking that runs while no session does: the websites pane applies its list to it.
  blocking::IGlobalWebsiteBlocking* globalWebsiteBlocking = nullptr;
  // Its changes not applied yet, which outlive the pane.
  blocking::WebsitesDraft* websitesDraft = nullptr;
  // The browsers: the websites pane says what they could not block.
  ports::IBrowserControl* browsers = nullptr;
  // The browsers running without Norv's extension: the websites pane names them.
  ports::IBrowserExtensionCheck* extensionCheck = nullptr;
  // Asked by the breaks pane what this desktop can tell.
  breaks::IBreakScheduler* breakScheduler = nullptr;
  panes::IHtmlFilePicker* htmlPicker = nullptr;
  panes::IApplicationPicker* applicationPicker = nullptr;
  ui::appicon::SearchPaths applicationSearchPaths;
  // General.
  core::ToggleLaunchAtLoginUseCase* toggleLaunchAtLogin = nullptr;
  ports::IAutostartEntry* agentRegistration = nullptr;
  daemonlink::IDaemonManager* daemon = nullptr;
  ICameraDevices* cameras = nullptr;
  QString version;
  std::function<void()> openSupportPage;
  std::function<void(std::function<void()>)> confirmReset;
  // Breaks and posture.
  breaks::ImagePicker pickBreakImage;
  posture::NotificationAccess notificationAccess;
  const posture::IPostureAvailability* postureAvailability = nullptr;
  // The calibration the posture pane runs, on the app's timers.
  posture::IPostureCalibration* postureCalibration = nullptr;
  core::ITimerFactory* timers = nullptr;
  // Troubleshooting and feedback.
  std::string troubleshootingCode;
  IStopEverything* stopEverything = nullptr;
  core::IFeedbackDataSource* feedback = nullptr;
  ports::IHardwareId* hardwareId = nullptr;
  // The panes other parts of the app build (sessions, account).
  std::function<QWidget*(breaks::BreakImageThumbnails&)> makeSessionsPane;
  std::function<QWidget*()> makeAccountPane;
  // "Your week", over the history.
  std::function<QWidget*()> makeYourWeekPane;
};

// Builds each tab's pane over a new view model, owned by the pane.
class SettingsPanes {
 public:
  explicit SettingsPanes(SettingsPaneServices services);
  ~SettingsPanes();
  QWidget* make(TabType tab);
  // Shared by the breaks pane and the session form.
  breaks::BreakImageThumbnails& thumbnails() const { return *thumbnails_; }

 private:
  SettingsPaneServices s_;
  std::unique_ptr<breaks::BreakImageThumbnails> thumbnails_;
};

}  // namespace norv::settings
