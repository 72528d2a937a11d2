#pragma once

#include <QString>
#include <set>
#include <string>

#include "shell/services/AlertManager.h"

namespace norv::breaks {

// Tells the user once that a camera feature is off because its model files cannot
// be used: one alert and one log line per problem for the life of the app, however
// often the feature is started again. Built once and shared.
class VisionProblemReporter {
 public:
  explicit VisionProblemReporter(shell::IAlertManager& alerts) : alerts_(alerts) {}

  // `key` names the problem; `details` (file and reason) go to the log only.
  void report(const std::string& key, const QString& title, const QString& message, const std::string& details);
  void reportPostureModels(const std::string& details);
  void reportExerciseModel(const std::string& details);

 private:
  shell::IAlertManager& alerts_;
  std::set<std::string> reported_;
};

}  // namespace norv::breaks
