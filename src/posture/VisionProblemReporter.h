#pragma once

#include <QObject>
#include <QString>
#include <set>
#include <string>

#include "posture/IPostureAvailability.h"
#include "shell/AlertManager.h"

namespace norv::posture {

// Tells the user once that a camera feature is off because its model files cannot
// be used: one alert and one log line per problem for the life of the app, however
// often the feature is started again. Built once and shared. Models load on workers:
// a report from any thread is told on the thread that built the reporter. It also keeps why
// posture monitoring cannot run, for the posture pane.
class VisionProblemReporter final : public IPostureAvailability {
  Q_OBJECT
 public:
  explicit VisionProblemReporter(shell::IAlertManager& alerts) : alerts_(alerts) {}

  // `key` names the problem; `details` (file and reason) go to the log only.
  void report(const std::string& key, const QString& title, const QString& message, const std::string& details);
  void reportPostureModels(const std::string& details);
  void reportExerciseModel(const std::string& details);
  // Monitoring could not start for `reason` (shown in the posture pane), or it started.
  void postureUnavailable(const QString& reason);
  void postureAvailable();
  QString postureUnavailableReason() const override { return postureReason_; }
  // What the user can change so that posture can be scored; empty: nothing. Any thread.
  void postureFraming(const QString& advice);
  QString postureFramingAdvice() const override { return framingAdvice_; }

 private:
  void tell(const std::string& key, const QString& title, const QString& message, const std::string& details);
  // Sets one of the pane's texts, telling the pane when it changes. Any thread.
  void setForPane(QString& field, const QString& value);

  shell::IAlertManager& alerts_;
  std::set<std::string> reported_;
  QString postureReason_;
  QString framingAdvice_;
};

}  // namespace norv::posture
