#pragma once

// What the app's features call to show banners (the break, posture alerts and
// reminders) and to ask for the permission, over the user-notifier port.
// Failed permission requests are also sent to the failure reports. Every banner
// of the app's own goes through here, so `bannerShown` tells of each.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include "ports/CrashReporter.h"
#include "ports/UserNotifier.h"

namespace norv::shell {

class UserNotifications : public QObject {
  Q_OBJECT
 public:
  UserNotifications(ports::IUserNotifier& notifier, ports::ICrashReporter& crashReporter)
      : notifier_(notifier), crashReporter_(crashReporter) {}

  // Throws ports::UserNotificationError unchanged; logs and reports nothing.
  // `bannerShown` follows each banner the desktop took.
  QCoro::Task<> sendUserNotification(QString title, QString body);
  // Whether permission was granted; an error is reported, then thrown.
  QCoro::Task<bool> requestNotificationAuthorization();
  // Asks only while the permission is not determined.
  QCoro::Task<> requestNotificationAuthorizationIfNeeded();
  QCoro::Task<ports::NotificationAuthorizationStatus> getNotificationAuthorizationStatus();

 signals:
  void bannerShown();

 private:
  ports::IUserNotifier& notifier_;
  ports::ICrashReporter& crashReporter_;
};

}  // namespace norv::shell
