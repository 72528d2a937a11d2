#pragma once

// The user-notification port for tests: records banners instead of showing
// them. With `status` denied, send() throws as the real notifier does.

#include <QString>

#include <utility>
#include <vector>

#include "ports/UserNotifier.h"

namespace norv::test {

class FakeUserNotifier final : public ports::IUserNotifier {
 public:
  struct Banner {
    QString title;
    QString body;
  };

  QCoro::Task<> send(QString title, QString body) override {
    if (status != ports::NotificationAuthorizationStatus::authorized)
      throw ports::UserNotificationError("notifications are not allowed");
    banners.push_back({std::move(title), std::move(body)});
    co_return;
  }
  QCoro::Task<bool> requestAuthorization() override {
    ++authorizationRequests;
    if (status == ports::NotificationAuthorizationStatus::notDetermined) status = answerToRequest;
    co_return status == ports::NotificationAuthorizationStatus::authorized;
  }
  QCoro::Task<ports::NotificationAuthorizationStatus> authorizationStatus() override { co_return status; }

  ports::NotificationAuthorizationStatus status = ports::NotificationAuthorizationStatus::authorized;
  // What a request turns a not-determined status into.
  ports::NotificationAuthorizationStatus answerToRequest = ports::NotificationAuthorizationStatus::authorized;
  std::vector<Banner> banners;
  int authorizationRequests = 0;
};

}  // namespace norv::test
