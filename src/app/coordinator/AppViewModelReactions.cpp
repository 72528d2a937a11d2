// The coordinator's reactions: settings changes, notifications, the tick, posture results.

#include <QPointer>

#include <QCoro/QCoroSignal>

#include <algorithm>

#include "app/coordinator/AppViewModel.h"
#include "breaks/manager/IBreakManager.h"
#include "breaks/posture/IPostureManager.h"
#include "breaks/posture/PostureDecision.h"
#include "breaks/reminder/IBreakReminderPresenter.h"
#include "core/ipc/XPCMessage.h"
#include "core/state/AppState.h"
#include "focus/allowances/IWebsiteAllowanceManager.h"
#include "focus/apps/IApplicationBlocker.h"
#include "focus/curfew/ICurfewManager.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "focus/website/IWebsiteBlocker.h"
#include "shell/services/AlertManager.h"
#include "shell/services/AppLog.h"
#include "shell/services/ISettingsWindowPresenter.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/WindowManager.h"
#include "shell/services/Windows.h"
#include "shell/timers/GlobalTimer.h"

namespace norv::app {

namespace {
constexpr std::int64_t kReminderCardLeadSeconds = 120;

void showUnknownError(shell::IAlertManager& alerts) {
  alerts.showAlert(QStringLiteral("An error occurred."), QStringLiteral("An unknown error has occurred."),
                   shell::AlertStyle::informational);
}
}  // namespace

void AppViewModel::subscribeToGlobalTimer() {
  disconnect(globalTimerConnection_);
  globalTimerConnection_ = connect(&s_.globalTimer, &shell::IGlobalTimer::ticked, this,
                                   [this](qint64 elapsed) { handleGlobalTimerTick(elapsed); });
}

void AppViewModel::registerObservers() {
  auto& center = s_.notificationCenter;
  center.observe(shell::NotificationName::startBreak, this,
                 [this] { [[maybe_unused]] auto t = handleStartBreakRequest(); });
  center.observe(shell::NotificationName::trafficSettingsUpdated, this,
                 [this] { [[maybe_unused]] auto t = applyGlobalWebsiteBlocking(); });
  center.observe(shell::NotificationName::deepWorkSessionsStart, this, [this] {
    [[maybe_unused]] auto t = pauseGlobalFeatures();
    [[maybe_unused]] auto w = warnWhenTheDaemonDoesNotAnswer();
  });
  center.observe(shell::NotificationName::deepWorkSessionsStop, this,
                 [this] { [[maybe_unused]] auto t = resumeGlobalFeatures(); });
}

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

QCoro::Task<> AppViewModel::handleSettingsChange() {
  QPointer<AppViewModel> self(this);
  handling_ = true;
  // The document is already saved: the settings store writes every change it accepts.
  const std::optional<core::Settings> previous = previousSettings_;
  const core::Settings current = s_.state.settings();
  bool failed = false;
  if (previous && !(previous->postureMonitoringSettings == current.postureMonitoringSettings)) {
    try {
      applyGlobalPostureMonitoring();
    } catch (const std::exception& error) {
      qCWarning(lcNorvApp, "Posture monitoring could not be applied: %s", error.what());
      showUnknownError(s_.alertManager);
      failed = true;
    }
  }
  if (!failed) {
    applyGlobalApplicationBlocking();
    applyAllowances();
  }
  if (!failed) {
    co_await s_.daemonManager.send(ipc::XPCMessage::applicationBlockingSettingsDidUpdate());
    if (!self) co_return;
    if (s_.state.settings().curfewSettings.isEnabled) s_.curfewManager.start();
  }
  previousSettings_ = s_.state.settings();
  handling_ = false;
  if (changedWhileHandling_) {
    changedWhileHandling_ = false;
    onSettingsChanged();
  }
}

void AppViewModel::handleGlobalTimerTick(qint64 elapsedSeconds) {
  const auto& breaks = s_.state.settings().breakSettings;
  if (!breaks.isEnabled || breakRunning_) return;
  const std::int64_t remaining = breaks.intervalBetweenBreaksInSeconds - elapsedSeconds;
  if (remaining == kReminderCardLeadSeconds) {
    if (!s_.windowManager.isOpen(shell::Windows::breakReminder))
      s_.breakReminder.showBreakReminder(breaks.intervalBetweenBreaksInSeconds);
    return;
  }
  if (remaining > 0) return;
  s_.windowManager.close(shell::Windows::breakReminder);
  [[maybe_unused]] auto t = runScheduledBreak(breaks);
}

QCoro::Task<> AppViewModel::runScheduledBreak(core::BreakSettings settings) {
  QPointer<AppViewModel> self(this);
  breakRunning_ = true;
  try {
    co_await s_.breakManager.startBreak(std::move(settings));
    if (self && s_.breakManager.isInBreak()) co_await qCoro(&s_.breakManager, &breaks::IBreakManager::breakDidEnd);
  } catch (const std::exception& error) {
    qCInfo(lcNorvApp, "The break did not start: %s", error.what());
  }
  if (!self) co_return;
  breakRunning_ = false;
  // The next break counts from the end of this one.
  if (s_.state.settings().breakSettings.isEnabled && !s_.state.isDeepWorkSessionActive()) s_.globalTimer.restart();
}

QCoro::Task<> AppViewModel::handleStartBreakRequest() {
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
  co_await s_.websiteBlocker.unblock();
  if (!self) co_return;
  s_.websiteAllowanceManager.stop();
  s_.applicationBlocker.stop();
  disconnect(globalTimerConnection_);
}

QCoro::Task<> AppViewModel::resumeGlobalFeatures() {
  QPointer<AppViewModel> self(this);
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
  subscribeToGlobalTimer();
}

QCoro::Task<> AppViewModel::warnWhenTheDaemonDoesNotAnswer() {
  if (warnedOfSilentDaemon_) co_return;
  // Only a session that asks the daemon for something leaves the user believing it is done.
  const auto id = s_.deepWorkSessionsManager.sessionId();
  const auto& sessions = s_.state.settings().deepWorkSessions;
  const auto session = std::find_if(sessions.begin(), sessions.end(),
                                    [&](const core::DeepWorkSession& s) { return id && s.id() == *id; });
  if (session == sessions.end()) co_return;
  const auto& websites = session->websiteBlockerSettings;
  const auto& apps = session->blockedApplicationsSettings;
  if (!(websites.isEnabled && websites.blockAtSystemLevel) && !(apps.isEnabled && apps.blockAtSystemLevel)) co_return;
  QPointer<AppViewModel> self(this);
  const bool silent = co_await s_.daemonManager.isEnabledButNotAnswering();
  if (!self || !silent || warnedOfSilentDaemon_) co_return;
  warnedOfSilentDaemon_ = true;
  qCWarning(lcNorvApp, "The daemon's service is enabled but the daemon does not answer: no system-level blocking.");
  s_.alertManager.showAlert(
      QStringLiteral("System-level blocking is not active."),
      QStringLiteral("Norv's background service is enabled but does not answer. Until it runs again, this session "
                     "blocks websites and applications only from within Norv."),
      shell::AlertStyle::warning);
}

void AppViewModel::handlePosture(float score) {
  switch (breaks::postureDecision(s_.state.settings().postureMonitoringSettings.mode, score)) {
    case breaks::PostureAction::alert:
      [](breaks::IPostureManager& posture) -> QCoro::Task<> {
        try {
          co_await posture.alert();
        } catch (...) {
          // A failed alert is dropped: the next bad posture tries again after the cooldown.
        }
      }(s_.posture);
      break;
    case breaks::PostureAction::showBlockingWindow:
      s_.posture.showBlockingWindow();
      break;
    case breaks::PostureAction::closeBlockingWindow:
      s_.posture.closeBlockingWindow();
      break;
    case breaks::PostureAction::none:
      break;
  }
}

void AppViewModel::daemonInstallationWindowDidClose() { s_.settingsWindow.showSettingsWindow(); }

}  // namespace norv::app
