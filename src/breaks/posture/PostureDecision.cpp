/*
 * Turns a posture score into an action according to the monitoring mode, then carries that action
 * out through the posture alert manager.
 */
#include "breaks/posture/PostureDecision.h"

#include "breaks/posture/PostureAlertManager.h"

namespace norv::breaks {

// A score at or below the threshold triggers: simple alerts at 0.2, medium at 0.5. Strict shows
// the blocking window at 0.5 or less and closes it above, so 0.6 closes. Reminder mode yields
// none.
PostureAction postureDecision(core::PostureMonitoringMode mode, float postureScore) {
  switch (mode) {
    case core::PostureMonitoringMode::simple:
      return postureScore <= 0.2f ? PostureAction::alert : PostureAction::none;
    case core::PostureMonitoringMode::medium:
      return postureScore <= 0.5f ? PostureAction::alert : PostureAction::none;
    case core::PostureMonitoringMode::strict:
      return postureScore <= 0.5f ? PostureAction::showBlockingWindow : PostureAction::closeBlockingWindow;
    case core::PostureMonitoringMode::reminder:
      break;
  }
  return PostureAction::none;
}

QCoro::Task<> applyPostureDecisionRule(core::PostureMonitoringMode mode, float postureScore,
                                       PostureAlertManager& alerts) {
  switch (postureDecision(mode, postureScore)) {
    case PostureAction::alert:
      // Only the alert is awaited; showing or closing the window returns at once.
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

}  // namespace norv::breaks
