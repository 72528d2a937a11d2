#pragma once

// User notifications (banners): the break banner, the posture alert and the
// posture reminder, and the permission to show them. Asynchronous; call and
// await on the GUI thread. Tests use tests/support/FakeUserNotifier.h.

#include <QCoro/QCoroTask>
#include <QString>

#include <stdexcept>
#include <string>

namespace norv::ports {

// Numbered as the permission states of the original notification service.
enum class NotificationAuthorizationStatus {
  notDetermined = 0,
  denied = 1,
  authorized = 2,
  provisional = 3,
  ephemeral = 4
};

class UserNotificationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IUserNotifier {
 public:
  virtual ~IUserNotifier() = default;
  // Shows one banner with the default sound; two calls show two banners.
  // Throws UserNotificationError when it cannot be shown (notifications denied).
  virtual QCoro::Task<> send(QString title, QString body) = 0;
  // Asks for permission; whether it is granted. Throws UserNotificationError.
  virtual QCoro::Task<bool> requestAuthorization() = 0;
  // The current permission; never fails.
  virtual QCoro::Task<NotificationAuthorizationStatus> authorizationStatus() = 0;
};

}  // namespace norv::ports
