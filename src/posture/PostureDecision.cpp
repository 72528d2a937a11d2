/*
 * Maps a mode and one score to an action, then carries it out either on the alert manager directly
 * or through a posture manager. Both appliers share postureDecision, so the thresholds live in one
 * place. They differ only in failed alerts: applyPostureDecisionRule lets the error reach its
 * awaiting caller, while actOnPosture logs and drops it.
 */
#include "posture/PostureDecision.h"

#include "posture/IPostureManager.h"
#include "posture/PostureAlertManager.h"
#include "shell/AppLog.h"

namespace norv::posture {

PostureAction postureDecision(core::PostureMonitoringMode mode, float postureScore) {
  switch (mode) {
    case core::PostureMonitoringMode::simple:
      // Thresholds are inclusive: 0.2 alerts in simple mode, 0.21 does not.
      return postureScore <= 0.2f ? PostureAction::alert : PostureAction::none;
    case core::PostureMonitoringMode::medium:
      return postureScore <= 0.5f ? PostureAction::alert : PostureAction::none;
    case core::PostureMonitoringMode::strict:
      // Strict yields no none: 0.5 shows or keeps the window, 0.51 closes it.
      return postureScore <= 0.5f ? PostureAction::showBlockingWindow : PostureAction::closeBlockingWindow;
    case core::PostureMonitoringMode::reminder:
      // Reminder mode, and any value outside the enum, yields none.
      break;
  }
  return PostureAction::none;
}

QCoro::Task<> applyPostureDecisionRule(core::PostureMonitoringMode mode, float postureScore,
                                       PostureAlertManager& alerts) {
  switch (postureDecision(mode, postureScore)) {
    case PostureAction::alert:
      co_await alerts.alert();
      break;
    case PostureAction::showBlockingWindow:
      alerts.showBlockingWindow();
      break;
    case PostureAction::closeBlockingWindow:
      alerts.closeBlockingWindow();
      break;
    case PostureAction::none:
      break;
  }
}

void actOnPosture(IPostureManager& posture, core::PostureMonitoringMode mode, float postureScore) {
  switch (postureDecision(mode, postureScore)) {
    case PostureAction::alert:
      // Started and not awaited, so actOnPosture returns at once; the catch inside keeps the
      // exception in a coroutine nobody awaits.
      [](IPostureManager& manager) -> QCoro::Task<> {
        try {
          co_await manager.alert();
        } catch (const std::exception& error) {
          qCWarning(lcNorvApp) << "Posture alert could not be shown:" << error.what();
        }
      }(posture);
      break;
    case PostureAction::showBlockingWindow:
      posture.showBlockingWindow();
      break;
    case PostureAction::closeBlockingWindow:
      posture.closeBlockingWindow();
      break;
    case PostureAction::none:
      break;
  }
}

}  // namespace norv::posture
