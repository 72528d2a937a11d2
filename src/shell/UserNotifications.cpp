/*
 * Coroutine wrappers over the user-notifier port. A banner send is followed by bannerShown. A
 * failed permission request is reported to the crash reporter and then rethrown.
 */
#include "shell/UserNotifications.h"

#include <QPointer>

namespace norv::shell {

QCoro::Task<> UserNotifications::sendUserNotification(QString title, QString body) {
  QPointer self(this);
  co_await notifier_.send(std::move(title), std::move(body));
  // The desktop may answer after the app (or a test's graph) is gone.
  if (!self) co_return;
  emit bannerShown();
}

QCoro::Task<bool> UserNotifications::requestNotificationAuthorization() {
  try {
    // Only std::exception-derived errors are reported; the same exception object is rethrown to
    // the caller.
    co_return co_await notifier_.requestAuthorization();
  } catch (const std::exception& error) {
    crashReporter_.report(std::string("Notification authorization failed: ") + error.what());
    throw;
  }
}

QCoro::Task<> UserNotifications::requestNotificationAuthorizationIfNeeded() {
  // Any status other than notDetermined returns without asking, so a permission that was already
  // answered is never asked for again.
  if (co_await notifier_.authorizationStatus() != ports::NotificationAuthorizationStatus::notDetermined) co_return;
  co_await requestNotificationAuthorization();
}

QCoro::Task<ports::NotificationAuthorizationStatus> UserNotifications::getNotificationAuthorizationStatus() {
  co_return co_await notifier_.authorizationStatus();
}

}  // namespace norv::shell
