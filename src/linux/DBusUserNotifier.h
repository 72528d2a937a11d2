#pragma once

// User notifications through org.freedesktop.Notifications on the session bus.
// Permission is "authorized" while a notification server answers on the bus,
// "denied" otherwise: desktops have no per-app permission to ask for.

#include <QDBusConnection>

#include <chrono>
#include <memory>
#include <optional>

#include "ports/UserNotifier.h"

namespace norv::linux {

class DBusUserNotifier final : public ports::IUserNotifier {
 public:
  static constexpr const char* kService = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";
  static constexpr const char* kInterface = "org.freedesktop.Notifications";
  static constexpr std::chrono::milliseconds kCallTimeout{5000};

  // `connection` is the session bus in the app, a private bus in tests. `appIcon` is the icon
  // theme's name of the app's icon: GNOME Shell shows its own where a banner names none.
  explicit DBusUserNotifier(QDBusConnection connection, QString appName = QStringLiteral("Norv"),
                            QString desktopEntry = QStringLiteral("com.brindlelabs.norv"),
                            QString appIcon = QStringLiteral("com.brindlelabs.norv"));

  QCoro::Task<> send(QString title, QString body) override;
  QCoro::Task<bool> requestAuthorization() override;
  QCoro::Task<ports::NotificationAuthorizationStatus> authorizationStatus() override;

 private:
  QCoro::Task<bool> serverSupportsMarkup();

  QDBusConnection connection_;
  QString appName_;
  QString desktopEntry_;
  QString appIcon_;
  std::optional<bool> bodyMarkup_;
  // Expires with the notifier, for the calls still waiting on the bus.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace norv::linux
