#pragma once

#include "settings/ICameraDevices.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norv::core {
class AppState;
class ToggleLaunchAtLoginUseCase;
}  // namespace norv::core
namespace norv::blocking {
class IGlobalWebsiteBlocking;
}  // namespace norv::blocking
namespace norv::ports {
class IAutostartEntry;
}  // namespace norv::ports
namespace norv::daemonlink {
class IDaemonManager;
}  // namespace norv::daemonlink
namespace norv::shell {
class IAlertManager;
}  // namespace norv::shell

namespace norv::settings {

// The General pane's actions. The two switch handlers run on the user's
// change (and on a reset), never when the pane is shown; a failed
// registration shows the stored value again without running them a second time.
class GeneralSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& appState;
    core::ToggleLaunchAtLoginUseCase& toggleLaunchAtLogin;
    // The login agent's one registration (its autostart entry or its user unit).
    ports::IAutostartEntry& agentRegistration;
    // The background daemon's service: whether it is on, and the user's ask to switch it on.
    daemonlink::IDaemonManager& daemon;
    ICameraDevices& cameras;
    shell::IAlertManager& alerts;
    // The global website blocking: a reset's website settings are in force at once.
    blocking::IGlobalWebsiteBlocking& websites;
  };

  explicit GeneralSettingsViewModel(Services services, QObject* parent = nullptr);

  bool launchAtLogin() const;
  bool autoRestartOnQuit() const;
  bool isDaemonEnabled() const;
  // Both follow whether a deep work session runs: a reset would delete it and bypass its locks.
  bool canChangeAutoRestart() const;
  bool canReset() const;
  std::string selectedCameraId() const;
  std::vector<CameraDevice> cameraDevices() const;

  void toggleLaunchAtLogin(bool enabled);
  void toggleAutoRestart(bool enabled);
  void installDaemon();
  void resetSettings();
  void selectCamera(const std::string& id);
  // Keeps a connected camera, otherwise takes the system's default one.
  void selectDefaultCameraIfNeeded();

 signals:
  void changed();

 private:
  void registerAgent(bool enabled);

  Services s_;
};

}  // namespace norv::settings
