/*
 * Adapts the posture monitoring, reminder and alert managers to the session's ISessionPosture
 * interface, passing each call to the matching manager. It adds two behaviours of its own. The
 * monitor's score signal is re-emitted with only its third value. Camera errors while starting are
 * logged instead of being thrown.
 */
#include "focus/sessions/SessionPosture.h"

#include "breaks/camera/CameraErrors.h"
#include "breaks/posture/PostureAlertManager.h"
#include "breaks/posture/PostureMonitoringVideoProcessing.h"
#include "breaks/posture/PostureReminderManager.h"
#include "core/logging/Logging.h"

namespace norv::focus {

SessionPosture::SessionPosture(breaks::PostureMonitoringVideoProcessing& monitoring,
                               breaks::PostureReminderManager& reminders, breaks::PostureAlertManager& alerts,
                               QObject* parent)
    : ISessionPosture(parent), monitoring_(monitoring), reminders_(reminders), alerts_(alerts) {
  // Only the third argument, the posture score, is forwarded; the first two are dropped. The
  // connection's context is this, so it ends when the adapter is destroyed.
  connect(&monitoring_, &breaks::PostureMonitoringVideoProcessing::postureScored, this,
          [this](float, float, float postureScore) { emit postureScored(postureScore); });
}

void SessionPosture::startMonitoring() {
  // Only the two camera error types are caught; any other exception reaches the caller.
  try {
    monitoring_.startMonitoring();
  } catch (const breaks::CameraError& error) {
    // A camera that cannot start leaves the session without posture, not without a session.
    qCWarning(lcNorvApp) << "Session posture monitoring could not start the camera:" << error.what();
  } catch (const breaks::CameraClientError& error) {
    // CameraClientError gets the same handling and the same message.
    qCWarning(lcNorvApp) << "Session posture monitoring could not start the camera:" << error.what();
  }
}

// Forwarded as is, even when the start above failed and was only logged.
void SessionPosture::stopMonitoring() { monitoring_.stopMonitoring(); }

void SessionPosture::startReminders(const core::PostureMonitoringSettings& settings) { reminders_.start(settings); }

void SessionPosture::stopReminders() { reminders_.stop(); }

// The alert manager's task is returned unawaited, so the caller decides when to wait for it.
QCoro::Task<> SessionPosture::alert() { return alerts_.alert(); }

void SessionPosture::showBlockingWindow() { alerts_.showBlockingWindow(); }

void SessionPosture::closeBlockingWindow() { alerts_.closeBlockingWindow(); }

}  // namespace norv::focus
