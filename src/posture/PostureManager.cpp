/*
 * Forwards each IPostureManager call to one of three collaborators held by reference: monitoring
 * calls go to the video processing, reminder calls to the reminder manager, and alert and window
 * calls to the alert manager. The constructor relays their signals under the interface's names, so
 * callers deal only with IPostureManager.
 */
#include "posture/PostureManager.h"

#include "posture/PostureAlertManager.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/PostureReminderManager.h"

namespace norv::posture {

PostureManager::PostureManager(PostureMonitoringVideoProcessing& monitoring, PostureReminderManager& reminders,
                               PostureAlertManager& alerts, QObject* parent)
    : IPostureManager(parent), monitoring_(monitoring), reminders_(reminders), alerts_(alerts) {
  connect(&monitoring_, &PostureMonitoringVideoProcessing::postureScored, this,
          [this](float, float, float postureScore) { emit postureScored(postureScore); });
  // Signal-to-signal connections relay each alert and each shown window without filtering.
  connect(&alerts_, &PostureAlertManager::alerted, this, &IPostureManager::postureAlerted);
  connect(&alerts_, &PostureAlertManager::blockingWindowShown, this, &IPostureManager::strictWindowShown);
}

void PostureManager::startMonitoring() { monitoring_.startMonitoring(); }
void PostureManager::stopMonitoring() { monitoring_.stopMonitoring(); }
bool PostureManager::isMonitoring() const { return monitoring_.isMonitoring(); }
void PostureManager::startReminders(const core::PostureMonitoringSettings& settings) { reminders_.start(settings); }
void PostureManager::stopReminders() { reminders_.stop(); }
// Returns the alert manager's own task, so its cooldown and thrown errors reach the caller
// unchanged.
QCoro::Task<> PostureManager::alert() { return alerts_.alert(); }
void PostureManager::showBlockingWindow() { alerts_.showBlockingWindow(); }
void PostureManager::closeBlockingWindow() { alerts_.closeBlockingWindow(); }

}  // namespace norv::posture
