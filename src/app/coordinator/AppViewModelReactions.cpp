// The coordinator's reactions: settings changes, sessions, break requests, posture results.

#include <QPointer>

#include "app/coordinator/AppViewModel.h"
#include "breaks/manager/IBreakManager.h"
#include "breaks/posture/IPostureManager.h"
#include "breaks/posture/PostureDecision.h"
#include "breaks/schedule/IBreakScheduler.h"
#include "core/ipc/DaemonLinkMessage.h"
#include "core/state/AppState.h"
#include "focus/allowances/IWebsiteAllowanceManager.h"
#include "focus/apps/IApplicationBlocker.h"
#include "focus/curfew/ICurfewManager.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "focus/website/IWebsiteBlocker.h"
#include "shell/services/AlertManager.h"
#include "shell/services/AppLog.h"
#include "shell/services/ISettingsWindowPresenter.h"

namespace norv::app {

namespace {
// Shows one fixed informational alert with no detail; a settings handling uses it when posture
// monitoring could not be applied.
void showUnknownError(shell::IAlertManager& alerts) {
  alerts.showAlert(QStringLiteral("An error occurred."), QStringLiteral("An unknown error has occurred."),
                   shell::AlertStyle::informational);
}
}  // namespace

// Changes are merged: during a handling only a flag is set, and otherwise one zero-delay single
// shot is armed unless one is already pending. For example, three saves in one event-loop turn arm
// one timer and cause one handling.
void AppViewModel::onSettingsChanged() {
  // One handling at a time; changes that arrive meanwhile are taken by one more handling after it.
  if (handling_) {
    changedWhileHandling_ = true;
    return;
  }
  if (settingsHandling_.isActive()) return;
  settingsHandling_ = s_.timerFactory.singleShot(std::chrono::milliseconds(0),
                                                 [this] { [[maybe_unused]] auto t = handleSettingsChange(); });
}

// The QPointer tells, after each co_await, whether this object still exists; if it is gone, the
// handling returns without touching members.
QCoro::Task<> AppViewModel::handleSettingsChange() {
  QPointer<AppViewModel> self(this);
  handling_ = true;
  // The document is already saved: the settings store writes every change it accepts.
  bool failed = false;
  // Posture monitoring is reapplied only when its settings differ from those recorded at the end
  // of the previous handling.
  if (!(previousPosture_ == s_.state.settings().postureMonitoringSettings)) {
    try {
      applyGlobalPostureMonitoring();
    } catch (const std::exception& error) {
      qCWarning(lcNorvApp, "Posture monitoring could not be applied: %s", error.what());
      showUnknownError(s_.alertManager);
      failed = true;
    }
  }
  // A posture failure skips the application blocking, the allowances, the daemon message and the
  // curfew for this handling.
  if (!failed) {
    applyGlobalApplicationBlocking();
    applyAllowances();
  }
  if (!failed) {
    co_await s_.daemonManager.send(ipc::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    if (!self) co_return;
    // The curfew is started again only when enabled; a disabled curfew is not stopped here.
    if (s_.state.settings().curfewSettings.isEnabled) s_.curfewManager.start();
  }
  // Recorded even after a failure, so the same posture settings do not trigger posture again on
  // the next change.
  previousPosture_ = s_.state.settings().postureMonitoringSettings;
  handling_ = false;
  // A change that came during the awaits causes exactly one more handling, through a new
  // zero-delay timer.
  if (changedWhileHandling_) {
    changedWhileHandling_ = false;
    onSettingsChanged();
  }
}

QCoro::Task<> AppViewModel::handleStartBreakRequest() {
  // Either the state's flag or the sessions manager reporting a session is enough to refuse the
  // break.
  if (s_.state.isDeepWorkSessionActive() || s_.deepWorkSessionsManager.isSessionActive()) {
    s_.alertManager.showAlert(QStringLiteral("Unable to start a break."),
                              QStringLiteral("Starting a break is disabled when a work session is active."),
                              shell::AlertStyle::informational);
    co_return;
  }
  try {
    co_await s_.breakManager.startBreak(s_.state.settings().breakSettings);
  } catch (const std::exception& error) {
    qCInfo(lcNorvApp, "The break did not start: %s", error.what());
  }
}

QCoro::Task<> AppViewModel::pauseGlobalFeatures() {
  QPointer<AppViewModel> self(this);
  s_.posture.stopReminders();
  s_.posture.stopMonitoring();
  // If this object is destroyed during the unblock, the allowances and the application blocker are
  // left running.
  co_await s_.websiteBlocker.unblock();
  if (!self) co_return;
  s_.websiteAllowanceManager.stop();
  s_.applicationBlocker.stop();
  // The sessions manager stopped the count; nothing it does meanwhile brings a break.
  s_.breakScheduler.setHeld(true);
}

QCoro::Task<> AppViewModel::resumeGlobalFeatures() {
  QPointer<AppViewModel> self(this);
  // If posture monitoring cannot be resumed, nothing else resumes; the failure is only logged.
  try {
    applyGlobalPostureMonitoring();
  } catch (const std::exception& error) {
    qCWarning(lcNorvApp, "Posture monitoring could not be resumed: %s", error.what());
    co_return;
  }
  co_await applyGlobalWebsiteBlocking();
  if (!self) co_return;
  applyAllowances();
  applyGlobalApplicationBlocking();
  // The sessions manager has already started the count again.
  s_.breakScheduler.setHeld(false);
}

void AppViewModel::handlePosture(float score) {
  // The reaction to a score depends on the monitoring mode as it is set now.
  breaks::actOnPosture(s_.posture, s_.state.settings().postureMonitoringSettings.mode, score);
}

void AppViewModel::daemonInstallationWindowDidClose() { s_.settingsWindow.showSettingsWindow(); }

}  // namespace norv::app
