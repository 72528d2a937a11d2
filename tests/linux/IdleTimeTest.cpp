// The idle time's desktop forms against their real counterparts: fake desktop services
// on a private bus and an X server of the test's own; then which form is chosen.

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

#include "linux/ChosenIdleTime.h"
#include "linux/DBusIdleTime.h"
#include "linux/X11IdleTime.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeIdleServices.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/XvfbDisplay.h"

namespace norv::linux {
namespace {

using namespace std::chrono_literals;
using test::FakeIdleService;
using Answer = std::optional<std::optional<std::chrono::milliseconds>>;

// One read, waited for; none outside means no answer came at all.
Answer readOnce(ports::IIdleTime& idle) {
  Answer answer;
  idle.read([&answer](std::optional<std::chrono::milliseconds> value) {
    EXPECT_FALSE(answer) << "answered twice";
    answer = value;
  });
  test::eventuallyProcessingEvents([&] { return answer.has_value(); });
  return answer;
}

TEST(DBusIdleTime, ReadsEachDesktopsServiceAndNothingFromOneThatCannotTell) {
  struct Case {
    const char* what;
    FakeIdleService::Kind served;
    DBusIdleTime::Service asked;
    std::optional<std::chrono::milliseconds> expected;
  };
  auto refusing = FakeIdleService::screenSaver();
  refusing.answer = FakeIdleService::Answer::refusal;
  auto wordy = FakeIdleService::mutter();
  wordy.answer = FakeIdleService::Answer::text;
  const Case cases[] = {
      {"Mutter's uint64", FakeIdleService::mutter(), DBusIdleTime::mutter(), 4'000'000'123ms},
      {"the screen saver's uint32", FakeIdleService::screenSaver(), DBusIdleTime::screenSaver(), 4'000'000'123ms},
      {"a screen saver without the method (GNOME's proxy)", refusing, DBusIdleTime::screenSaver(), std::nullopt},
      {"an answer that is no count", wordy, DBusIdleTime::mutter(), std::nullopt},
      {"no such service on the bus", FakeIdleService::mutter(), DBusIdleTime::screenSaver(), std::nullopt},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrivateDBus bus;
    FakeIdleService service(c.served);
    service.idleMs = 4'000'000'123;
    ASSERT_TRUE(service.serveOn(bus.connect(QStringLiteral("service-%1").arg(n))));
    DBusIdleTime idle(bus.connect(QStringLiteral("app-%1").arg(n++)), c.asked);
    EXPECT_EQ(readOnce(idle), Answer(c.expected));
  }
}

TEST(DBusIdleTime, WithoutASessionBusGivesNothing) {
  DBusIdleTime idle(QDBusConnection(QStringLiteral("norv-test-no-bus")), DBusIdleTime::mutter());
  EXPECT_EQ(readOnce(idle), Answer(std::optional<std::chrono::milliseconds>()));
}

TEST(DBusIdleTime, AReplyAfterTheFormIsGoneIsDropped) {
  test::PrivateDBus bus;
  FakeIdleService mutter(FakeIdleService::mutter());
  ASSERT_TRUE(mutter.serveOn(bus.connect(QStringLiteral("mutter"))));
  const QDBusConnection app = bus.connect(QStringLiteral("app"));
  bool answered = false;
  {
    DBusIdleTime gone(app, DBusIdleTime::mutter());
    gone.read([&answered](auto) { answered = true; });
  }
  // Replies come in order on one connection: the later read's comes after the dropped one's.
  DBusIdleTime idle(app, DBusIdleTime::mutter());
  ASSERT_TRUE(readOnce(idle));
  EXPECT_EQ(mutter.questions, 2);
  EXPECT_FALSE(answered);
}

// The X server's own idle count, from a client of the test's that resets it as input would.
class XServerIdle {
 public:
  explicit XServerIdle(const QString& display) : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {}
  ~XServerIdle() { xcb_disconnect(connection_); }
  XServerIdle(const XServerIdle&) = delete;
  XServerIdle& operator=(const XServerIdle&) = delete;
  // What `xset s reset` does: the server counts idle time from now.
  void reset() {
    xcb_force_screen_saver(connection_, XCB_SCREEN_SAVER_RESET);
    // A round trip: the reset is done before this returns.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

 private:
  xcb_connection_t* connection_;
};

TEST(X11IdleTime, GrowsWithoutInputAndStartsAgainAtInput) {
  test::XvfbDisplay x;
  ASSERT_TRUE(x.isRunning()) << x.error();
  X11IdleTime idle(x.display());
  const auto first = readOnce(idle);
  ASSERT_TRUE(first && *first);
  std::optional<std::chrono::milliseconds> later;
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] {
    later = *readOnce(idle);
    return later && *later >= **first + 1500ms;
  })) << "the idle time did not grow";
  XServerIdle(x.display()).reset();
  const auto afterInput = readOnce(idle);
  ASSERT_TRUE(afterInput && *afterInput);
  EXPECT_LT(**afterInput, *later);
}

TEST(X11IdleTime, GivesNothingWithoutTheExtensionOrADisplay) {
  test::XvfbDisplay bare({"640x480x24"}, {"-extension", "MIT-SCREEN-SAVER"});
  ASSERT_TRUE(bare.isRunning()) << bare.error();
  const std::optional<std::chrono::milliseconds> none;
  X11IdleTime withoutExtension(bare.display());
  EXPECT_EQ(readOnce(withoutExtension), Answer(none));
  X11IdleTime withoutDisplay{QString()};
  EXPECT_EQ(readOnce(withoutDisplay), Answer(none));
}

// Which form each desktop gets: the services its session offers, and its X server.
TEST(ChosenIdleTime, TakesTheFirstFormTheDesktopAnswersAndSaysWhichOnce) {
  struct Case {
    const char* desktop;
    bool mutter;
    std::optional<FakeIdleService::Answer> screenSaver;
    bool xServer;
    std::string chosen;
    std::uint64_t expectedMs;
  };
  const Case cases[] = {
      {"GNOME: Mutter, and a screen saver proxy without idle time", true, FakeIdleService::Answer::refusal, true,
       "Mutter's idle monitor", 1000},
      {"Plasma: the screen saver", false, FakeIdleService::Answer::uint32, true, "the session's screen saver", 2000},
      {"another X11 desktop: only the X server", false, std::nullopt, true, "the X server's screen saver", 0},
      {"nothing that tells", false, FakeIdleService::Answer::refusal, false, "", 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    test::PrivateDBus bus;
    FakeIdleService mutter(FakeIdleService::mutter());
    mutter.idleMs = 1000;
    if (c.mutter) {
      ASSERT_TRUE(mutter.serveOn(bus.connect(QStringLiteral("mutter-%1").arg(n))));
    }
    auto kind = FakeIdleService::screenSaver();
    if (c.screenSaver) kind.answer = *c.screenSaver;
    FakeIdleService saver(kind);
    saver.idleMs = 2000;
    if (c.screenSaver) {
      ASSERT_TRUE(saver.serveOn(bus.connect(QStringLiteral("saver-%1").arg(n))));
    }
    std::optional<test::XvfbDisplay> x;
    if (c.xServer) {
      x.emplace();
      ASSERT_TRUE(x->isRunning()) << x->error();
    }
    test::TestLog log;
    ChosenIdleTime idle(
        ChosenIdleTime::desktopForms(bus.connect(QStringLiteral("app-%1").arg(n++)), x ? x->display() : QString()),
        log.sink());
    for (int read = 0; read < 2; ++read) {
      const auto answer = readOnce(idle);
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->has_value(), !c.chosen.empty());
      if (*answer && c.expectedMs) {
        EXPECT_EQ(**answer, std::chrono::milliseconds(c.expectedMs));
      }
    }
    EXPECT_EQ(idle.chosen(), c.chosen);
    const std::vector<std::string> told{c.chosen.empty()
                                            ? "No idle time on this desktop: time away from the computer is not counted"
                                            : "Idle time from " + c.chosen};
    EXPECT_EQ(log.lines(), told);
    // Once chosen, the forms before it are not asked again.
    if (c.chosen == "the session's screen saver") {
      EXPECT_EQ(saver.questions, 2);
    }
    if (c.chosen == "Mutter's idle monitor") {
      EXPECT_EQ(saver.questions, 0);
    }
  }
}

TEST(ChosenIdleTime, AServiceThatComesUpLaterIsFoundAtALaterRead) {
  test::PrivateDBus bus;
  test::TestLog log;
  ChosenIdleTime idle(ChosenIdleTime::desktopForms(bus.connect(QStringLiteral("app")), QString()), log.sink());
  ASSERT_EQ(readOnce(idle), Answer(std::optional<std::chrono::milliseconds>()));
  FakeIdleService mutter(FakeIdleService::mutter());
  mutter.idleMs = 42;
  ASSERT_TRUE(mutter.serveOn(bus.connect(QStringLiteral("mutter"))));
  EXPECT_EQ(readOnce(idle), Answer(42ms));
  EXPECT_EQ(idle.chosen(), "Mutter's idle monitor");
}

}  // namespace
}  // namespace norv::linux
