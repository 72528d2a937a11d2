/*
 * Runs DBusUserNotifier against a fake desktop notification server on a private D-Bus, and
 * UserNotifications over it or over in-process fakes. The fixture registers the fake server only
 * when startServer() is called, so a test that skips it sees a bus with no one serving
 * notifications. runTask drives each coroutine to its end, so each check follows a finished call.
 * The server's capability list decides whether the notifier escapes markup in the body text.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QVariantMap>

#include <memory>

#include "linux/DBusUserNotifier.h"
#include "shell/UserNotifications.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeNotificationServer.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/PrivateDBus.h"

using norv::linux::DBusUserNotifier;
using norv::ports::NotificationAuthorizationStatus;
using norv::test::FakeNotificationServer;
using norv::test::runTask;

namespace {

class UserNotifierOnPrivateBus : public ::testing::Test {
 protected:
  // Path and service come from DBusUserNotifier's own constants so the notifier finds this fake; a
  // failed registration is recorded as a fatal failure in this helper.
  void startServer() {
    QDBusConnection serverConnection = bus.connect(QStringLiteral("server"));
    ASSERT_TRUE(serverConnection.registerObject(QString::fromLatin1(DBusUserNotifier::kPath), &server,
                                                QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverConnection.registerService(QString::fromLatin1(DBusUserNotifier::kService)));
  }

  norv::test::PrivateDBus bus;
  FakeNotificationServer server;
};

TEST_F(UserNotifierOnPrivateBus, EachSendShowsItsOwnBannerWithTheTextShownAsItIs) {
  startServer();
  DBusUserNotifier notifier(bus.connect(QStringLiteral("app")));
  // With a server present, the status is authorized and a request succeeds.
  EXPECT_EQ(runTask(notifier.authorizationStatus()), NotificationAuthorizationStatus::authorized);
  EXPECT_TRUE(runTask(notifier.requestAuthorization()));

  runTask(notifier.send(QStringLiteral("It's time to take a break"), QStringLiteral("Sit <straight> & breathe")));
  // Sending the same text twice must give two banners, not one replaced banner.
  runTask(notifier.send(QStringLiteral("It's time to take a break"), QStringLiteral("Sit <straight> & breathe")));
  ASSERT_EQ(server.shown.size(), 2u);
  for (const auto& banner : server.shown) {
    EXPECT_EQ(banner.appName, "Norv");
    EXPECT_EQ(banner.replacesId, 0u);  // never replaces an earlier banner
    EXPECT_EQ(banner.summary, "It's time to take a break");
    // The server reads markup: the text is escaped so it shows literally.
    EXPECT_EQ(banner.body, "Sit &lt;straight&gt; &amp; breathe");
    // The desktop-entry hint names the app's entry, so the server can link the banner to the app.
    EXPECT_EQ(banner.hints.value("desktop-entry").toString(), "com.brindlelabs.norv");
    // The app's own icon, not the desktop's generic one, where the entry is not found.
    EXPECT_EQ(banner.icon, "com.brindlelabs.norv");
  }
}

TEST_F(UserNotifierOnPrivateBus, AServerWithoutMarkupGetsTheBodyUnchanged) {
  // Set before startServer, so the notifier sees only "body" without "body-markup" and leaves the
  // text as it is.
  server.capabilities = {QStringLiteral("body")};
  startServer();
  DBusUserNotifier notifier(bus.connect(QStringLiteral("app")));
  runTask(notifier.send(QStringLiteral("Posture"), QStringLiteral("a < b")));
  ASSERT_EQ(server.shown.size(), 1u);
  EXPECT_EQ(server.shown[0].body, "a < b");
}

// No startServer here: nothing owns the service name on the bus.
TEST_F(UserNotifierOnPrivateBus, WithoutAServerNotificationsAreDeniedAndSendingFails) {
  DBusUserNotifier notifier(bus.connect(QStringLiteral("app")));
  EXPECT_EQ(runTask(notifier.authorizationStatus()), NotificationAuthorizationStatus::denied);
  EXPECT_FALSE(runTask(notifier.requestAuthorization()));
  // Sending raises UserNotificationError rather than failing silently.
  EXPECT_THROW(runTask(notifier.send(QStringLiteral("t"), QStringLiteral("b"))), norv::ports::UserNotificationError);
}

// The desktop may answer after the app's notifications are gone (a quit, a test's graph torn down):
// the answer reaches no one, and nothing is shown for a notifier that no longer exists.
TEST_F(UserNotifierOnPrivateBus, AnAnswerAfterTheNotifierIsGoneReachesNoOne) {
  startServer();
  norv::test::RecordingCrashReporter reports;
  auto notifier = std::make_unique<DBusUserNotifier>(bus.connect(QStringLiteral("app")));
  auto notifications = std::make_unique<norv::shell::UserNotifications>(*notifier, reports);
  int banners = 0;
  QObject::connect(notifications.get(), &norv::shell::UserNotifications::bannerShown, notifications.get(),
                   [&banners] { ++banners; });
  // The task is kept but never awaited; both objects are destroyed while the call is still in
  // flight.
  auto pending = notifications->sendUserNotification(QStringLiteral("Posture"), QStringLiteral("Sit up"));
  notifications.reset();
  notifier.reset();
  // Round trips on the same connection come after the first one's answer, and after whatever that
  // answer would have sent.
  DBusUserNotifier later(bus.connect(QStringLiteral("app")));
  // Three finished round trips give the earlier reply time to arrive and be dropped.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(runTask(later.authorizationStatus()), NotificationAuthorizationStatus::authorized);
  // Neither the server nor the banner signal saw anything from the abandoned send.
  EXPECT_TRUE(server.shown.empty());
  EXPECT_EQ(banners, 0);
}

TEST(UserNotifier, WithoutAnyBusNotificationsAreDenied) {
  // A connection that was never made gives denied instead of an error.
  DBusUserNotifier notifier(QDBusConnection(QStringLiteral("never-connected")));
  EXPECT_EQ(runTask(notifier.authorizationStatus()), NotificationAuthorizationStatus::denied);
}

TEST(UserNotifications, AsksForPermissionOnlyWhileItIsNotDetermined) {
  // Each status gets its own fresh fake, so request counts never add up across statuses.
  for (auto status : {NotificationAuthorizationStatus::notDetermined, NotificationAuthorizationStatus::denied,
                      NotificationAuthorizationStatus::authorized}) {
    norv::test::FakeUserNotifier notifier;
    norv::test::RecordingCrashReporter reports;
    notifier.status = status;
    norv::shell::UserNotifications notifications(notifier, reports);
    runTask(notifications.requestNotificationAuthorizationIfNeeded());
    // Only notDetermined leads to a request; denied and authorized are left alone.
    EXPECT_EQ(notifier.authorizationRequests, status == NotificationAuthorizationStatus::notDetermined ? 1 : 0);
  }
}

TEST(UserNotifications, AFailedPermissionRequestIsReportedThenThrown) {
  struct Throwing : norv::ports::IUserNotifier {
    QCoro::Task<> send(QString, QString) override { co_return; }
    // The co_return after the throw makes this a coroutine, so the error is raised inside the task
    // rather than at the call.
    QCoro::Task<bool> requestAuthorization() override {
      throw norv::ports::UserNotificationError("no server");
      co_return false;
    }
    QCoro::Task<NotificationAuthorizationStatus> authorizationStatus() override {
      co_return NotificationAuthorizationStatus::notDetermined;
    }
  } notifier;
  norv::test::RecordingCrashReporter reports;
  norv::shell::UserNotifications notifications(notifier, reports);
  // The error is passed to the crash reporter and then rethrown to the caller.
  EXPECT_THROW(runTask(notifications.requestNotificationAuthorization()), norv::ports::UserNotificationError);
  ASSERT_EQ(reports.reports.size(), 1u);
  // The report carries the exception's message text.
  EXPECT_NE(reports.reports[0].find("no server"), std::string::npos);
}

}  // namespace
