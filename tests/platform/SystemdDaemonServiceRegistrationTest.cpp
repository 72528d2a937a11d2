/*
 * Tests the systemd daemon registration against a fake systemd manager exported on a private
 * D-Bus. The fake records each method call, with a note when the message did not allow interactive
 * authorisation, and can answer one named method with a chosen D-Bus error. registerOnce drives
 * one registration to its callback while processing events. The tests check the enable, reload,
 * start sequence, how the listed error names map to failure kinds, that a failed step stops the
 * sequence, and that a bus with no manager gives an unknown failure.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include "platform/linux/SystemdDaemonServiceRegistration.h"
#include "tests/support/Eventually.h"
#include "tests/support/PrivateDBus.h"

using norv::platform::ServiceRegistrationFailure;
using norv::platform::SystemdDaemonServiceRegistration;
using Kind = ServiceRegistrationFailure::Kind;

// Stands in for systemd's manager on a private bus: records each call and whether it
// allowed interactive authorisation, and fails the method it is told to.
class FakeSystemdManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
 public:
  QStringList calls;
  QString failingMethod;
  QString errorName;

 public slots:
  bool EnableUnitFiles(const QStringList& files, bool runtime, bool force) {
    // The booleans print as 0 or 1, so an expected "... 0 0" means runtime and force were both
    // false.
    return record(QStringLiteral("EnableUnitFiles %1 %2 %3").arg(files.join(',')).arg(runtime).arg(force));
  }
  void Reload() { record(QStringLiteral("Reload")); }
  QDBusObjectPath StartUnit(const QString& name, const QString& mode) {
    record(QStringLiteral("StartUnit %1 %2").arg(name, mode));
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
  }

 private:
  bool record(const QString& call) {
    // Expected call strings carry no " (no prompt)" suffix, so the equality check below also
    // proves every call allowed interactive authorisation.
    calls.append(call + (message().isInteractiveAuthorizationAllowed() ? QString() : QStringLiteral(" (no prompt)")));
    // Matches by prefix of the recorded call text; an empty failingMethod means no call fails.
    if (call.startsWith(failingMethod) && !failingMethod.isEmpty())
      sendErrorReply(errorName, QStringLiteral("refused by the test"));
    return true;
  }
};

namespace {

std::optional<ServiceRegistrationFailure> registerOnce(SystemdDaemonServiceRegistration& registration) {
  bool finished = false;
  std::optional<ServiceRegistrationFailure> result;
  registration.registerService([&](std::optional<ServiceRegistrationFailure> failure) {
    result = std::move(failure);
    finished = true;
  });
  // Waits up to 10 seconds, running the event loop so replies from the private bus arrive; on
  // timeout the test fails and an empty result is returned.
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return finished; }, std::chrono::milliseconds(10000)));
  return result;
}

}  // namespace

TEST(SystemdDaemonServiceRegistration, EnablesReloadsAndStartsTheUnitAskingForAuthorisation) {
  norv::test::PrivateDBus bus;
  QDBusConnection systemd = bus.connect(QStringLiteral("systemd"));
  FakeSystemdManager manager;
  ASSERT_TRUE(systemd.registerService(QStringLiteral("org.freedesktop.systemd1")));
  ASSERT_TRUE(
      systemd.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &manager, QDBusConnection::ExportAllSlots));
  SystemdDaemonServiceRegistration registration(bus.connect(QStringLiteral("app")),
                                                QStringLiteral("com.brindlelabs.norv.daemon.service"));

  // No value means success.
  EXPECT_FALSE(registerOnce(registration).has_value());
  EXPECT_EQ(manager.calls, (QStringList{QStringLiteral("EnableUnitFiles com.brindlelabs.norv.daemon.service 0 0"),
                                        QStringLiteral("Reload"),
                                        QStringLiteral("StartUnit com.brindlelabs.norv.daemon.service replace")}));

  struct Case {
    const char* method;
    const char* error;
    Kind kind;
    int calls;
  };
  // calls counts the manager calls recorded, the failing one included: a failing StartUnit follows
  // enable and reload, so 3; a failing Reload gives 2.
  const Case cases[] = {
      {"EnableUnitFiles", "org.freedesktop.DBus.Error.AccessDenied", Kind::requiresApproval, 1},
      {"EnableUnitFiles", "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", Kind::requiresApproval, 1},
      {"EnableUnitFiles", "org.freedesktop.DBus.Error.FileNotFound", Kind::notFound, 1},
      {"StartUnit", "org.freedesktop.systemd1.NoSuchUnit", Kind::notFound, 3},
      {"Reload", "org.freedesktop.DBus.Error.Failed", Kind::unknown, 2},
  };
  for (const auto& c : cases) {
    // The same registration and manager are reused, so the log is cleared and the failure is set
    // anew for each case.
    manager.calls.clear();
    manager.failingMethod = QString::fromLatin1(c.method);
    manager.errorName = QString::fromLatin1(c.error);
    const auto failure = registerOnce(registration);
    ASSERT_TRUE(failure.has_value()) << c.error;
    EXPECT_EQ(failure->kind, c.kind) << c.error;
    // The failure's description must contain the D-Bus error name.
    EXPECT_NE(failure->description.find(c.error), std::string::npos) << failure->description;
    EXPECT_EQ(manager.calls.size(), c.calls) << c.error << ": nothing runs after a failed step";
  }
}

TEST(SystemdDaemonServiceRegistration, NoManagerOnTheBusIsAnUnknownFailure) {
  norv::test::PrivateDBus bus;
  // Nothing owns the systemd name on this bus, so the first call fails at the bus itself.
  SystemdDaemonServiceRegistration registration(bus.connect(QStringLiteral("lonely")),
                                                QStringLiteral("com.brindlelabs.norv.daemon.service"));
  const auto failure = registerOnce(registration);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, Kind::unknown);
}

#include "SystemdDaemonServiceRegistrationTest.moc"
