#include "app/coordinator/InForceController.h"

#include <QCoreApplication>

#include <QCoro/QCoroSignal>
#include <QPointer>

#include "allowances/IWebsiteAllowanceManager.h"
#include "blocking/IApplicationBlocker.h"
#include "blocking/IWebsiteBlocker.h"
#include "breaks/IBreakManager.h"
#include "breaks/IBreakPause.h"
#include "breaks/IBreakScheduler.h"
#include "core/state/AppState.h"
#include "curfew/ICurfewManager.h"
#include "posture/IPostureManager.h"
#include "posture/PostureDecision.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"

namespace norv::app {

namespace {
bool reminds(const core::PostureMonitoringSettings& posture) {
  return posture.isEnabled && posture.mode == core::PostureMonitoringMode::reminder;
}
}  // namespace

InForceController::InForceController(Services services, QObject* parent) : QObject(parent), s_(services) {
  connect(&s_.state, &core::AppState::settingsChanged, this, [this] {
    settingsTouched_ = true;
    reconcileInBackground();
  });
  connect(&s_.state, &core::AppState::isScreenLockedOrAsleepChanged, this, [this] { reconcileInBackground(); });
  connect(&s_.breakManager, &breaks::IBreakManager::breakDidStart, this, [this] { reconcileInBackground(); });
  connect(&s_.breakManager, &breaks::IBreakManager::breakDidEnd, this, [this] { reconcileInBackground(); });
  connect(&s_.breakPause, &breaks::IBreakPause::changed, this, [this] { reconcileInBackground(); });
  connect(&s_.posture, &posture::IPostureManager::postureScored, this, [this](float score) {
    // Scores that were on their way when monitoring stopped are not acted on.
    if (applied_.postureCamera) posture::actOnPosture(s_.posture, applied_.posture.mode, score);
  });
}

core::InForce InForceController::wanted() const {
  return core::inForce({.settings = s_.state.settings(),
                        .session = session_ ? &*session_ : nullptr,
                        .breakInProgress = s_.breakManager.isInBreak(),
                        .breaksPaused = s_.breakPause.pausedUntil().has_value(),
                        .away = s_.state.isScreenLockedOrAsleep(),
                        .featuresRun = featuresRun_});
}

QCoro::Task<> InForceController::start() {
  featuresRun_ = true;
  websitesKnown_ = false;
  settingsTouched_ = true;
  co_await reconcile();
}

QCoro::Task<> InForceController::stop() {
  featuresRun_ = false;
  co_await reconcile();
}

QCoro::Task<> InForceController::sessionChanged(std::optional<core::DeepWorkSession> running) {
  session_ = std::move(running);
  // The flag every pane reads follows the sessions manager, and only it.
  s_.state.setIsDeepWorkSessionActive(session_.has_value());
  co_await reconcile();
}

void InForceController::applyWebsiteSettings() {
  // Applied again even when nothing differs, as the user asked; a session's block is left alone.
  if (!session_) websitesKnown_ = false;
  reconcileInBackground();
}

void InForceController::reconcileInBackground() {
  [](QPointer<InForceController> self) -> QCoro::Task<> {
    try {
      co_await self->reconcile();
    } catch (const std::exception& error) {
      qCWarning(lcNorvApp, "What is in force could not be applied in full: %s", error.what());
      if (self)
        self->s_.alerts.showAlert(
            QCoreApplication::translate("norv::app::InForceController", "An error occurred."),
            QCoreApplication::translate("norv::app::InForceController", "An unknown error has occurred."),
            shell::AlertStyle::informational);
    }
  }(QPointer<InForceController>(this));
}

QCoro::Task<> InForceController::reconcile() {
  if (applying_) {
    // The running pass takes this change too; the caller waits for it.
    dirty_ = true;
    QPointer<InForceController> self(this);
    co_await qCoro(this, &InForceController::reconciled);
    co_return;
  }
  applying_ = true;
  QPointer<InForceController> self(this);
  struct Settle {
    QPointer<InForceController> self;
    ~Settle() {
      if (!self) return;
      self->applying_ = false;
      emit self->reconciled();
    }
  } settle{self};
  do {
    dirty_ = false;
    const core::InForce wanted = this->wanted();
    applyPosture(wanted);
    applyApplications(wanted);
    applyRest(wanted);
    applied_.sessionRuns = wanted.sessionRuns;
    applied_.breakMayStart = wanted.breakMayStart;
    // Before the features start nothing is touched; at the start the browsers lose what a previous run left.
    if ((featuresRun_ && !websitesKnown_) || !core::sameWebsiteBlocking(wanted.websites, applied_.websites)) {
      // Recorded once it holds. A block that failed may have reached the browsers in part: the
      // next pass applies what it wants whatever was recorded.
      websitesKnown_ = false;
      // The daemon hears of the change and reads the settings file: it must hold them by then. A
      // write that fails is the store's to report; the browsers block all the same.
      try {
        s_.state.store().flush();
      } catch (const std::exception& error) {
        qCWarning(lcNorvApp, "The settings could not be written before the daemon was told: %s", error.what());
      }
      if (wanted.websites)
        co_await s_.websiteBlocker.block(*wanted.websites);
      else
        co_await s_.websiteBlocker.unblock();
      if (!self) co_return;
      websitesKnown_ = true;
      applied_.websites = wanted.websites;
    }
  } while (dirty_);
}

void InForceController::applyPosture(const core::InForce& wanted) {
  if (wanted.postureCamera != applied_.postureCamera) {
    if (wanted.postureCamera) {
      s_.posture.startMonitoring();
    } else {
      s_.posture.stopMonitoring();
      s_.posture.closeBlockingWindow();
    }
    applied_.postureCamera = wanted.postureCamera;
  }
  const bool remind = reminds(wanted.posture);
  if (remind != reminds(applied_.posture) ||
      (remind && wanted.posture.reminderIntervalInSeconds != applied_.posture.reminderIntervalInSeconds)) {
    s_.posture.stopReminders();
    if (remind) s_.posture.startReminders(wanted.posture);
  }
  applied_.posture = wanted.posture;
}

void InForceController::applyApplications(const core::InForce& wanted) {
  if (wanted.applicationIds == applied_.applicationIds) return;
  // The blocker takes a new set only after a stop.
  if (!applied_.applicationIds.empty()) s_.applicationBlocker.stop();
  applied_.applicationIds.clear();
  if (!wanted.applicationIds.empty()) s_.applicationBlocker.start(wanted.applicationIds);
  applied_.applicationIds = wanted.applicationIds;
}

void InForceController::applyRest(const core::InForce& wanted) {
  if (wanted.allowances != applied_.allowances) {
    if (wanted.allowances)
      s_.allowances.start();
    else
      s_.allowances.stop();
    applied_.allowances = wanted.allowances;
  }
  s_.breakScheduler.setHeld(wanted.sessionRuns);
  if (wanted.breakScheduleRuns != applied_.breakScheduleRuns) {
    // Counted afresh from a session's end or the switch, as a full interval.
    if (wanted.breakScheduleRuns)
      s_.breakScheduler.start();
    else
      s_.breakScheduler.stop();
    applied_.breakScheduleRuns = wanted.breakScheduleRuns;
  }
  // A changed curfew is watched again (also after "Cancel shutdown", as any settings change does).
  if (wanted.curfew && (!applied_.curfew || std::exchange(settingsTouched_, false)))
    s_.curfew.start();
  else if (!wanted.curfew && applied_.curfew)
    s_.curfew.stop();
  settingsTouched_ = false;
  applied_.curfew = wanted.curfew;
}

}  // namespace norv::app
