/*
 * Drives the systemd registration against a fake manager on a private D-Bus. A successful run must
 * call EnableUnitFiles, Reload and StartUnit, in that order. Each D-Bus error a step can return
 * must map to a failure kind, keep the error name in its description and stop the chain at that
 * step. A bus with no manager must give an unknown failure. registerOnce turns the callback-style
 * registerService into a plain return value by keeping the event loop running until the callback
 * fires.
 */
#include <gtest/gtest.h>

#include "linux/SystemdDaemonServiceRegistration.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/PrivateDBus.h"

using norv::linux::SystemdDaemonServiceRegistration;
using norv::ports::ServiceRegistrationFailure;
using Kind = ServiceRegistrationFailure::Kind;

namespace {

// Waits up to 10 s while processing events. If the callback never runs, the EXPECT fails and an
// empty optional comes back, which is the same value as success, so only the EXPECT reports the
// timeout.
std::optional<ServiceRegistrationFailure> registerOnce(SystemdDaemonServiceRegistration& registration) {
  bool finished = false;
  std::optional<ServiceRegistrationFailure> result;
  registration.registerService([&](std::optional<ServiceRegistrationFailure> failure) {
    // result is filled before finished is set, so the wait never sees finished without the failure
    // that came with it.
    result = std::move(failure);
    finished = true;
  });
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return finished; }, std::chrono::milliseconds(10000)));
  return result;
}

}  // namespace

TEST(SystemdDaemonServiceRegistration, EnablesReloadsAndStartsTheUnitAskingForAuthorisation) {
  norv::test::PrivateDBus bus;
  norv::test::FakeSystemd manager;
  ASSERT_TRUE(manager.serveOn(bus.connect(QStringLiteral("systemd"))));
  SystemdDaemonServiceRegistration registration(bus.connect(QStringLiteral("app")),
                                                QStringLiteral("com.brindlelabs.norv.daemon.service"));

  EXPECT_FALSE(registerOnce(registration).has_value());
  // The fake records each call as its method name and arguments. The two zeros are
  // EnableUnitFiles' runtime and force flags, and replace is StartUnit's job mode.
  EXPECT_EQ(manager.calls, (QStringList{QStringLiteral("EnableUnitFiles com.brindlelabs.norv.daemon.service 0 0"),
                                        QStringLiteral("Reload"),
                                        QStringLiteral("StartUnit com.brindlelabs.norv.daemon.service replace")}));

  struct Case {
    const char* method;
    const char* error;
    Kind kind;
    int calls;
  };
  // calls is how many methods the fake saw, up to and including the failing one. Enable is first,
  // Reload second and StartUnit third, so a Reload error leaves 2 and a StartUnit error leaves 3.
  const Case cases[] = {
      {"EnableUnitFiles", "org.freedesktop.DBus.Error.AccessDenied", Kind::requiresApproval, 1},
      {"EnableUnitFiles", "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", Kind::requiresApproval, 1},
      {"EnableUnitFiles", "org.freedesktop.DBus.Error.FileNotFound", Kind::notFound, 1},
      {"StartUnit", "org.freedesktop.systemd1.NoSuchUnit", Kind::notFound, 3},
      {"Reload", "org.freedesktop.DBus.Error.Failed", Kind::unknown, 2},
  };
  // The same registration object runs every case, so each case also shows that it can register
  // again after an earlier run.
  for (const auto& c : cases) {
    manager.calls.clear();
    manager.failingMethod = QString::fromLatin1(c.method);
    manager.errorName = QString::fromLatin1(c.error);
    const auto failure = registerOnce(registration);
    ASSERT_TRUE(failure.has_value()) << c.error;
    EXPECT_EQ(failure->kind, c.kind) << c.error;
    EXPECT_NE(failure->description.find(c.error), std::string::npos) << failure->description;
    EXPECT_EQ(manager.calls.size(), c.calls) << c.error << ": nothing runs after a failed step";
  }
}

// Only the app is connected to the bus, so the first call has no peer to answer it. The error must
// still arrive through the callback, as Kind::unknown.
TEST(SystemdDaemonServiceRegistration, NoManagerOnTheBusIsAnUnknownFailure) {
  norv::test::PrivateDBus bus;
  SystemdDaemonServiceRegistration registration(bus.connect(QStringLiteral("lonely")),
                                                QStringLiteral("com.brindlelabs.norv.daemon.service"));
  const auto failure = registerOnce(registration);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, Kind::unknown);
}
