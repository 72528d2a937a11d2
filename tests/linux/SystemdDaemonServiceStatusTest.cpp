/*
 * Checks the systemd status follower in two ways: the pure mapping from unit file state strings to
 * DaemonServiceStatus, and its behaviour against a fake systemd on a private bus. There it must
 * load the unit and subscribe once, then update only from the changes systemd announces, running
 * its callback on each. No read may be a changing call, and each must carry the no-prompt flag.
 * The remaining tests cover a manager that appears later, and a connection to a bus that does not
 * exist, which must still be reported from the event loop.
 */
#include <gtest/gtest.h>

#include "linux/SystemdDaemonServiceStatus.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/PrivateDBus.h"

using norv::linux::SystemdDaemonServiceStatus;
using norv::ports::DaemonServiceStatus;

namespace {

// A shared 10 s wait that keeps the Qt event loop running, so D-Bus replies and signals are
// delivered while the condition is polled.
bool eventually(const std::function<bool()>& condition) {
  return norv::test::eventuallyProcessingEvents(condition, std::chrono::milliseconds(10000));
}

// Pairs the status with a count of its callback runs. The callback captures this, and holding the
// status as a member keeps it from outliving the counter.
struct Followed {
  explicit Followed(QDBusConnection bus) : status(std::move(bus)) {
    // start runs in the constructor, so the count includes the first answer.
    status.start([this] { ++changes; });
  }
  SystemdDaemonServiceStatus status;
  int changes = 0;
};

}  // namespace

// Only exact state strings map to a status. An empty string, an unknown word and a word that
// merely begins with enabled are all notFound.
TEST(SystemdDaemonServiceStatus, UnitFileStatesMapToTheServiceStatus) {
  const struct {
    const char* state;
    DaemonServiceStatus status;
  } cases[] = {
      {"enabled", DaemonServiceStatus::enabled},
      {"enabled-runtime", DaemonServiceStatus::enabled},
      {"static", DaemonServiceStatus::enabled},
      {"generated", DaemonServiceStatus::enabled},
      {"disabled", DaemonServiceStatus::notRegistered},
      {"indirect", DaemonServiceStatus::notRegistered},
      {"linked", DaemonServiceStatus::notRegistered},
      {"masked", DaemonServiceStatus::requiresApproval},
      {"masked-runtime", DaemonServiceStatus::requiresApproval},
      {"bad", DaemonServiceStatus::notFound},
      {"", DaemonServiceStatus::notFound},
      {"enabledish", DaemonServiceStatus::notFound},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SystemdDaemonServiceStatus::statusOf(QString::fromLatin1(c.state)), c.status) << c.state;
}

TEST(SystemdDaemonServiceStatus, ReadsTheUnitOnceAndFollowsItsChangesWithoutAPrompt) {
  norv::test::PrivateDBus bus;
  norv::test::FakeSystemd systemd;
  ASSERT_TRUE(systemd.serveOn(bus.connect(QStringLiteral("systemd"))));
  Followed followed(bus.connect(QStringLiteral("app")));
  auto& status = followed.status;
  EXPECT_FALSE(status.isKnown());
  // Before the first reply isKnown is false but status already reads notFound, so callers need
  // isKnown to tell "not yet answered" from "not found".
  EXPECT_EQ(status.status(), DaemonServiceStatus::notFound) << "nothing is known before the first answer";

  ASSERT_TRUE(eventually([&] { return status.isKnown(); }));
  EXPECT_EQ(status.status(), DaemonServiceStatus::enabled);
  EXPECT_TRUE(status.isActive());
  // The first answer counts as one change.
  EXPECT_EQ(followed.changes, 1);

  // Each change systemd announces is followed, without asking again by hand.
  systemd.setActiveState(QStringLiteral("inactive"));
  ASSERT_TRUE(eventually([&] { return !status.isActive(); }));
  EXPECT_EQ(status.status(), DaemonServiceStatus::enabled);
  // reloading counts as active, just as the unit's starting state did.
  systemd.setActiveState(QStringLiteral("reloading"));
  ASSERT_TRUE(eventually([&] { return status.isActive(); }));
  const struct {
    const char* state;
    DaemonServiceStatus status;
  } files[] = {{"disabled", DaemonServiceStatus::notRegistered},
               {"masked", DaemonServiceStatus::requiresApproval},
               {"", DaemonServiceStatus::notFound},
               {"enabled", DaemonServiceStatus::enabled}};
  for (const auto& f : files) {
    systemd.setUnitFileState(QString::fromLatin1(f.state));
    EXPECT_TRUE(eventually([&] { return status.status() == f.status; })) << f.state;
    // An empty unit file state maps to notFound while isReachable stays true: reachability
    // describes systemd, not the unit.
    EXPECT_TRUE(status.isReachable()) << "a unit file systemd does not know is not an unreachable systemd";
  }
  // 7 = 1 for the first answer + 2 active-state changes + 4 unit-file-state changes, one callback
  // per announced change.
  EXPECT_EQ(followed.changes, 7);

  // Reading is never a change, and never allows a password prompt.
  EXPECT_TRUE(systemd.changingCalls().isEmpty()) << systemd.calls.join('\n').toStdString();
  for (const QString& call : systemd.calls) EXPECT_TRUE(call.endsWith("(no prompt)")) << call.toStdString();
  // Subscribe and LoadUnit each happen once even though seven changes arrived, so the changes are
  // taken from signals rather than from reading the unit again.
  EXPECT_EQ(systemd.calls.count(QStringLiteral("Subscribe (no prompt)")), 1);
  EXPECT_EQ(systemd.calls.count(QStringLiteral("LoadUnit com.brindlelabs.norv.daemon.service (no prompt)")), 1);
}

// Starts with no manager on the bus, then serves one on the same bus. The follower must notice the
// new owner by itself and move from notFound and unreachable to enabled and active.
TEST(SystemdDaemonServiceStatus, WithoutAManagerItIsNotFoundUntilOneAppears) {
  norv::test::PrivateDBus bus;
  Followed followed(bus.connect(QStringLiteral("app")));
  auto& status = followed.status;
  ASSERT_TRUE(eventually([&] { return status.isKnown(); }));
  EXPECT_EQ(status.status(), DaemonServiceStatus::notFound);
  EXPECT_FALSE(status.isActive());
  EXPECT_FALSE(status.isReachable());

  norv::test::FakeSystemd systemd;
  ASSERT_TRUE(systemd.serveOn(bus.connect(QStringLiteral("systemd"))));
  ASSERT_TRUE(eventually([&] { return status.status() == DaemonServiceStatus::enabled && status.isActive(); }));
  EXPECT_TRUE(status.isReachable());
}

TEST(SystemdDaemonServiceStatus, WithoutASystemBusItIsKnownAsNotFound) {
  Followed followed(QDBusConnection(QStringLiteral("norv-no-system-bus")));
  // The named connection has no bus behind it. start must defer the notFound report to the event
  // loop, so isKnown is still false right after construction and exactly one change fires.
  EXPECT_FALSE(followed.status.isKnown()) << "told from the event loop, not from start()";
  ASSERT_TRUE(eventually([&] { return followed.status.isKnown(); }));
  EXPECT_EQ(followed.status.status(), DaemonServiceStatus::notFound);
  EXPECT_FALSE(followed.status.isReachable());
  EXPECT_EQ(followed.changes, 1);
}
