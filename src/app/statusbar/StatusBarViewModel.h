#pragma once

// What the status menu's items do. Until the features start the menu is short
// ("Check for updates", "Quit"); showFullMenu(), once they have started, asks for
// the full one through onMenuNeedsRebuild(true). Widget-free.

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <vector>

#include "core/domain/DeepWorkSession.h"

namespace norv::core {
class IManageDeepWorkSessionsUseCase;
}
namespace norv::focus {
class IDeepWorkSessionsManager;
}
namespace norv::shell {
class IAlertManager;
class ISettingsWindowPresenter;
}  // namespace norv::shell
namespace norv::app {

class StatusBarViewModel final : public QObject {
  Q_OBJECT
 public:
  struct Services {
    shell::IAlertManager& alertManager;
    // Lists the stored sessions.
    core::IManageDeepWorkSessionsUseCase& manageDeepWorkSessionsUseCase;
    // Tells whether a session runs, and starts one.
    focus::IDeepWorkSessionsManager& deepWorkSessionsManager;
    shell::ISettingsWindowPresenter& settingsWindow;
    // The delegate's: runs the updater's check; allows termination and quits.
    std::function<void()> checkForUpdates;
    std::function<void()> terminate;
  };

  explicit StatusBarViewModel(Services services, QObject* parent = nullptr);

  // The only way the app quits on the user's request.
  void quit();
  void checkForUpdates();
  // Asks the coordinator for a break.
  void startBreak() { emit startBreakRequested(); }
  // The features started: the full menu, built from the event loop, not inside the caller's call.
  void showFullMenu();
  void openSettings();
  // The stored sessions, read anew each time; throws when they cannot be read.
  std::vector<core::DeepWorkSession> loadSessions();
  // Refused with a warning while a session runs; a failed start shows its reason.
  QCoro::Task<> startSession(core::DeepWorkSession session);

  // Installed by the status bar; true asks for the full menu.
  std::function<void(bool full)> onMenuNeedsRebuild;

 signals:
  void startBreakRequested();

 private:
  Services s_;
};

}  // namespace norv::app
