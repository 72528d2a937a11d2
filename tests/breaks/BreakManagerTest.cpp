// The break manager with the real window registry, countdown panel and camera client
// (over a fake camera), a fake exercise chain, fake banners and the manual clock.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <thread>

#include "breaks/BreakManager.h"
#include "breaks/BreakOverlayViewModel.h"
#include "core/time/ManualClock.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeExerciseChain.h"
#include "tests/support/FakeKeyboardGrab.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/ui/Accessibility.h"
#include "tests/ui/KitTesting.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/CameraErrors.h"

namespace norv::breaks {
namespace {

using core::BreakMode;
using ports::SystemEvent;
using test::runTask;
using namespace std::chrono_literals;

// What the manager told its listeners, once per start and end.
struct Heard {
  std::vector<std::string> heard;
};

class BreakManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&manager, &IBreakManager::breakDidStart, &manager, [this] { listener.heard.push_back("start"); });
    QObject::connect(&manager, &IBreakManager::breakDidEnd, &manager, [this] { listener.heard.push_back("end"); });
  }
  void TearDown() override { windows.closeAll(); }

  static core::BreakSettings settings(BreakMode mode, std::int64_t duration) {
    core::BreakSettings s;
    s.mode = mode;
    s.breakDurationInSeconds = duration;
    return s;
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
  int overlayCount() const {
    int n = 0;
    for (auto* w : windows.windows()) n += w->id() == shell::Windows::breakOverlay && w->isVisible();
    return n;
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
  bool chainsAvailable = true;
  int chainsMade = 0;
  BreakManager manager{BreakManager::Services{windows, pill, rig.client, rig.systemState, notifications, keyboard,
                                              clock, clock, [this]() -> std::unique_ptr<vision::IExerciseChain> {
                                                if (!chainsAvailable) return nullptr;
                                                ++chainsMade;
                                                return std::make_unique<test::FakeExerciseChain>();
                                              }}};
  Heard listener;
};

TEST_F(BreakManagerTest, ANormalBreakCountsDownInThePanelWithABannerAndNoWindow) {
  runTask(manager.startBreak(settings(BreakMode::normal, 300)));
  EXPECT_TRUE(manager.isInBreak());
  ASSERT_NE(pill.panel(), nullptr) << "the countdown shows at once";
  EXPECT_EQ(test::widgetsOutsideKitFont(*pill.panel()), "");
  ASSERT_EQ(notifier.banners.size(), 1u);
  EXPECT_EQ(notifier.banners[0].title, "It's time to take a break");
  EXPECT_EQ(notifier.banners[0].body, "Take the opportunity to go for a walk or get a bit of fresh air");
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start"}));
  EXPECT_EQ(overlayCount(), 0);
  seconds(299);
  EXPECT_TRUE(manager.isInBreak());
  seconds(1);
  EXPECT_EQ(pill.panel(), nullptr);
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
  EXPECT_TRUE(rig.source.startedWith.empty()) << "no camera";
}

TEST_F(BreakManagerTest, AZeroLengthNormalBreakEndsAtOnce) {
  runTask(manager.startBreak(settings(BreakMode::normal, 0)));
  settle();
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_EQ(pill.panel(), nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
}

TEST_F(BreakManagerTest, AStartDuringABreakDoesNothing) {
  runTask(manager.startBreak(settings(BreakMode::eyeReliever, 60)));
  runTask(manager.startBreak(settings(BreakMode::normal, 60)));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(notifier.banners.empty());
}

TEST_F(BreakManagerTest, OverlayBreaksCoverEveryScreenAndAllCloseAtTheEnd) {
  struct Case {
    BreakMode mode;
    bool camera;
  };
  for (const Case c :
       {Case{BreakMode::eyeReliever, false}, Case{BreakMode::afk, true}, Case{BreakMode::exercise, true}}) {
    rig.source.startedWith.clear();
    listener.heard.clear();
    runTask(manager.startBreak(settings(c.mode, 5)));
    settle();
    EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size())) << int(c.mode);
    for (auto* w : windows.windows()) {
      EXPECT_EQ(w->geometry(), w->screen()->geometry());
      EXPECT_EQ(test::widgetsOutsideKitFont(*w), "");
      // One window a screen reader can name; the eye-relief break says which it is.
      EXPECT_EQ(test::accessibleRole(w), QAccessible::Window);
      EXPECT_EQ(test::accessibleName(w), c.mode == BreakMode::eyeReliever ? "Eye relief break" : "Break");
    }
    EXPECT_EQ(rig.source.startedWith.size(), c.camera ? 1u : 0u) << int(c.mode);
    EXPECT_TRUE(pill.panel() == nullptr);
    seconds(5);
    EXPECT_EQ(overlayCount(), 0) << int(c.mode);
    EXPECT_FALSE(manager.isInBreak());
    EXPECT_FALSE(rig.client.isRunning());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
  }
}

// The status menu reads how long the running break has left, whichever way it counts down.
TEST_F(BreakManagerTest, TheTimeLeftOfTheRunningBreak) {
  for (const BreakMode mode : {BreakMode::normal, BreakMode::eyeReliever}) {
    SCOPED_TRACE(int(mode));
    EXPECT_EQ(manager.secondsLeft(), std::nullopt);
    runTask(manager.startBreak(settings(mode, 60)));
    settle();
    EXPECT_EQ(manager.secondsLeft(), 60);
    seconds(20);
    EXPECT_EQ(manager.secondsLeft(), 40);
    seconds(40);
    EXPECT_FALSE(manager.isInBreak());
    EXPECT_EQ(manager.secondsLeft(), std::nullopt);
  }
}

// A screen reader names each eye-relief overlay for what it is, and says that it ends by itself.
TEST_F(BreakManagerTest, AnEyeReliefOverlayTellsAScreenReaderWhatItIs) {
  runTask(manager.startBreak(settings(BreakMode::eyeReliever, 60)));
  settle();
  ASSERT_GT(overlayCount(), 0);
  for (auto* w : windows.windows()) {
    EXPECT_EQ(w->accessibleName(), "Eye relief break");
    EXPECT_EQ(w->accessibleDescription(), "Look at something far away. This ends by itself.");
  }
}

TEST_F(BreakManagerTest, ScreensAddedOrRemovedDuringABreakAreFollowed) {
  runTask(manager.startBreak(settings(BreakMode::eyeReliever, 60)));
  settle();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(overlayCount(), 1);
  emit qGuiApp->screenRemoved(screen);
  settle();
  EXPECT_EQ(overlayCount(), 0);
  emit qGuiApp->screenAdded(screen);
  settle();
  EXPECT_EQ(overlayCount(), 1);
  seconds(60);
  EXPECT_EQ(overlayCount(), 0);
  emit qGuiApp->screenAdded(screen);  // after the break: nothing opens
  settle();
  EXPECT_EQ(overlayCount(), 0);
}

// The break the user was promised still happens: timed, the overlay saying that no camera is available.
TEST_F(BreakManagerTest, ACameraBreakWithoutACameraRunsByTimeAlone) {
  rig.source.failNextStart = [] { throw vision::CameraError(vision::CameraError::Code::deviceNotAvailable); };
  EXPECT_NO_THROW(runTask(manager.startBreak(settings(BreakMode::afk, 60))));
  EXPECT_TRUE(manager.isInBreak());
  EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size()));
  ASSERT_NE(manager.overlayModel(), nullptr);
  EXPECT_FALSE(manager.overlayModel()->usesCamera());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start"}));
  seconds(60);
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
}

// The window manager's close (Alt+F4) is not the break's end: the overlay stays; the break's own end closes it.
TEST_F(BreakManagerTest, AnOverlayClosedByTheWindowManagerStaysUntilTheBreaksEnd) {
  runTask(manager.startBreak(settings(BreakMode::eyeReliever, 60)));
  const int screenCount = int(QGuiApplication::screens().size());
  ASSERT_EQ(overlayCount(), screenCount);
  for (auto* window : windows.windows()) {
    if (window->id() == shell::Windows::breakOverlay) {
      EXPECT_FALSE(window->close());
    }
  }
  settle();
  EXPECT_TRUE(manager.isInBreak());
  EXPECT_EQ(overlayCount(), screenCount);
  seconds(60);
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_EQ(overlayCount(), 0);
}

// Once the start threw after the countdown began: the coordinator never heard of
// the start and ran its timer again while the break counted down.
TEST_F(BreakManagerTest, ABannerThatCannotBeShownIsLoggedAndTheBreakGoesOnAsStarted) {
  notifier.status = ports::NotificationAuthorizationStatus::denied;
  EXPECT_NO_THROW(runTask(manager.startBreak(settings(BreakMode::normal, 10))));
  EXPECT_TRUE(manager.isInBreak());
  EXPECT_NE(pill.panel(), nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start"}));
  seconds(10);
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
}

TEST_F(BreakManagerTest, WithoutTheExerciseModelAnExerciseBreakIsANormalOne) {
  chainsAvailable = false;
  runTask(manager.startBreak(settings(BreakMode::exercise, 30)));
  EXPECT_NE(pill.panel(), nullptr);
  EXPECT_EQ(notifier.banners.size(), 1u);
  EXPECT_EQ(overlayCount(), 0);
  EXPECT_TRUE(rig.source.startedWith.empty());
}

// Nobody at the screen: the break counts down all the same, without the camera, and
// ends on time; the camera starts only once the user is back.
TEST_F(BreakManagerTest, ABreakDueWhileLockedCountsDownAndEndsWhileLocked) {
  for (const BreakMode mode : {BreakMode::afk, BreakMode::exercise, BreakMode::eyeReliever, BreakMode::normal}) {
    SCOPED_TRACE(int(mode));
    listener.heard.clear();
    rig.events.send(SystemEvent::didLock);
    runTask(manager.startBreak(settings(mode, 30)));
    settle();
    EXPECT_TRUE(manager.isInBreak());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start"}));
    EXPECT_EQ(overlayCount(), 0) << "nothing shows on a locked screen";
    EXPECT_TRUE(rig.source.startedWith.empty()) << "no camera while locked";
    seconds(29);
    EXPECT_TRUE(manager.isInBreak());
    seconds(1);
    EXPECT_FALSE(manager.isInBreak());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
    rig.events.send(SystemEvent::didUnlock);
    settle();
    EXPECT_EQ(overlayCount(), 0) << "the break is over: nothing comes back";
    EXPECT_TRUE(rig.source.startedWith.empty());
  }
}

TEST_F(BreakManagerTest, AnAwayBreakBegunWhileLockedTakesTheCameraAfterTheUnlock) {
  rig.events.send(SystemEvent::didLock);
  runTask(manager.startBreak(settings(BreakMode::afk, 60)));
  rig.events.send(SystemEvent::willSleep);
  rig.events.send(SystemEvent::didWake);  // awake, still locked
  settle();
  EXPECT_TRUE(rig.source.startedWith.empty());
  EXPECT_EQ(overlayCount(), 0);
  seconds(20);
  rig.events.send(SystemEvent::didUnlock);
  settle();
  EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size()));
  EXPECT_EQ(rig.source.startedWith.size(), 1u);
  ASSERT_NE(manager.overlayModel(), nullptr);
  EXPECT_EQ(manager.overlayModel()->breakTimeLeftInSeconds(), 40) << "the locked time counted";
}

// No model to read the frames: the camera stays off and the break runs by time.
TEST_F(BreakManagerTest, WithoutModelsAnAwayBreakNeverOpensTheCamera) {
  chainsAvailable = false;
  runTask(manager.startBreak(settings(BreakMode::afk, 30)));
  settle();
  EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size()));
  EXPECT_TRUE(rig.source.startedWith.empty());
  rig.events.send(SystemEvent::didLock);
  rig.events.send(SystemEvent::didUnlock);
  settle();
  EXPECT_TRUE(rig.source.startedWith.empty()) << "nor after an unlock";
  seconds(30);
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_TRUE(rig.source.startedWith.empty());
}

// The exercise chain (its models) is built on a worker: the interface goes on meanwhile.
TEST_F(BreakManagerTest, ASlowChainDoesNotHoldTheInterface) {
  std::atomic<bool> built{false};
  BreakManager slow{BreakManager::Services{windows, pill, rig.client, rig.systemState, notifications, keyboard, clock,
                                           clock, [&built]() -> std::unique_ptr<vision::IExerciseChain> {
                                             std::this_thread::sleep_for(1s);  // models as slow as large ones
                                             built = true;
                                             return std::make_unique<test::FakeExerciseChain>();
                                           }}};
  bool started = false;
  // The coroutine takes what it uses as arguments: a capturing lambda is gone once the call
  // returns, and its captures with it.
  auto starting = [](BreakManager& breaks, core::BreakSettings s, bool& done) -> QCoro::Task<> {
    co_await breaks.startBreak(std::move(s));
    done = true;
  }(slow, settings(BreakMode::afk, 30), started);
  EXPECT_FALSE(built) << "the start did not wait for the models";
  int turns = 0;
  QTimer turning;
  QObject::connect(&turning, &QTimer::timeout, &turning, [&] { ++turns; });
  turning.start(0);
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return started; }));
  EXPECT_GT(turns, 1) << "the event loop turned while the models loaded";
  EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size()));
  EXPECT_EQ(rig.source.startedWith.size(), 1u);
}

TEST_F(BreakManagerTest, OverlaysHideWhileLockedAndComeBackAfter) {
  runTask(manager.startBreak(settings(BreakMode::eyeReliever, 60)));
  settle();
  rig.events.send(SystemEvent::didLock);
  EXPECT_EQ(overlayCount(), 0);
  EXPECT_TRUE(manager.isInBreak());
  rig.events.send(SystemEvent::didUnlock);
  EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size()));
}

TEST_F(BreakManagerTest, TheReminderCardAndTheOverlaysNeverShareAnId) {
  runTask(manager.startBreak(settings(BreakMode::eyeReliever, 60)));
  settle();
  windows.close(shell::Windows::breakReminder);
  EXPECT_EQ(overlayCount(), int(QGuiApplication::screens().size()));
}

// The machine sleeps during a break (logind's PrepareForSleep, or only the wall clock moved on): the
// time asleep counts, so a break whose end passed meanwhile ends at the wake and one with time left
// goes on for what is left.
TEST_F(BreakManagerTest, TheTimeAsleepCountsAndABreakWhoseEndPassedEndsAtTheWake) {
  const struct {
    const char* what;
    BreakMode mode;
    bool logind;
    std::chrono::seconds asleep;
    bool endsAtWake;
  } cases[] = {
      {"normal, slept past its end", BreakMode::normal, true, 2h, true},
      {"eye relief, slept past its end", BreakMode::eyeReliever, true, 2h, true},
      {"eye relief, slept past its end, no logind", BreakMode::eyeReliever, false, 2h, true},
      {"normal, slept a minute of five", BreakMode::normal, true, 1min, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    listener.heard.clear();
    runTask(manager.startBreak(settings(c.mode, 300)));
    ASSERT_TRUE(manager.isInBreak());
    seconds(10);
    if (c.logind) rig.events.send(SystemEvent::willSleep);
    clock.setWallTime(clock.wallNow() + c.asleep);
    if (c.logind) rig.events.send(SystemEvent::didWake);
    // Without logind the wall clock is read again within a check's time.
    if (!c.logind) seconds(int(shell::SleepWatch::kCheckEvery.count()));
    settle();
    EXPECT_EQ(!manager.isInBreak(), c.endsAtWake);
    if (c.endsAtWake) {
      EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
      EXPECT_EQ(overlayCount(), 0);
      continue;
    }
    EXPECT_EQ(manager.secondsLeft(), 300 - 10 - 60);
    seconds(230);
    EXPECT_FALSE(manager.isInBreak()) << "the rest of the break, then its end";
  }
}

}  // namespace
}  // namespace norv::breaks
