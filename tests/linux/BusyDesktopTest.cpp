// What the user is busy with, each form against its real counterpart: fake desktop
// services on a private bus (Do Not Disturb), an X server of the test's own with the
// window manager's properties set by the test (a full-screen window), a fake /proc tree
// and a fake pactl (the camera and the microphone).

#include <gtest/gtest.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/time/ManualClock.h"
#include "linux/DBusDoNotDisturb.h"
#include "linux/LinuxCaptureInUse.h"
#include "linux/X11FullScreenFocus.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeDoNotDisturbServices.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"

namespace norv::linux {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
// No answer at all, or the answer (which may be "not known").
using Answer = std::optional<std::optional<bool>>;
// An empty optional<bool>, the answer "not known". Wrapped in an Answer it is still an answer,
// unlike an empty Answer, which means the callback never ran.
constexpr std::optional<bool> kUnknown;

template <class Port>
Answer readOnce(Port& port) {
  Answer answer;
  port.read([&answer](std::optional<bool> value) {
    EXPECT_FALSE(answer) << "answered twice";
    answer = value;
  });
  test::eventuallyProcessingEvents([&] { return answer.has_value(); });
  return answer;
}

// ---- Do Not Disturb

TEST(DBusDoNotDisturb, ReadsGnomesBannersAndPlasmasInhibitedEitherOnIsOn) {
  // Each row sets what the two fake services report, the answer expected, and the source the log
  // must name; a null logged means no "Do Not Disturb from" line at all.
  struct Case {
    const char* what;
    std::optional<QVariant> showBanners;
    bool wrappedTwice;
    std::optional<bool> inhibited;
    std::optional<bool> expected;
    const char* logged;
  };
  // Either service saying on makes the answer on: Plasma inhibited beside banners shown gives
  // true, named as the notification server. A setting of "yes" is not read as a switch, so the
  // notification server's false decides.
  const Case cases[] = {
      {"GNOME, banners hidden", QVariant(false), true, std::nullopt, true, "settings portal"},
      {"GNOME, banners shown", QVariant(true), true, std::nullopt, false, "settings portal"},
      {"a portal answering in one variant", QVariant(false), false, std::nullopt, true, "settings portal"},
      {"Plasma, inhibited", std::nullopt, true, true, true, "notification server"},
      {"Plasma, not inhibited", std::nullopt, true, false, false, "notification server"},
      {"Plasma inhibited beside a GTK portal's default banners", QVariant(true), true, true, true,
       "notification server"},
      {"a setting that is no switch", QVariant(QStringLiteral("yes")), true, false, false, "notification server"},
      {"neither", std::nullopt, true, std::nullopt, kUnknown, nullptr},
  };
  // n keeps the connection names of one case apart from those of the next.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrivateDBus bus;
    test::FakePortalSettings portal;
    portal.showBanners = c.showBanners;
    portal.wrappedTwice = c.wrappedTwice;
    test::FakeInhibitedNotifications notifications;
    notifications.inhibited = c.inhibited;
    // Both fakes are registered on the bus before DBusDoNotDisturb is built, so its first read can
    // reach them.
    ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal-%1").arg(n))));
    ASSERT_TRUE(notifications.serveOn(bus.connect(QStringLiteral("notifications-%1").arg(n))));
    test::TestLog log;
    DBusDoNotDisturb doNotDisturb(bus.connect(QStringLiteral("app-%1").arg(n++)), log.sink());
    EXPECT_EQ(readOnce(doNotDisturb), Answer(c.expected));
    // The log names a source only when some service gave the answer; in the "neither" row nothing
    // is logged.
    EXPECT_EQ(log.contains("Do Not Disturb from"), c.logged != nullptr);
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged));
    }
  }
}

TEST(DBusDoNotDisturb, FollowsTheSwitchAndTheOtherServiceWhenTheFirstGoes) {
  test::PrivateDBus bus;
  test::FakePortalSettings portal;
  portal.showBanners = QVariant(true);
  test::FakeInhibitedNotifications notifications;
  ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal"))));
  ASSERT_TRUE(notifications.serveOn(bus.connect(QStringLiteral("notifications"))));
  test::TestLog log;
  DBusDoNotDisturb doNotDisturb(bus.connect(QStringLiteral("app")), log.sink());
  // Banners shown and nothing inhibited read as off.
  EXPECT_EQ(readOnce(doNotDisturb), Answer(false));
  portal.showBanners = QVariant(false);
  // A changed value is seen on the next read, and the portal's count of two questions shows each
  // read asks again.
  EXPECT_EQ(readOnce(doNotDisturb), Answer(true));
  EXPECT_EQ(portal.questions, 2);
  // With the portal's value gone, the answer comes from the notification server, and answered()
  // reports that way.
  portal.showBanners.reset();
  notifications.inhibited = true;
  EXPECT_EQ(readOnce(doNotDisturb), Answer(true));
  EXPECT_TRUE(doNotDisturb.answered(DBusDoNotDisturb::Way::inhibitedNotifications));
  // Two lines, one per way: the portal's second answer did not log again.
  EXPECT_EQ(log.lines().size(), 2u) << "each way logged once";
}

// Debian 12's GNOME portal offers a fixed few namespaces, not the notifications' one: gsettings tells.
TEST(DBusDoNotDisturb, AsksGsettingsWhereThePortalLacksTheKey) {
  struct Case {
    const char* what;
    std::optional<QVariant> showBanners;
    // The script body, run after the wrapper has recorded its arguments; a null tool passes an
    // empty path.
    const char* tool;  // the fake gsettings' body; none: no tool
    std::optional<bool> inhibited;
    std::optional<bool> expected;
    const char* logged;
    bool toolRuns;
  };
  // These rows cover a portal without the key: gsettings' output decides. "echo false" means
  // banners hidden, so on. A failing gsettings falls back to the notification server. An output of
  // "maybe" gives not known and logs nothing. When the portal answers, the tool is never run.
  const Case cases[] = {
      {"GNOME, banners hidden", std::nullopt, "echo false", std::nullopt, true, "gsettings", true},
      {"GNOME, banners shown", std::nullopt, "echo true", std::nullopt, false, "gsettings", true},
      {"Plasma inhibited beside gsettings' default", std::nullopt, "echo true", true, true, "gsettings", true},
      {"no GNOME schemas", std::nullopt, "echo 'No such schema' >&2; exit 1", false, false, "notification server",
       true},
      {"an answer that is no switch", std::nullopt, "echo maybe", std::nullopt, kUnknown, nullptr, true},
      {"the portal answers", QVariant(false), "echo true", std::nullopt, true, "settings portal", false},
      {"no tool", std::nullopt, nullptr, std::nullopt, kUnknown, nullptr, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = test::makeTempDir("gsettings");
    QString tool;
    if (c.tool) {
      // The wrapper writes its arguments to args before the body runs, so the file's existence
      // shows the tool ran and its content shows the query.
      test::writeFile(folder / "gsettings",
                      "#!/bin/sh\necho \"$@\" > '" + (folder / "args").string() + "'\n" + c.tool + "\n");
      // Sets the permissions to read, write and run for the owner only, which makes the script
      // runnable.
      fs::permissions(folder / "gsettings", fs::perms::owner_all);
      tool = QString::fromStdString((folder / "gsettings").string());
    }
    test::PrivateDBus bus;
    test::FakePortalSettings portal;
    portal.showBanners = c.showBanners;
    test::FakeInhibitedNotifications notifications;
    notifications.inhibited = c.inhibited;
    ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal-%1").arg(n))));
    ASSERT_TRUE(notifications.serveOn(bus.connect(QStringLiteral("notifications-%1").arg(n))));
    test::TestLog log;
    DBusDoNotDisturb doNotDisturb(bus.connect(QStringLiteral("app-%1").arg(n++)), log.sink(), tool);
    EXPECT_EQ(readOnce(doNotDisturb), Answer(c.expected));
    EXPECT_EQ(log.contains("Do Not Disturb from"), c.logged != nullptr);
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged));
    }
    EXPECT_EQ(fs::exists(folder / "args"), c.toolRuns);
    if (c.toolRuns) {
      // The exact query: the show-banners key of GNOME's notifications schema.
      EXPECT_EQ(test::readFile(folder / "args"), "get org.gnome.desktop.notifications show-banners\n");
    }
  }
}

// A home shared with GNOME keeps GNOME's switch: on Plasma only Plasma's own is read.
TEST(DBusDoNotDisturb, GnomesSwitchIsReadOnGnomeOnly) {
  const fs::path folder = test::makeTempDir("gsettings");
  // Each run appends a line to "$0.runs", so that file exists after the loop only if some case ran
  // the tool.
  test::writeFile(folder / "gsettings", "#!/bin/sh\necho run >>\"$0.runs\"\necho false\n");
  fs::permissions(folder / "gsettings", fs::perms::owner_all);
  const QString tool = QString::fromStdString((folder / "gsettings").string());
  int n = 0;
  for (const bool gnome : {true, false}) {
    SCOPED_TRACE(gnome ? "GNOME" : "Plasma");
    test::PrivateDBus bus;
    test::FakePortalSettings portal;
    // Banners hidden at the portal, which on GNOME means on.
    portal.showBanners = QVariant(false);  // GNOME's Do Not Disturb, left on
    test::FakeInhibitedNotifications notifications;
    notifications.inhibited = false;
    ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal-%1").arg(n))));
    ASSERT_TRUE(notifications.serveOn(bus.connect(QStringLiteral("notifications-%1").arg(n))));
    // No log sink; the last argument says whether the desktop is GNOME.
    DBusDoNotDisturb doNotDisturb(bus.connect(QStringLiteral("app-%1").arg(n++)), {}, tool, gnome);
    // On GNOME the portal's hidden banners give true. On Plasma the portal is not asked (zero
    // questions), and the notification server's false gives false.
    EXPECT_EQ(readOnce(doNotDisturb), Answer(gnome));
    EXPECT_EQ(portal.questions, gnome ? 1 : 0);
  }
  EXPECT_FALSE(fs::exists(folder / "gsettings.runs")) << "the portal answered on GNOME; nothing asked elsewhere";
}

TEST(DBusDoNotDisturb, WithoutASessionBusGivesNothing) {
  // A connection looked up under a name never connected is not connected, so neither service can
  // be reached.
  DBusDoNotDisturb doNotDisturb(QDBusConnection(QStringLiteral("norv-test-no-bus")));
  // Even with no bus, the port answers not known rather than staying silent.
  EXPECT_EQ(readOnce(doNotDisturb), Answer(kUnknown));
}

// ---- the full-screen window

// What a window manager keeps on an X server: the active window on the root, each window's state.
class WindowManagerProperties {
 public:
  explicit WindowManagerProperties(const QString& display)
      : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {
    // The root window of the display's first screen; the properties a window manager keeps
    // globally are set on it.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~WindowManagerProperties() { xcb_disconnect(connection_); }
  WindowManagerProperties(const WindowManagerProperties&) = delete;
  WindowManagerProperties& operator=(const WindowManagerProperties&) = delete;

  xcb_window_t window() {
    const xcb_window_t id = xcb_generate_id(connection_);
    // The window is created but never mapped; the steps below only change properties on it.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, id, root_, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    return id;
  }
  void setActive(xcb_window_t window) {
    // Replaces the root's _NET_ACTIVE_WINDOW with one 32-bit window id; XCB_WINDOW_NONE stands for
    // no focus.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                        &window);
    sync();
  }
  // Replaces the window's _NET_WM_STATE with the given atoms; an empty list leaves a property of
  // length zero.
  void setState(xcb_window_t window, const std::vector<const char*>& states) {
    std::vector<xcb_atom_t> atoms;
    for (const char* state : states) atoms.push_back(atom(state));
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        std::uint32_t(atoms.size()), atoms.data());
    sync();
  }
  void destroy(xcb_window_t window) {
    xcb_destroy_window(connection_, window);
    sync();
  }

 private:
  // Interns the name, creating the atom if the server lacks it. No reply gives XCB_ATOM_NONE. The
  // reply is released with free, as xcb requires.
  xcb_atom_t atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
  }
  // A round trip: what was sent is done before this returns.
  void sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

TEST(X11FullScreenFocus, TellsWhetherTheActiveWindowFillsTheScreen) {
  test::XvfbDisplay x;
  ASSERT_TRUE(x.isRunning()) << x.error();
  WindowManagerProperties wm(x.display());
  X11FullScreenFocus focus(x.display());
  // Before any step the root has no _NET_ACTIVE_WINDOW property at all.
  EXPECT_EQ(readOnce(focus), Answer(kUnknown)) << "no window manager tells the active window";

  const xcb_window_t window = wm.window();
  struct Step {
    const char* what;
    std::function<void()> change;
    std::optional<bool> expected;
  };
  // The steps run in order on one window, each building on the server state the previous one left.
  // A maximised window is not full screen. FULLSCREEN counts even beside ABOVE. After destroy the
  // root still names the gone window, and the answer is false.
  const Step steps[] = {
      {"no window has the focus", [&] { wm.setActive(XCB_WINDOW_NONE); }, false},
      {"a window without a state", [&] { wm.setActive(window); }, false},
      {"a maximised window", [&] { wm.setState(window, {"_NET_WM_STATE_MAXIMIZED_VERT"}); }, false},
      {"a full-screen window",
       [&] {
         wm.setState(window, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"});
       },
       true},
      {"it leaves full screen", [&] { wm.setState(window, {}); }, false},
      {"the active window is gone", [&] { wm.destroy(window); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(readOnce(focus), Answer(step.expected));
  }
}

TEST(X11FullScreenFocus, WithoutAnXServerNothingIsKnown) {
  // Neither an empty display name nor a display number with no server behind it gives an answer
  // other than not known.
  for (const char* display : {"", ":9876"}) {
    SCOPED_TRACE(display);
    X11FullScreenFocus focus(QString::fromLatin1(display));
    EXPECT_EQ(readOnce(focus), Answer(kUnknown));
  }
}

// ---- the camera and the microphone

class CaptureTest : public ::testing::Test {
 protected:
  // A process of the fake /proc tree, owned by whoever runs the test, with descriptors pointing at `targets`.
  void process(pid_t pid, const std::vector<std::string>& targets) {
    // Makes proc/<pid>/fd/<n> links to the targets, numbered from zero. The targets need not
    // exist, and the files belong to whoever runs the test.
    const fs::path fd = proc / std::to_string(pid) / "fd";
    fs::create_directories(fd);
    int n = 0;
    for (const auto& target : targets) fs::create_symlink(target, fd / std::to_string(n++));
  }
  // A pactl of the test's: records its arguments, then runs `body`.
  QString pactl(const std::string& body) {
    const fs::path tool = folder / "pactl";
    // The wrapper records its arguments in pactl.args and then runs body; a later call replaces
    // both.
    test::writeFile(tool, "#!/bin/sh\necho \"$@\" > '" + (folder / "pactl.args").string() + "'\n" + body + "\n");
    fs::permissions(tool, fs::perms::owner_all);
    return QString::fromStdString(tool.string());
  }
  LinuxCaptureInUse::Paths paths(QString tool = {}, uid_t user = ::getuid()) const {
    // The user defaults to the running uid, which owns the fake processes.
    return {.procRoot = proc, .pactl = std::move(tool), .self = kSelf, .user = user};
  }

  // The pid treated as this process, whose own descriptors never count.
  static constexpr pid_t kSelf = 4000;
  const fs::path folder = test::makeTempDir("capture");
  const fs::path proc = folder / "proc";
  // The budgets count on this clock, so they only pass when the test advances it.
  core::ManualClock clock;
};

TEST_F(CaptureTest, ACameraOpenInAnotherProcessOfTheUserIsInUse) {
  struct Case {
    const char* what;
    std::vector<std::pair<pid_t, std::vector<std::string>>> processes;
    std::optional<uid_t> user;
    std::optional<bool> expected;
  };
  // /dev/video0 and /dev/video12 count as cameras. /dev/media0, a by-id link path and a sound
  // capture device do not. A user of uid+1 does not own the fake processes, and kSelf is excluded.
  const Case cases[] = {
      {"a call's camera", {{100, {"/dev/null", "socket:[1234]", "/dev/video0"}}}, {}, true},
      {"a second camera", {{100, {"/dev/video12"}}}, {}, true},
      {"only this process", {{kSelf, {"/dev/video0"}}}, {}, false},
      {"another user's process", {{100, {"/dev/video0"}}}, ::getuid() + 1, false},
      {"devices that are no camera",
       {{100, {"/dev/media0", "/dev/v4l/by-id/usb-cam", "/dev/snd/pcmC0D0c"}}},
       {},
       false},
      {"no process at all", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(proc);
    // Each case starts from a tree holding only a self entry and that case's processes.
    fs::create_directories(proc / "self");
    for (const auto& [pid, targets] : c.processes) process(pid, targets);
    const uid_t user = c.user.value_or(::getuid());
    // The static scan and the port's read must agree.
    EXPECT_EQ(LinuxCaptureInUse::cameraInUse(proc, kSelf, user), c.expected);
    LinuxCaptureInUse capture(paths({}, user), clock);
    EXPECT_EQ(readOnce(capture), Answer(c.expected));
  }
  // A missing proc root gives not known rather than false.
  EXPECT_EQ(LinuxCaptureInUse::cameraInUse(folder / "no-proc", kSelf, ::getuid()), kUnknown);
}

// Processes holding tens of thousands of descriptors (a busy desktop's browsers and editors),
// the camera's in the last: the look runs on a worker and its answer comes back queued; one that
// outlasts its budget answers nothing, whatever the worker finds later.
TEST_F(CaptureTest, ALookAtManyDescriptorsRunsOffTheCallersThreadWithinItsBudget) {
  constexpr int kProcesses = 8;
  // Eight processes of 5000 descriptors each, 40000 in all. The camera is in the last descriptor
  // of the last process, so the scan has to get through all of them.
  for (pid_t pid = 100; pid < 100 + kProcesses; ++pid) {
    std::vector<std::string> targets(5000, "/dev/null");
    if (pid == 100 + kProcesses - 1) targets.back() = "/dev/video0";
    process(pid, targets);
  }
  LinuxCaptureInUse capture(paths(), clock);
  // The clock has not moved, so the worker's answer arrives within the budget.
  EXPECT_EQ(readOnce(capture), Answer(true)) << "the worker's answer";

  Answer answer;
  capture.read([&answer](std::optional<bool> inUse) {
    EXPECT_FALSE(answer) << "answered twice";
    answer = inUse;
  });
  // The budget passes before the caller's thread hears anything of the worker.
  clock.advance(LinuxCaptureInUse::kCameraScanBudget);
  // The budget ran out before the queued answer was delivered, so the caller hears not known.
  EXPECT_EQ(answer, Answer(kUnknown));
  // The worker's late answer, if it comes, is dropped.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(answer, Answer(kUnknown));
}

TEST_F(CaptureTest, TheMicrophoneIsReadFromTheSoundServersRecordingStreams) {
  fs::create_directories(proc);
  struct Case {
    const char* what;
    std::string pactlBody;
    bool camera;
    std::optional<bool> expected;
  };
  const Case cases[] = {
      {"a recording stream", "printf '42\\t57\\t88\\tprotocol-native.c\\tfloat32le 1ch 48000Hz\\n'", false, true},
      {"none", "true", false, false},
      {"only blank lines", "printf '\\n\\n'", false, false},
      {"a sound server that is not running", "echo 'Connection failure' >&2; exit 1", false, false},
      {"a camera and no stream", "true", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(proc);
    fs::create_directories(proc);
    if (c.camera) process(100, {"/dev/video0"});
    LinuxCaptureInUse capture(paths(pactl(c.pactlBody)), clock);
    EXPECT_EQ(readOnce(capture), Answer(c.expected));
    if (!c.camera) {
      // The query: the short list of source outputs.
      EXPECT_EQ(test::readFile(folder / "pactl.args"), "list short source-outputs\n");
    }
  }
}

TEST_F(CaptureTest, APactlThatIsMissingOrHangsLeavesTheCamerasAnswer) {
  fs::create_directories(proc);
  LinuxCaptureInUse missing(paths(QString::fromStdString((folder / "no-pactl").string())), clock);
  // With no pactl, the camera's false stands.
  EXPECT_EQ(readOnce(missing), Answer(false));
  // exec replaces the shell with sleep, so the 100 ms timeout must end the wait, and the camera's
  // false stands.
  auto hanging = paths(pactl("exec sleep 600"));
  hanging.pactlTimeout = 100ms;
  LinuxCaptureInUse hung(hanging, clock);
  EXPECT_EQ(readOnce(hung), Answer(false));
  // With the proc root gone the camera cannot be read, and with pactl failing the answer is not
  // known.
  fs::remove_all(proc);
  LinuxCaptureInUse unreadable(paths(pactl("exit 1")), clock);
  EXPECT_EQ(readOnce(unreadable), Answer(kUnknown)) << "neither can tell";
}

}  // namespace
}  // namespace norv::linux
