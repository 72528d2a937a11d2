/*
 * Adapts the breaks' posture classes to IGlobalPosture. Monitoring, reminder and blocking-window
 * calls go straight to the three referenced objects. The monitoring's three-value score signal is
 * narrowed to the one posture score and emitted again as postureScored. An alert runs without the
 * caller waiting for it.
 */
#include "app/coordinator/GlobalPosture.h"

#include "breaks/posture/PostureAlertManager.h"
#include "breaks/posture/PostureMonitoringVideoProcessing.h"
#include "breaks/posture/PostureReminderManager.h"

namespace norv::app {

GlobalPosture::GlobalPosture(breaks::PostureMonitoringVideoProcessing& monitoring,
                             breaks::PostureReminderManager& reminder, breaks::PostureAlertManager& alerts)
    : monitoring_(monitoring), reminder_(reminder), alerts_(alerts) {
  connect(&monitoring_, &breaks::PostureMonitoringVideoProcessing::postureScored, this,
          [this](float, float, float postureScore) { emit postureScored(postureScore); });
}

void GlobalPosture::startMonitoring() { monitoring_.startMonitoring(); }
void GlobalPosture::stopMonitoring() { monitoring_.stopMonitoring(); }
bool GlobalPosture::isMonitoring() const { return monitoring_.isMonitoring(); }
void GlobalPosture::startReminder(const core::PostureMonitoringSettings& settings) { reminder_.start(settings); }
void GlobalPosture::stopReminder() { reminder_.stop(); }
void GlobalPosture::alert() {
  // The alert manager is passed as an argument, so the coroutine holds that reference and not this
  // object; any exception stays inside it.
  [[maybe_unused]] auto task = [](breaks::PostureAlertManager& alerts) -> QCoro::Task<> {
    try {
      co_await alerts.alert();
    } catch (...) {
      // A failed alert is dropped: the next bad posture tries again after the cooldown.
    }
  }(alerts_);
}
void GlobalPosture::showBlockingWindow() { alerts_.showBlockingWindow(); }
void GlobalPosture::closeBlockingWindow() { alerts_.closeBlockingWindow(); }

}  // namespace norv::app
