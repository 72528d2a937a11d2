// The keyboard during a break, through the real break manager and window registry on the
// offscreen platform, with a fake keyboard hold: held for an overlay while the overlays show,
// asked again when refused, the activation and the desktop's keyboard taken back from any other
// window, and let go at the break's end, while the screen is locked and when the app quits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "breaks/BreakManager.h"
#include "core/time/ManualClock.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeExerciseChain.h"
#include "tests/support/FakeKeyboardGrab.h"
#include "tests/support/FakeUserNotifier.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"

namespace norv::breaks {
namespace {

using core::BreakMode;
using ports::SystemEvent;
using test::runTask;
using namespace std::chrono_literals;

class BreakKeyboardTest : public ::testing::Test {
 protected:
  void TearDown() override { windows.closeAll(); }

  void startBreak(BreakMode mode, std::int64_t duration = 60) {
    core::BreakSettings settings;
    settings.mode = mode;
    settings.breakDurationInSeconds = duration;
    runTask(manager.startBreak(settings));
    settle();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      settle();
    }
  }
  std::vector<std::uintptr_t> overlayIds() const {
    std::vector<std::uintptr_t> ids;
    for (auto* w : windows.windows())
      if (w->id() == shell::Windows::breakOverlay && w->isVisible()) ids.push_back(w->winId());
    return ids;
  }
  bool everAskedToGrab() const {
    return std::any_of(keyboard.calls.begin(), keyboard.calls.end(),
                       [](const std::string& call) { return call.starts_with("grab"); });
  }
  bool heldForAnOverlay() const {
    const auto ids = overlayIds();
    return keyboard.held() && std::find(ids.begin(), ids.end(), keyboard.heldFor) != ids.end();
  }
  bool focusOnAnOverlay() const {
    const QWindow* focus = QGuiApplication::focusWindow();
    const auto ids = overlayIds();
    return focus && std::find(ids.begin(), ids.end(), focus->winId()) != ids.end();
  }

  core::ManualClock clock;
  test::FakeCameraRig rig;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter crashes;
  shell::UserNotifications notifications{notifier, crashes};
  shell::WindowManager windows;
  ui::QtScreenGeometryProvider screens;
  ui::CountdownPanel pill{screens};
  test::FakeKeyboardGrab keyboard;
  BreakManager manager{BreakManager::Services{
      windows, pill, rig.client, rig.systemState, notifications, keyboard, clock, clock,
      []() -> std::unique_ptr<vision::IExerciseChain> { return std::make_unique<test::FakeExerciseChain>(); }}};
};

TEST_F(BreakKeyboardTest, AnOverlayBreakHoldsTheKeyboardUntilItsEndAndANormalBreakNever) {
  struct Case {
    BreakMode mode;
    bool held;
  };
  for (const Case c : {Case{BreakMode::eyeReliever, true}, Case{BreakMode::afk, true}, Case{BreakMode::exercise, true},
                       Case{BreakMode::normal, false}}) {
    SCOPED_TRACE(int(c.mode));
    keyboard.calls.clear();
    startBreak(c.mode, 30);
    ASSERT_TRUE(manager.isInBreak());
    EXPECT_EQ(heldForAnOverlay(), c.held);
    if (c.held) {
      EXPECT_TRUE(focusOnAnOverlay());
    }
    seconds(30);
    ASSERT_FALSE(manager.isInBreak());
    EXPECT_FALSE(keyboard.held()) << "let go at the break's end";
    if (!c.held) {
      EXPECT_FALSE(everAskedToGrab()) << "never held";
    }
  }
}

// The desktop hands the activation to a window opened during the break: the overlay takes it
// back at once and holds the keyboard again, also where the display server has no hold. After the
// break the window keeps it.
TEST_F(BreakKeyboardTest, TheActivationGoesBackToTheOverlaysUntilTheBreakEnds) {
  for (const bool holdAvailable : {true, false}) {
    SCOPED_TRACE(holdAvailable ? "with a hold" : "without one");
    keyboard.isAvailable = holdAvailable;
    keyboard.calls.clear();
    startBreak(BreakMode::eyeReliever);
    ASSERT_TRUE(focusOnAnOverlay());
    const std::size_t grabsBefore = keyboard.calls.size();

    auto editor = std::make_unique<QLineEdit>();
    bool editorWasActive = false;
    const auto watch = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [&](QWindow* focus) {
      editorWasActive = editorWasActive || (focus && focus == editor->windowHandle());
    });
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorWasActive && focusOnAnOverlay(); }, 5000))
        << "the activation was taken back";
    QObject::disconnect(watch);
    EXPECT_FALSE(editor->isActiveWindow());
    if (holdAvailable) {
      EXPECT_GT(keyboard.calls.size(), grabsBefore) << "held again";
      EXPECT_TRUE(heldForAnOverlay());
    } else {
      EXPECT_FALSE(everAskedToGrab());
    }

    seconds(60);
    ASSERT_FALSE(manager.isInBreak());
    editor->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get())) << "after the break the window keeps the activation";
    settle();
    EXPECT_TRUE(editor->isActiveWindow());
    EXPECT_FALSE(keyboard.held());
  }
}

// A compositor gives its keyboard to a window of its own while the activation seems to stay on
// the overlay (GNOME's, after its overview): the overlay asks for it back, until the break ends.
TEST_F(BreakKeyboardTest, TheKeyboardHandedAwayByTheDesktopIsAskedBackUntilTheBreakEnds) {
  startBreak(BreakMode::eyeReliever);
  ASSERT_TRUE(keyboard.handedAway);
  keyboard.calls.clear();
  keyboard.refusals = 1;  // the compositor has yet to give it back
  keyboard.handedAway();
  settle();
  EXPECT_EQ(keyboard.calls.size(), 1u);
  clock.advance(BreakKeyboard::kRetry);
  settle();
  EXPECT_TRUE(heldForAnOverlay()) << "asked again until held";

  seconds(60);
  ASSERT_FALSE(manager.isInBreak());
  keyboard.calls.clear();
  keyboard.handedAway();
  settle();
  EXPECT_TRUE(keyboard.calls.empty()) << "nothing after the break";
}

// Another client holds the keyboard when the break starts (a menu open in another app): the hold
// is asked again every retry interval, no sooner, until the server gives it.
TEST_F(BreakKeyboardTest, ARefusedHoldIsAskedAgainUntilGiven) {
  keyboard.refusals = 1000;
  startBreak(BreakMode::eyeReliever);
  EXPECT_FALSE(keyboard.held());
  const std::size_t asked = keyboard.calls.size();
  ASSERT_GE(asked, 1u);
  clock.advance(BreakKeyboard::kRetry - 1ms);
  settle();
  EXPECT_EQ(keyboard.calls.size(), asked) << "no sooner than the retry interval";
  clock.advance(1ms);
  settle();
  EXPECT_EQ(keyboard.calls.size(), asked + 1);
  EXPECT_FALSE(keyboard.held());
  keyboard.refusals = 0;
  clock.advance(BreakKeyboard::kRetry);
  settle();
  EXPECT_TRUE(heldForAnOverlay());
  const std::size_t calls = keyboard.calls.size();
  clock.advance(10 * BreakKeyboard::kRetry);
  settle();
  EXPECT_EQ(keyboard.calls.size(), calls) << "once held, nothing more is asked";
}

// A hold refused at the break's end is never asked again after it.
TEST_F(BreakKeyboardTest, NoHoldIsAskedAfterTheBreakEnds) {
  keyboard.refusals = 1000;
  startBreak(BreakMode::eyeReliever, 1);
  seconds(1);
  ASSERT_FALSE(manager.isInBreak());
  const std::size_t calls = keyboard.calls.size();
  clock.advance(10 * BreakKeyboard::kRetry);
  settle();
  EXPECT_EQ(keyboard.calls.size(), calls);
}

// The lock screen needs the keyboard for its password: the hold goes while locked and comes back
// with the overlays.
TEST_F(BreakKeyboardTest, ALockedScreenGetsTheKeyboardBackAndTheUnlockTakesItAgain) {
  startBreak(BreakMode::eyeReliever);
  ASSERT_TRUE(heldForAnOverlay());
  rig.events.send(SystemEvent::didLock);
  settle();
  EXPECT_FALSE(keyboard.held());
  clock.advance(10 * BreakKeyboard::kRetry);
  settle();
  EXPECT_FALSE(keyboard.held()) << "not asked while locked";
  rig.events.send(SystemEvent::didUnlock);
  settle();
  EXPECT_TRUE(heldForAnOverlay());
}

// Quitting during a break lets the keyboard go, and the overlays close with the app.
TEST_F(BreakKeyboardTest, QuittingDuringABreakLetsTheKeyboardGo) {
  startBreak(BreakMode::eyeReliever);
  ASSERT_TRUE(heldForAnOverlay());
  manager.appIsQuitting();
  EXPECT_FALSE(keyboard.held());
  windows.close(shell::Windows::breakOverlay);
  settle();
  EXPECT_TRUE(overlayIds().empty()) << "the quit's close passes";
  EXPECT_FALSE(keyboard.held()) << "closing the overlays takes nothing back";
}

// A menu of the app's own (the status menu where the tray is the X11 one) keeps the keyboard
// while it is open: the overlays do not take it from it.
TEST_F(BreakKeyboardTest, AnOpenMenuOfTheAppKeepsTheKeyboard) {
  startBreak(BreakMode::eyeReliever);
  QMenu menu;
  menu.addAction(QStringLiteral("Quit"));
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }, 5000));
  const std::size_t calls = keyboard.calls.size();
  // What the desktop's focus moving would start, and the retries while the menu stays open.
  emit qGuiApp->focusWindowChanged(nullptr);
  clock.advance(3 * BreakKeyboard::kRetry);
  settle();
  EXPECT_EQ(keyboard.calls.size(), calls);
  EXPECT_TRUE(menu.isVisible());
  // The menu's own grab ends as it closes: the overlays hold the keyboard again.
  menu.close();
  clock.advance(BreakKeyboard::kRetry);
  settle();
  EXPECT_GT(keyboard.calls.size(), calls);
  EXPECT_TRUE(heldForAnOverlay());
}

}  // namespace
}  // namespace norv::breaks
