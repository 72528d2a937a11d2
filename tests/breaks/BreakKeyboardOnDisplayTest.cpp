// The keyboard during a break on an X server of the test's own: a break runs in a program of its
// own (break_keyboard_probe) while the test, another X client, opens a window and gives it the
// focus, then types through XTEST as a keyboard would. Every key reaches the break's overlay and
// none that window; the focus goes back to the overlay; another client cannot take the keyboard.
// After the break's end, or the app's quit during it, the keyboard is free and the window is typed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/Eventually.h"
#include "tests/support/XTestKeyboard.h"
#include "tests/support/XvfbDisplay.h"

namespace {

using norv::test::eventually;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Another program on the display: one window, the keys it was given, and a keyboard it may grab.
class OtherClient {
 public:
  explicit OtherClient(const QString& display) {
    int screenNumber = 0;
    c_ = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    keyboard_.emplace(c_);
  }
  ~OtherClient() {
    keyboard_.reset();
    xcb_disconnect(c_);
  }
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  bool connected() const { return xcb_connection_has_error(c_) == 0; }
  bool hasXTest() const { return keyboard_->hasXTest(); }

  // A window mapped over the screen's corner that asks for the focus, as one opened during a break.
  void openWindowAndTakeFocus() {
    if (window_ == 0) {
      window_ = xcb_generate_id(c_);
      const uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE;
      xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
      xcb_map_window(c_, window_);
    }
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
    sync();
  }
  xcb_window_t window() const { return window_; }

  xcb_window_t focus() {
    Reply<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr),
                                             &std::free);
    return reply ? reply->focus : XCB_NONE;
  }

  // Presses and lets go of the key of each lowercase letter, through the server's input path.
  void type(const std::string& letters) {
    ASSERT_TRUE(keyboard_->type(letters)) << "no key for a letter of " << letters;
  }

  // The letters this client's window was given so far.
  std::string typedHere() {
    sync();
    while (auto* event = xcb_poll_for_event(c_)) {
      if ((event->response_type & ~0x80) == XCB_KEY_PRESS) {
        const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        for (int letter = 'a'; letter <= 'z'; ++letter)
          if (keyboard_->keycode(xcb_keysym_t(letter)) == press->detail) typed_ += char(letter);
      }
      std::free(event);
    }
    return typed_;
  }

  // Whether this client could take the keyboard now (and gives it back at once); the server's
  // answer in lastGrabStatus.
  bool canGrabKeyboard() {
    Reply<xcb_grab_keyboard_reply_t> reply(
        xcb_grab_keyboard_reply(
            c_, xcb_grab_keyboard(c_, 0, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr),
        &std::free);
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    lastGrabStatus = reply ? reply->status : -1;
    if (grabbed) xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    sync();
    return grabbed;
  }

  int lastGrabStatus = 0;

 private:
  // A round trip: everything sent was handled and every event it caused was read.
  void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_window_t window_ = 0;
  std::optional<norv::test::XTestKeyboard> keyboard_;
  std::string typed_;
};

// A desktop as GNOME's compositor is for Xwayland's windows: it names the window a client gives the
// X focus in the root's _NET_ACTIVE_WINDOW, and hands its keyboard to a window of its own, where no
// X grab reaches (the root then names none). Like it, it takes a focus change reported before its
// next request as its own doing, and reads a window's title when it changes.
class FakeCompositor {
 public:
  FakeCompositor(const QString& display, xcb_window_t overlay) : overlay_(overlay) {
    c_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    active_ = atom("_NET_ACTIVE_WINDOW");
    title_ = atom("_NET_WM_NAME");
    const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, overlay_, XCB_CW_EVENT_MASK, &mask);
    name(overlay_);
  }
  ~FakeCompositor() { xcb_disconnect(c_); }
  FakeCompositor(const FakeCompositor&) = delete;
  FakeCompositor& operator=(const FakeCompositor&) = delete;

  // The keyboard to a window of the compositor's own (its overview closing, say), the X focus
  // moved to none or left where it was.
  void handAway(bool moveFocus) {
    if (moveFocus) xcb_set_input_focus(c_, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
    ownFocus_ = name(XCB_NONE);
  }

  // Whom the compositor gives its keyboard, after what it was told since.
  xcb_window_t keyboardFor() {
    while (auto* event = xcb_poll_for_event(c_)) {
      handle(event);
      std::free(event);
    }
    return named_;
  }

 private:
  xcb_atom_t atom(const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : XCB_NONE;
  }
  // Names `window` active; the sequence number of the last request that took.
  uint16_t name(xcb_window_t window) {
    named_ = window;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, active_, XCB_ATOM_WINDOW, 32, 1, &window);
    const auto cookie = xcb_get_input_focus(c_);
    std::free(xcb_get_input_focus_reply(c_, cookie, nullptr));
    return uint16_t(cookie.sequence);
  }
  void handle(const xcb_generic_event_t* event) {
    switch (event->response_type & ~0x80) {
      case XCB_FOCUS_IN: {
        const auto* in = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // Reported before a request of its own since its last focus change: taken as its own.
        if (in->event == overlay_ && in->detail <= XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL &&
            int16_t(in->sequence - ownFocus_) > 0)
          ownFocus_ = name(overlay_);
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window != overlay_ || property->atom != title_) break;
        std::free(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, overlay_, title_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
        break;
      }
      default:
        break;
    }
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_window_t overlay_ = 0;
  xcb_atom_t active_ = XCB_NONE;
  xcb_atom_t title_ = XCB_NONE;
  xcb_window_t named_ = XCB_NONE;
  uint16_t ownFocus_ = 0;
};

// A window manager as GNOME's Mutter is for Xwayland's windows while a native Wayland window has
// its keyboard: it manages the windows mapped (maps them, places them as asked), gives its keyboard
// and the X focus to a window it activates and names it in the root's _NET_ACTIVE_WINDOW, and
// activates a window on a pager's request (source 2) only: an application's own request it refuses,
// as the user last touched another window. Until then its keyboard is with a window of its own.
class FakeWindowManager {
 public:
  explicit FakeWindowManager(const QString& display) {
    c_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    active_ = atom("_NET_ACTIVE_WINDOW");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto cookie = xcb_change_window_attributes_checked(c_, root_, XCB_CW_EVENT_MASK, &mask);
    error_ = xcb_request_check(c_, cookie);
    // What it supports, as a window manager says on the root.
    const xcb_atom_t supported[] = {active_, atom("_NET_WM_STATE"), atom("_NET_WM_STATE_FULLSCREEN"),
                                    atom("_NET_WM_STATE_ABOVE")};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        uint32_t(std::size(supported)), supported);
    name(XCB_NONE);
  }
  ~FakeWindowManager() {
    std::free(error_);
    xcb_disconnect(c_);
  }
  FakeWindowManager(const FakeWindowManager&) = delete;
  FakeWindowManager& operator=(const FakeWindowManager&) = delete;

  bool managing() const { return error_ == nullptr && xcb_connection_has_error(c_) == 0; }
  // Activates `window` as a click on it (in the overview, say) does.
  void activate(xcb_window_t window) {
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    name(window);
  }
  // Whom it gives its keyboard, after what it was asked since.
  xcb_window_t keyboardFor() {
    while (auto* event = xcb_poll_for_event(c_)) {
      handle(event);
      std::free(event);
    }
    return named_;
  }
  int refused = 0;
  int pagerRequests = 0;

 private:
  xcb_atom_t atom(const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : XCB_NONE;
  }
  void name(xcb_window_t window) {
    named_ = window;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, active_, XCB_ATOM_WINDOW, 32, 1, &window);
    xcb_flush(c_);
  }
  void handle(const xcb_generic_event_t* event) {
    switch (event->response_type & ~0x80) {
      case XCB_MAP_REQUEST:
        xcb_map_window(c_, reinterpret_cast<const xcb_map_request_event_t*>(event)->window);
        xcb_flush(c_);
        break;
      case XCB_CONFIGURE_REQUEST: {
        const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
        const uint32_t values[] = {uint32_t(request->x), uint32_t(request->y), request->width, request->height};
        xcb_configure_window(
            c_, request->window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(c_);
        break;
      }
      case XCB_CLIENT_MESSAGE: {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type != active_) break;
        if (message->data.data32[0] != 2) {
          ++refused;
          break;
        }
        ++pagerRequests;
        activate(message->window);
        break;
      }
      default:
        break;
    }
  }

  xcb_connection_t* c_ = nullptr;
  xcb_generic_error_t* error_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t active_ = XCB_NONE;
  xcb_window_t named_ = XCB_NONE;
};

// The break's program and what it said so far.
class Probe {
 public:
  explicit Probe(const norv::test::XvfbDisplay& x, QStringList arguments = {}) {
    process_.setProcessEnvironment(x.environment());
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/break_keyboard_probe"), arguments);
  }
  ~Probe() {
    if (process_.state() == QProcess::NotRunning) return;
    send("exit");
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  void send(const char* command) {
    process_.write(QByteArray(command) + '\n');
    process_.waitForBytesWritten(10000);
  }
  // Waits for a line starting with `prefix`; returns its rest, or nothing when none came.
  std::optional<QString> waitFor(const QString& prefix) {
    const bool seen = eventually([&] { return poll(prefix).has_value() || process_.state() == QProcess::NotRunning; });
    return seen ? lineWith(prefix) : std::nullopt;
  }
  // What was said since, read for a moment; the last line starting with `prefix`.
  std::optional<QString> poll(const QString& prefix) {
    process_.waitForReadyRead(20);
    out_ += QString::fromUtf8(process_.readAllStandardOutput());
    return lineWith(prefix);
  }
  // The last whole line starting with `prefix`.
  std::optional<QString> lineWith(const QString& prefix) const {
    QStringList lines = out_.split('\n');
    lines.removeLast();  // not ended yet
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->startsWith(prefix)) return it->mid(prefix.size());
    return std::nullopt;
  }
  std::string said() { return (out_ + QString::fromUtf8(process_.readAllStandardError())).toStdString(); }

 private:
  QProcess process_;
  QString out_;
};

// How the break lets the keyboard go.
struct WayOut {
  const char* name;
  const char* command;
  const char* answer;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class BreakKeyboardOnDisplay : public ::testing::TestWithParam<WayOut> {};

TEST_P(BreakKeyboardOnDisplay, KeysTypedDuringABreakReachOnlyItsOverlay) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  norv::test::XvfbDisplay x("1024x768x24");
  ASSERT_TRUE(x.isRunning()) << x.error();
  Probe probe(x);
  const std::optional<QString> held = probe.waitFor(QStringLiteral("held "));
  ASSERT_TRUE(held) << probe.said();
  const xcb_window_t overlay = held->toUInt();

  OtherClient other(x.display());
  ASSERT_TRUE(other.connected());
  ASSERT_TRUE(other.hasXTest());
  EXPECT_FALSE(other.canGrabKeyboard()) << "the break holds the keyboard";

  // A window opened during the break takes the focus; the break takes it back.
  other.openWindowAndTakeFocus();
  EXPECT_TRUE(eventually([&] { return other.focus() == overlay; })) << "focus " << other.focus();
  // Even while that window has the focus, typed keys go to the overlay.
  other.openWindowAndTakeFocus();
  other.type("break");
  EXPECT_TRUE(eventually([&] { return probe.waitFor(QStringLiteral("keys ")) == QStringLiteral("break"); }))
      << probe.said();
  EXPECT_EQ(other.typedHere(), "");

  probe.send(GetParam().command);
  ASSERT_TRUE(probe.waitFor(QString::fromLatin1(GetParam().answer))) << probe.said();
  // The server reads the break's requests and this client's in no set order between them.
  EXPECT_TRUE(eventually([&] { return other.canGrabKeyboard(); }))
      << "the keyboard was let go (" << other.lastGrabStatus << ") " << probe.said();
  other.openWindowAndTakeFocus();
  other.type("after");
  EXPECT_TRUE(eventually([&] { return other.typedHere() == "after"; })) << other.typedHere();
  EXPECT_EQ(other.focus(), other.window()) << "the focus stays where the desktop put it";
  EXPECT_EQ(probe.lineWith(QStringLiteral("keys ")), QStringLiteral("break")) << probe.said();
}

INSTANTIATE_TEST_SUITE_P(WaysOut, BreakKeyboardOnDisplay,
                         ::testing::Values(WayOut{"TheBreaksEnd", "end", "ended"},
                                           WayOut{"QuittingDuringTheBreak", "quit", "quit"}),
                         [](const auto& way) { return std::string(way.param.name); });

// Where the compositor hands its keyboard to a window of its own during a break, the break takes it
// back; the X focus then goes and comes back, as setting it where it already is tells the
// compositor nothing.
struct HandOver {
  const char* name;
  bool focusMoved;
};

void PrintTo(const HandOver& way, std::ostream* out) { *out << way.name; }

class BreakKeyboardUnderACompositor : public ::testing::TestWithParam<HandOver> {};

TEST_P(BreakKeyboardUnderACompositor, TheBreakTakesTheCompositorsKeyboardBack) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  norv::test::XvfbDisplay x("1024x768x24");
  ASSERT_TRUE(x.isRunning()) << x.error();
  Probe probe(x);
  const std::optional<QString> held = probe.waitFor(QStringLiteral("held "));
  ASSERT_TRUE(held) << probe.said();
  const xcb_window_t overlay = held->toUInt();

  FakeCompositor compositor(x.display(), overlay);
  // The break sees the compositor follow its focus: another window takes the focus, the break
  // takes it back, and the compositor names the overlay.
  OtherClient other(x.display());
  ASSERT_TRUE(other.connected());
  other.openWindowAndTakeFocus();
  ASSERT_TRUE(eventually([&] { return other.focus() == overlay; })) << probe.said();
  ASSERT_EQ(compositor.keyboardFor(), overlay);

  compositor.handAway(GetParam().focusMoved);
  EXPECT_TRUE(eventually([&] { return compositor.keyboardFor() == overlay; }))
      << "the compositor's keyboard stays with " << compositor.keyboardFor() << "; " << probe.said();
  EXPECT_TRUE(eventually([&] { return other.focus() == overlay; })) << other.focus();
  // And the keyboard is held again: another client cannot take it.
  EXPECT_TRUE(eventually([&] { return !other.canGrabKeyboard(); }));
  probe.send("end");
  EXPECT_TRUE(probe.waitFor(QStringLiteral("ended"))) << probe.said();
}

INSTANTIATE_TEST_SUITE_P(HandOvers, BreakKeyboardUnderACompositor,
                         ::testing::Values(HandOver{"FocusMovedToNone", true},
                                           HandOver{"FocusLeftOnTheOverlay", false}),
                         [](const auto& way) { return std::string(way.param.name); });

// Under a window manager that gives its keyboard only to a window it activates (GNOME's Mutter, a
// native Wayland window having it): the overlay is a window it manages, activated at the break's
// start as a pager asks, and again whenever another window is activated during the break.
TEST(BreakKeyboardUnderAWindowManager, TheOverlayIsActivatedAtTheStartAndAgainAfterAnotherWindow) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  norv::test::XvfbDisplay x("1024x768x24");
  ASSERT_TRUE(x.isRunning()) << x.error();
  FakeWindowManager manager(x.display());
  ASSERT_TRUE(manager.managing());
  Probe probe(x, {QStringLiteral("--managed")});
  // The window manager maps the overlay when it hears of it: heard while waiting.
  std::optional<QString> held;
  ASSERT_TRUE(eventually([&] {
    manager.keyboardFor();
    return (held = probe.poll(QStringLiteral("held "))).has_value();
  })) << probe.said();
  const xcb_window_t overlay = held->toUInt();
  EXPECT_TRUE(eventually([&] { return manager.keyboardFor() == overlay; }))
      << "the window manager's keyboard is with " << manager.keyboardFor() << "; " << probe.said();
  EXPECT_GE(manager.pagerRequests, 1);

  // Another window chosen during the break (in the overview, by Alt+Tab): the overlay is activated again.
  OtherClient other(x.display());
  ASSERT_TRUE(other.connected());
  other.openWindowAndTakeFocus();
  manager.activate(other.window());
  EXPECT_TRUE(eventually([&] { return manager.keyboardFor() == overlay; }))
      << "the window manager's keyboard stays with " << manager.keyboardFor() << "; " << probe.said();
  probe.send("end");
  EXPECT_TRUE(probe.waitFor(QStringLiteral("ended"))) << probe.said();
}

}  // namespace
