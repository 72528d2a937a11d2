#pragma once

// What the status menu's items do. Until the features start the menu is short
// ("Check for updates", "Quit"); the start-up-finished notification asks for
// the full one through onMenuNeedsRebuild(true). Widget-free.

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <vector>

#include "core/domain/DeepWorkSession.h"

namespace norv::core {
class IManageDeepWorkSessionsUseCase;
}

namespace norv::shell {
class INotificationCenter;
class IAlertManager;
}  // namespace norv::shell
namespace norv::app {

// What the full menu reaches beyond the shell, filled by the composition root as the features exist.
struct StatusMenuServices {
  core::IManageDeepWorkSessionsUseCase* manageDeepWorkSessionsUseCase = nullptr;
  shell::IAlertManager* alertManager = nullptr;
  // The running session: whether one runs, and starting one (throws the refusal).
  std::function<bool()> isSessionActive;
  std::function<QCoro::Task<>(core::DeepWorkSession)> startSession;
  // Opens the settings window.
  std::function<void()> openSettings;
};

class StatusBarViewModel final : public QObject {
  Q_OBJECT
 public:
  // `checkForUpdates` runs the updater's check; `terminate` allows termination and quits (the delegate's).
  StatusBarViewModel(shell::INotificationCenter& notificationCenter, std::function<void()> checkForUpdates,
                     std::function<void()> terminate, StatusMenuServices services = {}, QObject* parent = nullptr);

  // The only way the app quits on the user's request.
  void quit();
  void checkForUpdates();
  // Asks the coordinator for a break.
  void startBreak();
  void openSettings();
  // The stored sessions, read anew each time; throws when they cannot be read.
  std::vector<core::DeepWorkSession> loadSessions();
  // Refused with a warning while a session runs; a failed start shows its reason.
  QCoro::Task<> startSession(core::DeepWorkSession session);

  // Installed by the status bar; true asks for the full menu.
  std::function<void(bool full)> onMenuNeedsRebuild;

 private:
  shell::INotificationCenter& notificationCenter_;
  std::function<void()> checkForUpdates_;
  std::function<void()> terminate_;
  StatusMenuServices services_;
};

}  // namespace norv::app
