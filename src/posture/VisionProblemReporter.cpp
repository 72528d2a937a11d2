/*
 * Gathers vision problems for the posture pane and for alerts, moving every call onto the
 * reporter's thread so workers can report. Each alert is logged and shown once per key for the
 * reporter's life. The pane's reason and framing advice emit postureAvailabilityChanged only when
 * their text changes.
 */
#include "posture/VisionProblemReporter.h"

#include <QMetaObject>

#include "core/logging/Logging.h"

namespace norv::posture {

void VisionProblemReporter::report(const std::string& key, const QString& title, const QString& message,
                                   const std::string& details) {
  // Directly on the reporter's own thread, else queued to it (dropped if it is gone by then).
  QMetaObject::invokeMethod(
      this, [=, this] { tell(key, title, message, details); }, Qt::AutoConnection);
}

void VisionProblemReporter::tell(const std::string& key, const QString& title, const QString& message,
                                 const std::string& details) {
  // insert gives false for a key already seen, so a repeated model failure neither logs nor alerts
  // again.
  if (!reported_.insert(key).second) return;
  qCCritical(lcNorvPosture, "%s %s", qPrintable(message), details.c_str());
  alerts_.showAlert(title, message, shell::AlertStyle::warning);
}

void VisionProblemReporter::reportPostureModels(const std::string& details) {
  // The pane reason is set on every call, even when the one-time alert below is skipped.
  postureUnavailable(tr("Norv couldn't load its posture models."));
  report("posture-models", tr("Posture monitoring unavailable"),
         tr("Norv couldn't load its posture models, so posture monitoring is turned off."), details);
}

void VisionProblemReporter::postureUnavailable(const QString& reason) { setForPane(postureReason_, reason); }

void VisionProblemReporter::postureAvailable() { postureUnavailable(QString()); }

void VisionProblemReporter::postureFraming(const QString& advice) { setForPane(framingAdvice_, advice); }

void VisionProblemReporter::setForPane(QString& field, const QString& value) {
  // On the reporter's own thread, as `report` is; `field` is a member, gone only with the reporter.
  QMetaObject::invokeMethod(
      this,
      [=, this, &field] {
        // A repeat of the same text, such as the empty advice at each stop, emits nothing.
        if (field == value) return;
        field = value;
        emit postureAvailabilityChanged();
      },
      Qt::AutoConnection);
}

void VisionProblemReporter::reportExerciseModel(const std::string& details) {
  report("exercise-model", tr("Exercise breaks unavailable"),
         tr("Norv couldn't load its exercise model, so exercise breaks run as normal breaks."), details);
}

}  // namespace norv::posture
