#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/DeepWorkSession.h"
#include "sessions/IDeepWorkSessionsManager.h"
#endif

#include <QObject>

#include <memory>
#include <vector>

namespace norv::core {
class AppState;
class IManageDeepWorkSessionsUseCase;
}  // namespace norv::core
namespace norv::breaks {
class IBreakManager;
}
namespace norv::shell {
class IAlertManager;
class WindowManager;
}  // namespace norv::shell

namespace norv::sessions {

// The sessions pane's list and running-session snapshot, and its four actions.
// Every failure ends in an alert; nothing is returned as an error. Main thread.
class DeepWorkSessionsSettingsViewModel : public QObject {
  Q_OBJECT

 public:
  DeepWorkSessionsSettingsViewModel(core::AppState& appState, core::IManageDeepWorkSessionsUseCase& sessionsUseCase,
                                    sessions::IDeepWorkSessionsManager& sessionsManager,
                                    breaks::IBreakManager& breakManager, shell::WindowManager& windowManager,
                                    shell::IAlertManager& alerts, QObject* parent = nullptr);

  const std::vector<core::DeepWorkSession>& sessions() const { return sessions_; }
  // A placeholder with a fresh id, no expiry and 0 seconds while none is known to run.
  std::shared_ptr<const core::RunningSession> sessionRunning() const { return sessionRunning_; }
  bool isRunning(const core::Uuid& sessionId) const { return sessionRunning_->id == sessionId; }
  // A session runs (listed here or started elsewhere): every start would be refused.
  bool isAnySessionRunning() const;
  // A break runs: no session starts before its end.
  bool isBreakRunning() const;

  void loadSessions();
  void refreshRunningSession();
  // Returns at once; the start runs on. An id no longer listed starts nothing.
  void startSession(const core::Uuid& sessionId);
  // True once stored; the form's dialog closes only then.
  bool saveSessionAndCloseWindow(const core::DeepWorkSession& session);
  bool saveSession(const core::DeepWorkSession& session);
  void deleteSession(const core::DeepWorkSession& session);

 signals:
  void sessionsChanged();
  void sessionRunningChanged();
  // A break started or ended.
  void breakRunningChanged();
  // The start of `sessionId` has ended, started or refused (tests wait on it).
  void startFinished(const core::Uuid& sessionId);

 private:
  QCoro::Task<> runStart(core::Uuid sessionId);
  void setSessions(std::vector<core::DeepWorkSession> sessions);
  void setSessionRunning(std::shared_ptr<const core::RunningSession> running);
  // The snapshot follows the sessions manager, the one source of what runs.
  void followManager();

  core::AppState& appState_;
  core::IManageDeepWorkSessionsUseCase& sessionsUseCase_;
  sessions::IDeepWorkSessionsManager& sessionsManager_;
  breaks::IBreakManager& breakManager_;
  shell::WindowManager& windowManager_;
  shell::IAlertManager& alerts_;
  std::vector<core::DeepWorkSession> sessions_;
  std::shared_ptr<const core::RunningSession> sessionRunning_;
};

std::shared_ptr<const core::RunningSession> placeholderRunningSession();

}  // namespace norv::sessions
