// Programs keeping the session awake (a film, slides), read as the app reads them: a film player
// holds an inhibitor of GNOME's session manager or of Plasma's power management, faked on a
// private bus, through the services' own calls.

#include <gtest/gtest.h>

#include <optional>

#include "linux/DBusIdleInhibit.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeIdleInhibitors.h"
#include "tests/support/PrivateDBus.h"

namespace norv::linux {
namespace {

// No answer at all, or the answer (which may be "not known").
using Answer = std::optional<std::optional<bool>>;
// An answer that came but tells nothing, unlike an empty Answer, which means no answer at all.
constexpr std::optional<bool> kUnknown;

// Issues one read and processes events until its callback has run, for as long as
// eventuallyProcessingEvents waits; the EXPECT inside flags a second callback.
Answer readOnce(ports::IIdleInhibit& port) {
  Answer answer;
  port.read([&answer](std::optional<bool> value) {
    EXPECT_FALSE(answer) << "answered twice";
    answer = value;
  });
  test::eventuallyProcessingEvents([&] { return answer.has_value(); });
  return answer;
}

TEST(DBusIdleInhibit, AFilmPlayersInhibitorOnGnomeOrPlasmaIsTold) {
  enum class Desktop { gnome, plasma, neither };
  const struct {
    const char* what;
    Desktop desktop;
    // The answer depends on the flags, not only on whether an inhibitor is held: GNOME with 4 held
    // still reads false.
    std::optional<uint> held;  // the player's flags
    std::optional<bool> expected;
    const char* logged;
  } cases[] = {
      {"GNOME, a player keeps the session from idling", Desktop::gnome, 8u, true, "GNOME's session manager"},
      {"GNOME, a download keeps it from suspending only", Desktop::gnome, 4u, false, "GNOME's session manager"},
      {"GNOME, nothing held", Desktop::gnome, std::nullopt, false, "GNOME's session manager"},
      {"Plasma, a player's screen saver inhibition", Desktop::plasma, 5u, true, "Plasma's power management"},
      {"Plasma, a sleep inhibition only", Desktop::plasma, 1u, false, "Plasma's power management"},
      {"a desktop with neither service", Desktop::neither, std::nullopt, kUnknown, nullptr},
  };
  // Gives each case's connections names of their own; it is bumped once per case, after its last
  // use.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrivateDBus bus;
    test::FakeGnomeSessionManager gnome;
    test::FakePlasmaPolicyAgent plasma;
    // Stays null for the desktop with neither service; that case holds nothing, so the inhibit
    // call below is never reached with it.
    test::FakeInhibitorService* service = nullptr;
    if (c.desktop == Desktop::gnome) service = &gnome;
    if (c.desktop == Desktop::plasma) service = &plasma;
    if (service) {
      ASSERT_TRUE(service->serveOn(bus.connect(QStringLiteral("desktop-%1").arg(n))));
    }
    // The inhibitor is held by a client other than the app, as a real player's would be.
    QDBusConnection player = bus.connect(QStringLiteral("player-%1").arg(n));
    if (c.held) service->inhibit(player, *c.held);
    test::TestLog log;
    DBusIdleInhibit inhibit(bus.connect(QStringLiteral("app-%1").arg(n++)), log.sink());
    EXPECT_EQ(readOnce(inhibit), Answer(c.expected));
    // The awake line is logged only when some service answered, and it names that service.
    EXPECT_EQ(log.contains("keeping the session awake"), c.logged != nullptr);
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged));
    }
  }
}

TEST(DBusIdleInhibit, FollowsThePlayerAndIsLoggedOnce) {
  test::PrivateDBus bus;
  test::FakeGnomeSessionManager gnome;
  ASSERT_TRUE(gnome.serveOn(bus.connect(QStringLiteral("desktop"))));
  QDBusConnection player = bus.connect(QStringLiteral("player"));
  test::TestLog log;
  DBusIdleInhibit inhibit(bus.connect(QStringLiteral("app")), log.sink());
  EXPECT_EQ(readOnce(inhibit), Answer(false));
  // The cookie from inhibit is what uninhibit takes to release the same inhibitor.
  const uint cookie = gnome.inhibit(player, 8);
  EXPECT_EQ(readOnce(inhibit), Answer(true));
  gnome.uninhibit(player, cookie);
  EXPECT_EQ(readOnce(inhibit), Answer(false));
  // Three questions for three reads: each read asks the service again instead of reusing an
  // earlier answer.
  EXPECT_EQ(gnome.questions, 3);
  // A single log line over three reads, though the answer changed twice.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(inhibit.answered(DBusIdleInhibit::Way::gnomeSession));
}

TEST(DBusIdleInhibit, WithoutASessionBusGivesNothing) {
  // A connection to a bus that was never opened still gets an answer, the unknown one, rather than
  // none.
  DBusIdleInhibit inhibit(QDBusConnection(QStringLiteral("norv-test-no-bus")));
  EXPECT_EQ(readOnce(inhibit), Answer(kUnknown));
}

}  // namespace
}  // namespace norv::linux
