#pragma once

#include "screens/general/ICameraDevices.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norv::core {
class AppState;
class IToggleLaunchAtLoginUseCase;
}  // namespace norv::core
namespace norv::platform {
class ILoginItem;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::screens {

// The background daemon as the pane sees it.
struct BackgroundDaemon {
  std::function<bool()> isEnabled;
  std::function<void()> installIfNeeded;
  // Calls `changed` whenever isEnabled may have changed, while `context` lives.
  std::function<void(QObject* context, std::function<void()> changed)> observe;
};

// The General pane's actions. The two switch handlers run on the user's
// change (and on a reset), never when the pane is shown; a failed
// registration shows the stored value again without running them a second time.
class GeneralSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  struct Services {
    core::AppState& appState;
    core::IToggleLaunchAtLoginUseCase& toggleLaunchAtLogin;
    // The login agent's one registration (its autostart entry or its user unit).
    platform::ILoginItem& agentRegistration;
    BackgroundDaemon daemon;
    ICameraDevices& cameras;
    shell::IAlertManager& alerts;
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

}  // namespace norv::screens
