#pragma once

// The user-notification port for tests: records banners instead of showing
// them. With `status` denied, send() throws as the real notifier does.

#include <QString>

#include <utility>
#include <vector>

#include "ports/UserNotifier.h"

namespace norv::test {

class FakeUserNotifier final : public platform::IUserNotifier {
 public:
  struct Banner {
    QString title;
    QString body;
  };

  QCoro::Task<> send(QString title, QString body) override {
    if (status != platform::NotificationAuthorizationStatus::authorized)
      throw platform::UserNotificationError("notifications are not allowed");
    banners.push_back({std::move(title), std::move(body)});
    co_return;
  }
  QCoro::Task<bool> requestAuthorization() override {
    ++authorizationRequests;
    if (status == platform::NotificationAuthorizationStatus::notDetermined) status = answerToRequest;
    co_return status == platform::NotificationAuthorizationStatus::authorized;
  }
  QCoro::Task<platform::NotificationAuthorizationStatus> authorizationStatus() override { co_return status; }

  platform::NotificationAuthorizationStatus status = platform::NotificationAuthorizationStatus::authorized;
  // What a request turns a not-determined status into.
  platform::NotificationAuthorizationStatus answerToRequest = platform::NotificationAuthorizationStatus::authorized;
  std::vector<Banner> banners;
  int authorizationRequests = 0;
};

}  // namespace norv::test
