// A session's closing break with the real break manager, its overlay model and the
// camera client over a fake camera: the session ends on time also while nobody is
// at the screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "breaks/BreakManager.h"
#include "core/time/ManualClock.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "shell/WindowManager.h"
#include "tests/sessions/support/SessionFakes.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeExerciseChain.h"
#include "tests/support/FakeKeyboardGrab.h"
#include "tests/support/FakeUserNotifier.h"

namespace {

using namespace std::chrono_literals;
using norv::core::BreakMode;
using norv::ports::SystemEvent;

// The real break manager, its windows and the camera client of the fake camera rig are wired into
// the sessions manager, so the break runs its own code. Members are declared before anything that
// takes a reference to them.
class SessionClosingBreakTest : public ::testing::Test {
 protected:
  // A 600 s session with website blocking and a 120 s closing break in the given mode, shutting
  // down when finished; posture, app blocking and schedule are off, so only the break and blocking
  // act.
  static norv::core::DeepWorkSession session(BreakMode breakMode) {
    auto s = norv::core::DeepWorkSession::makeDefault();
    s.durationInSeconds = 600;
    s.websiteBlockerSettings.isEnabled = true;
    s.postureMonitoringSettings.isEnabled = false;
    s.blockedApplicationsSettings.isEnabled = false;
    s.scheduleSettings.isEnabled = false;
    s.breakSettings.isEnabled = true;
    s.breakSettings.mode = breakMode;
    s.breakSettings.breakDurationInSeconds = 120;
    s.shutdownComputerWhenFinished = true;
    return s;
  }
  // One second per step, with three event passes each, so work posted by a timer and work that
  // posts further work both run before the next second.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      for (int j = 0; j < 3; ++j) QCoreApplication::processEvents();
    }
  }
  bool contains(const std::string& line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }

  norv::test::Journal journal;
  norv::core::ManualClock clock;
  norv::test::FakeCameraRig rig;
  norv::test::FakeUserNotifier notifier;
  norv::test::RecordingCrashReporter crashes;
  norv::shell::UserNotifications banners{notifier, crashes};
  norv::shell::WindowManager windows;
  norv::test::OneScreen screens;
  norv::ui::CountdownPanel pill{screens, {}, {}, norv::test::hiddenPanels(journal)};
  norv::test::FakeKeyboardGrab keyboard;
  norv::breaks::BreakManager breaks{
      norv::breaks::BreakManager::Services{windows, pill, rig.client, rig.systemState, banners, keyboard, clock, clock,
                                           [] { return std::make_unique<norv::test::FakeExerciseChain>(); }}};
  norv::test::FakePostureManager posture{journal};
  norv::test::FakeWebsiteBlocker websites{journal};
  norv::test::FakeApplicationBlocker apps{journal};
  norv::test::FakeDaemonMessenger daemon{journal};
  norv::test::FakeBreakScheduler breakSchedule{journal};
  norv::test::JournalDefaults defaults{journal};
  norv::test::FakeAlertManager alerts;
  norv::test::InForceRig inForce{journal, breaks, posture, websites, apps, breakSchedule};
  norv::sessions::DeepWorkSessionsManager manager{norv::sessions::DeepWorkSessionsManager::Services{
      pill, breaks, inForce.controller, daemon, defaults, alerts, clock, clock}};
};

TEST_F(SessionClosingBreakTest, ASessionWhoseBreakFallsInALockedPeriodEndsOnTime) {
  // Each mode runs on the same fixture; the previous case's session has ended and the unlock at
  // the end of the loop leaves the screen unlocked.
  for (const BreakMode mode : {BreakMode::afk, BreakMode::exercise, BreakMode::eyeReliever, BreakMode::normal}) {
    SCOPED_TRACE(int(mode));
    journal.clear();
    QSignalSpy breakStarted(&breaks, &norv::breaks::IBreakManager::breakDidStart);
    norv::test::runTask(manager.start(session(mode)));
    seconds(300);
    // The lock falls at 300 s, so the 600 s end and the whole break happen with the screen locked.
    rig.events.send(SystemEvent::didLock);  // the user walks away and the screen locks
    seconds(300);
    // The break's models load on a worker, in real time.
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return breakStarted.size() == 1; }));
    EXPECT_TRUE(breaks.isInBreak()) << "the closing break began on the locked screen";
    // The daemon's block holds through the break without a word: nothing the daemon would only log.
    EXPECT_FALSE(contains("send deepWorkSessionBreakHasStarted"));
    EXPECT_TRUE(manager.isSessionActive());

    // The 120 s break ends, and with it the session: keys removed, blocks lifted, daemon told,
    // shutdown sent last.
    seconds(120);
    EXPECT_FALSE(breaks.isInBreak());
    EXPECT_FALSE(manager.isSessionActive()) << "the keys are gone";
    EXPECT_FALSE(defaults.string("sessionId"));
    EXPECT_TRUE(contains("website unblock")) << "the blocks are lifted";
    EXPECT_TRUE(contains("send deepWorkSessionHasStopped"));
    EXPECT_EQ(journal.back(), "send shutdownSystem") << "shut down when finished, without anyone unlocking";
    // startedWith stays empty: the camera was never started while the screen was locked.
    EXPECT_TRUE(rig.source.startedWith.empty()) << "no camera on a locked screen";
    rig.events.send(SystemEvent::didUnlock);
  }
}

}  // namespace
