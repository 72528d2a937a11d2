#pragma once

#include "settings/IStopEverything.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <string>

namespace norv::shell {
class IAlertManager;
}

namespace norv::settings {

// The support team's way out: the access code (from the app's configuration,
// never logged) stops everything. Success is confirmed only when the daemon
// really received the stop; a press while stopping is ignored.
class TroubleshootingViewModel : public QObject {
  Q_OBJECT
 public:
  TroubleshootingViewModel(const std::string& accessCode, IStopEverything& stopper, shell::IAlertManager& alerts,
                           QObject* parent = nullptr);

  const QString& code() const { return code_; }
  void setCode(const QString& code);
  bool isLoading() const { return isLoading_; }
  const std::optional<QString>& errorMessage() const { return errorMessage_; }
  bool canExecute() const { return !isLoading_ && !code_.trimmed().isEmpty(); }

  void executeTroubleshootingCode();

 signals:
  void changed();

 private:
  void finish();

  QString accessCode_;
  IStopEverything& stopper_;
  shell::IAlertManager& alerts_;
  QString code_;
  bool isLoading_ = false;
  std::optional<QString> errorMessage_;
};

}  // namespace norv::settings
