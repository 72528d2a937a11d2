// The idle time's desktop forms against their real counterparts: fake desktop services
// on a private bus, a Wayland compositor and an X server of the test's own; then which form is
// chosen.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/time/ManualClock.h"
#include "ext-idle-notify-v1-server-protocol.h"

#include "linux/ChosenIdleTime.h"
#include "linux/DBusIdleTime.h"
#include "linux/WaylandIdleTime.h"
#include "linux/X11IdleTime.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeIdleServices.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"

namespace norv::linux {
namespace {

using namespace std::chrono_literals;
using test::eventually;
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
// A Wayland compositor of the test's own, on a thread of its own (the client's first read waits
// for its answers), in a runtime folder of its own: a seat and, unless told otherwise, the idle
// notifier. idle() and resume() say so to every notification asked for.
class FakeIdleCompositor {
 public:
  explicit FakeIdleCompositor(bool notifier = true) : runtimeBefore_(qgetenv("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    display_ = wl_display_create();
    name_ = QString::fromLocal8Bit(wl_display_add_socket_auto(display_));
    wl_global_create(display_, &wl_seat_interface, 1, this,
                     [](wl_client* client, void*, uint32_t version, uint32_t id) {
                       // The client asks nothing of the seat but to name it.
                       wl_resource_set_implementation(wl_resource_create(client, &wl_seat_interface, int(version), id),
                                                      nullptr, nullptr, nullptr);
                     });
    if (notifier) wl_global_create(display_, &ext_idle_notifier_v1_interface, 1, this, bindNotifier);
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    wakeSource_ = wl_event_loop_add_fd(wl_display_get_event_loop(display_), wake_, WL_EVENT_READABLE, onWake, this);
    thread_ = std::thread([this] {
      while (!stop_) {
        wl_event_loop_dispatch(wl_display_get_event_loop(display_), 20);
        wl_display_flush_clients(display_);
      }
    });
  }
  ~FakeIdleCompositor() {
    stop_ = true;
    thread_.join();
    // The display frees neither a source added to its loop nor a client still connected (one the
    // compositor's thread had yet to see leave).
    wl_event_source_remove(wakeSource_);
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
    ::close(wake_);
    qputenv("XDG_RUNTIME_DIR", runtimeBefore_);
  }
  FakeIdleCompositor(const FakeIdleCompositor&) = delete;
  FakeIdleCompositor& operator=(const FakeIdleCompositor&) = delete;

  QString name() const { return name_; }
  void idle() { say(true); }
  void resume() { say(false); }
  // The timeouts the notifications were asked with, in milliseconds.
  std::vector<uint32_t> timeouts() {
    std::lock_guard lock(mutex_);
    return timeouts_;
  }

 private:
  static void destroy(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
  static void bindNotifier(wl_client* client, void* data, uint32_t version, uint32_t id) {
    static const struct ext_idle_notifier_v1_interface notifier {
      destroy, getNotification
    };
    wl_resource_set_implementation(wl_resource_create(client, &ext_idle_notifier_v1_interface, int(version), id),
                                   &notifier, data, nullptr);
  }
  static void getNotification(wl_client* client, wl_resource* notifierResource, uint32_t id, uint32_t timeout,
                              wl_resource*) {
    static const struct ext_idle_notification_v1_interface notification {
      destroy
    };
    auto* self = static_cast<FakeIdleCompositor*>(wl_resource_get_user_data(notifierResource));
    wl_resource* resource = wl_resource_create(client, &ext_idle_notification_v1_interface, 1, id);
    wl_resource_set_implementation(resource, &notification, self, [](wl_resource* gone) {
      auto* owner = static_cast<FakeIdleCompositor*>(wl_resource_get_user_data(gone));
      std::erase(owner->notifications_, gone);
    });
    self->notifications_.push_back(resource);
    std::lock_guard lock(self->mutex_);
    self->timeouts_.push_back(timeout);
  }
  static int onWake(int fd, uint32_t, void* data) {
    auto* self = static_cast<FakeIdleCompositor*>(data);
    uint64_t count = 0;
    if (::read(fd, &count, sizeof count) < 0) return 0;
    std::vector<bool> said;
    {
      std::lock_guard lock(self->mutex_);
      said.swap(self->said_);
    }
    for (const bool idled : said)
      for (wl_resource* resource : self->notifications_)
        idled ? ext_idle_notification_v1_send_idled(resource) : ext_idle_notification_v1_send_resumed(resource);
    return 0;
  }
  void say(bool idled) {
    {
      std::lock_guard lock(mutex_);
      said_.push_back(idled);
    }
    const uint64_t one = 1;
    ASSERT_EQ(::write(wake_, &one, sizeof one), ssize_t(sizeof one));
  }

  QByteArray runtimeBefore_;
  QTemporaryDir runtime_;
  wl_display* display_ = nullptr;
  QString name_;
  int wake_ = -1;
  wl_event_source* wakeSource_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<wl_resource*> notifications_;  // the compositor's thread only
  std::mutex mutex_;
  std::vector<bool> said_;
  std::vector<uint32_t> timeouts_;
};

// What the compositor said, read by the client: nothing until it idles, then the time since its
// last input (the notification's second, and the clock since), nothing again after input.
TEST(WaylandIdleTime, FollowsWhatTheCompositorSays) {
  FakeIdleCompositor compositor;
  core::ManualClock clock;
  WaylandIdleTime idle(compositor.name(), clock, clock);
  EXPECT_EQ(readOnce(idle), Answer(0ms));
  EXPECT_EQ(compositor.timeouts(), std::vector<uint32_t>{1000});
  compositor.idle();
  EXPECT_TRUE(eventually([&] { return readOnce(idle) == Answer(1000ms); }));
  clock.advance(5s);
  EXPECT_EQ(readOnce(idle), Answer(6000ms));
  compositor.resume();
  EXPECT_TRUE(eventually([&] { return readOnce(idle) == Answer(0ms); }));
  EXPECT_EQ(compositor.timeouts().size(), 1u) << "one notification for all reads";
}

TEST(WaylandIdleTime, GivesNothingWithoutTheProtocolOrACompositor) {
  core::ManualClock clock;
  {
    FakeIdleCompositor withoutNotifier(false);
    WaylandIdleTime idle(withoutNotifier.name(), clock, clock);
    EXPECT_EQ(readOnce(idle), Answer(std::optional<std::chrono::milliseconds>()));
  }
  for (const QString& name : {QString(), QStringLiteral("norv-no-such-compositor")}) {
    WaylandIdleTime idle(name, clock, clock);
    EXPECT_EQ(readOnce(idle), Answer(std::optional<std::chrono::milliseconds>()));
  }
}

// A socket where a compositor should be that never greets: it takes each connection and says
// nothing, or only garbage, until the client leaves. On a thread of its own, so a client that
// blocks on it cannot hold it up; it gives up on a client after kGiveUpAfter, and says so.
class UnansweringCompositor {
 public:
  static constexpr std::chrono::milliseconds kGiveUpAfter{15000};

  explicit UnansweringCompositor(QByteArray garbage) : garbage_(std::move(garbage)) {
    path_ = QString::fromStdString((test::makeTempDir("compositor") / "wayland-0").string());
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.toLocal8Bit().constData(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener_, 8), 0);
    thread_ = std::thread([this] { serve(); });
  }
  ~UnansweringCompositor() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  UnansweringCompositor(const UnansweringCompositor&) = delete;
  UnansweringCompositor& operator=(const UnansweringCompositor&) = delete;

  QString path() const { return path_; }
  // Clients that came, and that left on their own.
  int came() const { return came_; }
  int left() const { return left_; }
  bool gaveUp() const { return gaveUp_; }

 private:
  void serve() {
    std::vector<int> clients;
    auto lastNews = std::chrono::steady_clock::now();
    while (!stop_) {
      std::vector<pollfd> ready{{listener_, POLLIN, 0}};
      for (const int client : clients) ready.push_back({client, POLLIN, 0});
      if (::poll(ready.data(), ready.size(), 20) > 0) lastNews = std::chrono::steady_clock::now();
      if (ready[0].revents & POLLIN) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
          if (!garbage_.isEmpty()) (void)!::send(client, garbage_.constData(), size_t(garbage_.size()), MSG_NOSIGNAL);
          clients.push_back(client);
          ++came_;
        }
      }
      for (std::size_t i = 1; i < ready.size(); ++i) {
        char sink[4096];
        if (!(ready[i].revents & (POLLIN | POLLHUP)) || ::recv(ready[i].fd, sink, sizeof sink, MSG_DONTWAIT) > 0)
          continue;
        ::close(ready[i].fd);
        std::erase(clients, ready[i].fd);
        ++left_;
      }
      if (!clients.empty() && std::chrono::steady_clock::now() - lastNews > kGiveUpAfter) {
        gaveUp_ = true;
        for (const int client : std::exchange(clients, {})) ::close(client);
      }
    }
    for (const int client : clients) ::close(client);
  }

  QByteArray garbage_;
  QString path_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<int> came_{0};
  std::atomic<int> left_{0};
  std::atomic<bool> gaveUp_{false};
  std::thread thread_;
};

// A compositor that takes the connection and never greets (hung, or a stale WAYLAND_DISPLAY), or
// answers garbage: each read answers nothing once its deadline passed, without waiting on the
// socket, and the client leaves; a later read tries again and is bounded the same way.
TEST(WaylandIdleTime, ACompositorThatDoesNotGreetGivesNothingWithinTheDeadline) {
  // Whole messages as libwayland frames them (object, size and opcode, then the arguments).
  QByteArray strangers;  // events for an object the client never made, which it drops
  for (int i = 0; i < 400; ++i) strangers += QByteArray::fromHex("4d00000000000800");
  struct Case {
    const char* what;
    QByteArray garbage;
  };
  const Case cases[] = {
      {"silent", {}},
      {"events for objects it never made", strangers},
      {"a message that never ends", QByteArray::fromHex("020000000000ff00") + QByteArray(16, 'a')},
      {"an error naming no object", QByteArray::fromHex("0100000000001800ffffffff000000000400000061626300")},
      {"noise", QByteArray(3000, '\xff')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UnansweringCompositor compositor(c.garbage);
    core::ManualClock clock;
    WaylandIdleTime idle(compositor.path(), clock, clock);
    for (int read = 1; read <= 2; ++read) {
      SCOPED_TRACE(read);
      Answer answer;
      idle.read([&answer](std::optional<std::chrono::milliseconds> value) {
        EXPECT_FALSE(answer) << "answered twice";
        answer = value;
      });
      // The garbage is in and read (or the read already gave up on it) before the deadline passes.
      ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return answer || compositor.came() == read; }));
      QCoreApplication::processEvents();
      clock.advance(WaylandIdleTime::kAnswerWithin);
      ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return answer.has_value(); }));
      EXPECT_EQ(answer, Answer(std::optional<std::chrono::milliseconds>()));
      EXPECT_TRUE(eventually([&] { return compositor.left() == read; })) << "the client stayed";
    }
    EXPECT_FALSE(compositor.gaveUp()) << "the client waited on the socket";
  }
}

TEST(ChosenIdleTime, TakesTheFirstFormTheDesktopAnswersAndSaysWhichOnce) {
  struct Case {
    const char* desktop;
    bool mutter;
    std::optional<FakeIdleService::Answer> screenSaver;
    bool compositor;
    bool xServer;
    std::string chosen;
    std::uint64_t expectedMs;
  };
  const Case cases[] = {
      {"GNOME: Mutter, and a screen saver proxy without idle time", true, FakeIdleService::Answer::refusal, true, true,
       "Mutter's idle monitor", 1000},
      {"Plasma: the screen saver", false, FakeIdleService::Answer::uint32, false, true, "the session's screen saver",
       2000},
      {"Plasma on Wayland: a screen saver without idle time, the compositor", false, FakeIdleService::Answer::refusal,
       true, false, "the Wayland compositor's idle notifications", 0},
      {"another X11 desktop: only the X server", false, std::nullopt, false, true, "the X server's screen saver", 0},
      {"nothing that tells", false, FakeIdleService::Answer::refusal, false, false, "", 0},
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
    std::optional<FakeIdleCompositor> compositor;
    if (c.compositor) compositor.emplace();
    test::TestLog log;
    core::ManualClock clock;
    ChosenIdleTime idle(ChosenIdleTime::desktopForms(bus.connect(QStringLiteral("app-%1").arg(n++)),
                                                     compositor ? compositor->name() : QString(),
                                                     x ? x->display() : QString(), clock, clock),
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
  core::ManualClock clock;
  ChosenIdleTime idle(
      ChosenIdleTime::desktopForms(bus.connect(QStringLiteral("app")), QString(), QString(), clock, clock), log.sink());
  ASSERT_EQ(readOnce(idle), Answer(std::optional<std::chrono::milliseconds>()));
  FakeIdleService mutter(FakeIdleService::mutter());
  mutter.idleMs = 42;
  ASSERT_TRUE(mutter.serveOn(bus.connect(QStringLiteral("mutter"))));
  EXPECT_EQ(readOnce(idle), Answer(42ms));
  EXPECT_EQ(idle.chosen(), "Mutter's idle monitor");
}

}  // namespace
}  // namespace norv::linux
