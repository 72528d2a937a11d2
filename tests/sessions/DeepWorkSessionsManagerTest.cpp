// The deep work sessions manager on a manual clock, with recording fakes of
// everything it drives.
#include <gtest/gtest.h>

#include <cmath>

#include "core/time/ManualClock.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/sessions/support/SessionFakes.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/QtLogCapture.h"

using namespace std::chrono_literals;
using norv::core::DeepWorkSession;
using norv::core::DeepWorkSessionError;
using norv::core::PostureMonitoringMode;
using norv::core::Uuid;
using norv::sessions::DeepWorkSessionsManager;
using norv::test::runTask;

namespace {

// Two spellings of one UUID, lower and upper case; sessions are built with the lower one, and the
// tests expect the manager to hand the daemon and the defaults the upper one.
const char* kLowerId = "6f9619ff-8b86-d011-b42d-00c04fc964ff";
const char* kUpperId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// Starts from makeDefault so the sub-settings keep their default contents, then clears every
// isEnabled flag, so each test switches on only the measure it checks; the default 1500 s is 25
// minutes.
DeepWorkSession plainSession(std::int64_t seconds = 1500) {
  auto session = DeepWorkSession::makeDefault();
  session = DeepWorkSession(*Uuid::fromString(kLowerId), "Focus", seconds, false, session.websiteBlockerSettings, true,
                            false, session.breakSettings, session.postureMonitoringSettings,
                            session.blockedApplicationsSettings, session.scheduleSettings, false);
  session.websiteBlockerSettings.isEnabled = false;
  session.breakSettings.isEnabled = false;
  session.postureMonitoringSettings.isEnabled = false;
  session.blockedApplicationsSettings.isEnabled = false;
  session.scheduleSettings.isEnabled = false;
  return session;
}

// Every fake appends to the one journal, so a test can compare the order of effects across
// services. Members are built in declaration order: journal, clock and the fakes exist before
// inForce and manager, which take references to them.
class SessionsManagerTest : public ::testing::Test {
 protected:
  // The three notices are logged in the journal like any other effect; the connections use context
  // as receiver, so they last as long as it does.
  SessionsManagerTest() {
    QObject::connect(&manager, &DeepWorkSessionsManager::sessionStarted, &context,
                     [this] { journal.push_back("notice start"); });
    QObject::connect(&manager, &DeepWorkSessionsManager::sessionStopped, &context,
                     [this] { journal.push_back("notice stop"); });
    QObject::connect(&manager, &DeepWorkSessionsManager::sessionEndedByItself, &context,
                     [this] { journal.push_back("notice ended by itself"); });
  }

  bool contains(const std::string& line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }
  // runTask drives the coroutine returned by start to its end, so an exception thrown inside the
  // start comes out of this call.
  void start(const DeepWorkSession& session) { runTask(manager.start(session)); }
  // The code of the failure of a start.
  std::optional<DeepWorkSessionError::Code> refusal(const DeepWorkSession& session) {
    // On success the started session is left running; only DeepWorkSessionError is turned into a
    // code, and any other exception passes through to the test.
    try {
      start(session);
    } catch (const DeepWorkSessionError& error) {
      return error.code();
    }
    return std::nullopt;
  }
  // Lets the detached end-of-session work run.
  void advance(std::chrono::milliseconds by) {
    // Advancing fires the timers that are due; without processEvents, work they post to the event
    // loop would not have run before the test reads isSessionActive.
    clock.advance(by);
    QCoreApplication::processEvents();
  }
  // The countdown the panel shows now: remaining and total seconds; -1 when none.
  std::pair<int, int> countdown() {
    // A fresh compact view is built on each call and deleted when the unique_ptr goes;
    // dynamic_cast yields null when the panel shows no countdown view.
    std::unique_ptr<QWidget> view(pill.buildCompactContent());
    auto* shown = dynamic_cast<norv::shell::RemainingTimeCountdownPanelView*>(view.get());
    if (!shown) return {-1, -1};
    return {shown->countdown().remainingTimeInSeconds(), shown->countdown().durationInSeconds()};
  }

  norv::test::Journal journal;
  norv::core::ManualClock clock;
  norv::test::OneScreen screens;
  // The real countdown panel over one fake screen; panel() is non-null only while it is shown.
  norv::ui::CountdownPanel pill{screens, {}, {}, norv::test::hiddenPanels(journal)};
  norv::test::JournalBreakManager breaks{journal};
  norv::test::FakePostureManager posture{journal};
  norv::test::FakeSystemStateManager systemState;
  norv::test::FakeWebsiteBlocker websites{journal};
  norv::test::FakeApplicationBlocker apps{journal};
  norv::test::FakeDaemonMessenger daemon{journal};
  norv::test::FakeBreakScheduler breakSchedule{journal};
  norv::test::JournalDefaults defaults{journal};
  norv::test::FakeAlertManager alerts;
  QObject context;
  // The rig builds the controller that decides what is in force from the breaks, posture, website,
  // app and schedule fakes; the manager is given only that controller.
  norv::test::InForceRig inForce{journal, breaks, posture, websites, apps, breakSchedule};
  // The clock is passed twice; the last slot is the timer factory, which the final test replaces
  // with a recording one.
  DeepWorkSessionsManager manager{
      DeepWorkSessionsManager::Services{pill, breaks, inForce.controller, daemon, defaults, alerts, clock, clock}};
};

TEST_F(SessionsManagerTest, StartWritesTheKeysBeforeTellingTheDaemonAndStopRemovesThemBeforeTellingIt) {
  auto session = plainSession();
  session.websiteBlockerSettings.isEnabled = true;
  // Posture in simple mode with 1800 s yields "posture startMonitoring", and blockSystemMonitor
  // alone yields "apps start 2".
  session.postureMonitoringSettings = {true, PostureMonitoringMode::simple, 1800};
  session.blockSystemMonitor = true;
  start(session);
  // The session's measures are applied by the one place that decides what is in force, once the daemon knows.
  EXPECT_EQ(journal, (norv::test::Journal{"setAll sessionId sessionExpiresAt",
                                          std::string("send deepWorkSessionHasStarted ") + kUpperId,
                                          "posture startMonitoring", "apps start 2" /* both system monitors */,
                                          "breakSchedule stop", "website block", "pill show", "notice start"}));
  // The id as the daemon compares it: upper case, whatever the stored session's case.
  EXPECT_EQ(manager.sessionId(), Uuid::fromString(kUpperId));
  EXPECT_EQ(defaults.string("sessionId"), kUpperId);
  // The stored expiry is wall time now plus the 1500 s duration, written as ISO 8601.
  EXPECT_EQ(defaults.string("sessionExpiresAt"), norv::core::iso8601String(clock.wallNow() + 1500s));
  EXPECT_TRUE(manager.isSessionActive());
  EXPECT_NE(pill.panel(), nullptr);

  journal.clear();
  runTask(manager.stop());
  // The keys go before the daemon is told: it holds the session's block while they stand.
  EXPECT_EQ(journal, (norv::test::Journal{"setAll sessionId- sessionExpiresAt-", "send deepWorkSessionHasStopped",
                                          "posture stopMonitoring", "posture closeBlockingWindow", "apps stop",
                                          "breakSchedule start", "website unblock", "notice stop"}));
  EXPECT_FALSE(manager.isSessionActive());
  EXPECT_EQ(pill.panel(), nullptr);
  // After a stop the manager holds no session at all, not just an inactive one.
  EXPECT_FALSE(manager.session());
  EXPECT_FALSE(contains("notice ended by itself"));  // a caller's stop is not an end by itself
}

TEST_F(SessionsManagerTest, ASessionRunsForItsWindowWhenScheduledElseForItsDuration) {
  struct Case {
    bool scheduled;
    std::int64_t seconds;
  };
  // 9:00 to 17:30 is 8 h 30 min = 30,600 s, which replaces the 1,500 s duration when the schedule
  // is on; off, the duration stands.
  for (const auto& c : {Case{true, 30'600}, Case{false, 1'500}}) {
    SCOPED_TRACE(c.seconds);
    auto session = plainSession(1'500);
    // Fields in order: enabled, days, start hour, start minute, end hour, end minute.
    session.scheduleSettings = {c.scheduled, {1, 2, 3}, 9, 0, 17, 30};
    start(session);
    EXPECT_EQ(countdown(), std::make_pair(int(c.seconds), int(c.seconds)));
    // One second short of the end the session still runs; the next second ends it by itself, which
    // the notice confirms.
    advance(std::chrono::seconds(c.seconds) - 1s);
    EXPECT_TRUE(manager.isSessionActive());
    advance(1s);
    EXPECT_FALSE(manager.isSessionActive());
    EXPECT_TRUE(contains("notice ended by itself"));
    // Cleared so the next case's contains check sees only its own notice; the manager is reused
    // since the previous session has ended.
    journal.clear();
  }
}

TEST_F(SessionsManagerTest, ASessionThatWouldNotLastASecondIsRefusedAndLogged) {
  struct Case {
    const char* name;
    bool scheduled;
    std::int64_t startHour, endHour, endMinute, duration;
  };
  // Each case leaves under one second: 9:00 to 9:00 is zero, 22:00 to 6:00 would cross midnight,
  // INT64_MAX / 2 hours times 3600 passes INT64_MAX, and an unscheduled session of 0 s has nothing
  // to run.
  const Case cases[] = {
      {"window end equal to its start", true, 9, 9, 0, 1500},
      {"window end before its start", true, 22, 6, 0, 1500},
      {"window beyond 64 bits", true, 0, INT64_MAX / 2, 0, 1500},
      {"no duration", false, 9, 17, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture lives for one iteration, so each case checks only its own log message.
    norv::test::QtLogCapture log("com.brindlelabs.norv.app");
    auto session = plainSession(c.duration);
    session.scheduleSettings = {c.scheduled, {1}, c.startHour, 0, c.endHour, c.endMinute};
    EXPECT_EQ(refusal(session), DeepWorkSessionError::Code::invalidDuration);
    // An empty journal shows the refusal comes before any key write, daemon message or panel.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_FALSE(manager.isSessionActive());
    EXPECT_TRUE(log.contains(QStringLiteral("Refusing to start a deep work session")));
  }
}

// Any value under sessionId counts as an active session, even one that parses to no id; the start
// is refused and the stored value is left as it was.
TEST_F(SessionsManagerTest, AnyStoredSessionIdRefusesAStartEvenOneThatIsNoUuid) {
  defaults.put("sessionId", "not-a-uuid");
  EXPECT_TRUE(manager.isSessionActive());
  EXPECT_EQ(manager.sessionId(), std::nullopt);
  EXPECT_EQ(refusal(plainSession()), DeepWorkSessionError::Code::sessionAlreadyActive);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(defaults.string("sessionId"), "not-a-uuid");
}

// The expiry must name a zone, Z or an offset: 11:31+02:00 and 04:31-05:00 are both 09:31 UTC, and
// a fraction is kept to the millisecond. isSessionEndStored reports that the key exists, even when
// its value cannot be read.
TEST_F(SessionsManagerTest, TheStoredEndIsReadAsATimeAndAnUnreadableOneAsNone) {
  using namespace std::chrono;
  const auto at0931 = sys_days{year{2026} / 3 / 14} + 9h + 31min;
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool isStored;
    std::optional<norv::core::Date> end;
  } cases[] = {
      {"UTC", "2026-03-14T09:31:00Z", true, at0931},
      {"an offset", "2026-03-14T11:31:00+02:00", true, at0931},
      {"a negative offset", "2026-03-14T04:31:00-05:00", true, at0931},
      {"a fraction", "2026-03-14T09:31:00.250Z", true, at0931 + 250ms},
      {"no zone", "2026-03-14T09:31:00", true, std::nullopt},
      {"garbage", "soon", true, std::nullopt},
      {"empty", "", true, std::nullopt},
      {"missing", std::nullopt, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed first so the missing case really has no key and no case sees the previous one's
    // value.
    defaults.removeObject("sessionExpiresAt");
    if (c.stored) defaults.put("sessionExpiresAt", *c.stored);
    EXPECT_EQ(manager.isSessionEndStored(), c.isStored);
    EXPECT_EQ(manager.sessionExpiresAt(), c.end);
  }
}

// Nothing could enforce a session whose keys are not stored (a full or read-only
// disk): it does not start, and nothing says it runs.
TEST_F(SessionsManagerTest, AStartWhoseKeysCannotBeWrittenFailsBeforeAnythingElse) {
  norv::test::QtLogCapture log("com.brindlelabs.norv.app");
  auto session = plainSession();
  session.websiteBlockerSettings.isEnabled = true;
  // Every defaults write now fails with ENOSPC; the start must throw a runtime_error carrying the
  // system's text for that error.
  defaults.failWrites = ENOSPC;
  try {
    start(session);
    // Reached only when the start did not throw.
    ADD_FAILURE() << "the start went on";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(journal.empty()) << journal.front();  // no daemon message, no countdown, no notice
  EXPECT_FALSE(manager.isSessionActive());
  EXPECT_FALSE(manager.session());
  EXPECT_EQ(pill.panel(), nullptr);
  EXPECT_TRUE(log.contains(QStringLiteral("could not be recorded")));

  // Once the disk takes writes again, the same session starts.
  defaults.failWrites.reset();
  // The same session starts once writes succeed, so the failed attempt left nothing that counts as
  // an active session.
  start(session);
  EXPECT_TRUE(manager.isSessionActive());
  EXPECT_TRUE(contains("notice start"));
}

TEST_F(SessionsManagerTest, AStartInFlightRefusesASecondOneAndAStopMeanwhileWins) {
  auto session = plainSession();
  session.websiteBlockerSettings.isEnabled = true;
  // The daemon fake suspends the next send until held.release(), leaving the first start paused
  // part way.
  daemon.holdNext = true;
  auto first = manager.start(session);  // waits for the daemon link
  // The keys are already written before the daemon is told, so the paused start already counts as
  // active and a second one is refused.
  EXPECT_TRUE(manager.isSessionActive());
  EXPECT_EQ(refusal(plainSession()), DeepWorkSessionError::Code::sessionAlreadyActive);

  runTask(manager.stop());
  journal.clear();
  // Released after the stop, the first start resumes and must see that it was stopped; zero
  // pending timers shows the session end was never armed.
  daemon.held.release();
  runTask(std::move(first));
  // The stopped start takes no further step.
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_FALSE(manager.isSessionActive());
  EXPECT_EQ(clock.pendingTimers(), 0u);
  EXPECT_EQ(pill.panel(), nullptr);
}

TEST_F(SessionsManagerTest, ApplicationBlockingGetsTheSessionsAppsAndTheSystemMonitor) {
  using Ids = std::set<std::string>;
  struct Case {
    const char* name;
    bool enabled;
    std::vector<std::string> apps;
    bool monitor;
    std::optional<Ids> started;
  };
  // System monitor ids are added whenever blockSystemMonitor is set, even with blocking off;
  // listed apps count only with blocking on, and blocking on with nothing listed starts nothing.
  // All ids go in one start call, compared as a set.
  const Case cases[] = {
      {"monitor with blocking off",
       false,
       {"org.mozilla.firefox"},
       true,
       Ids{"org.gnome.SystemMonitor", "org.kde.plasma-systemmonitor"}},
      {"blocking on, nothing listed", true, {}, false, std::nullopt},
      {"blocking off, no monitor", false, {"org.mozilla.firefox"}, false, std::nullopt},
      {"both",
       true,
       {"org.mozilla.firefox", "org.gnome.Chess"},
       true,
       Ids{"org.mozilla.firefox", "org.gnome.Chess", "org.gnome.SystemMonitor", "org.kde.plasma-systemmonitor"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    apps.started.clear();
    auto session = plainSession();
    session.blockedApplicationsSettings.isEnabled = c.enabled;
    session.blockedApplicationsSettings.blockedApps.clear();
    // Each app gets a random id, and its id string serves as both of the other two fields.
    for (const auto& id : c.apps) session.blockedApplicationsSettings.blockedApps.emplace_back(Uuid::random(), id, id);
    session.blockSystemMonitor = c.monitor;
    start(session);
    if (c.started) {
      ASSERT_EQ(apps.started.size(), 1u);
      EXPECT_EQ(apps.started.front(), *c.started);
    } else {
      EXPECT_TRUE(apps.started.empty());
    }
    // Stopped before the next case, which would otherwise be refused as already active.
    runTask(manager.stop());
  }
}

TEST_F(SessionsManagerTest, PostureScoresAreJudgedByTheSessionsMode) {
  struct Case {
    PostureMonitoringMode mode;
    float score;
    const char* action;  // nullptr: nothing
  };
  // A score at or below the mode's threshold counts as bad: simple acts at 0.2 and not at
  // nextafter(0.2f, 1.0f), the smallest float above it; medium acts at 0.5; strict opens the
  // blocking window at 0.5 and closes it above.
  const Case cases[] = {
      {PostureMonitoringMode::simple, 0.2f, "posture alert"},
      {PostureMonitoringMode::simple, std::nextafter(0.2f, 1.0f), nullptr},
      {PostureMonitoringMode::medium, 0.5f, "posture alert"},
      {PostureMonitoringMode::medium, 0.51f, nullptr},
      {PostureMonitoringMode::strict, 0.5f, "posture showBlockingWindow"},
      {PostureMonitoringMode::strict, 0.51f, "posture closeBlockingWindow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.score);
    auto session = plainSession();
    session.postureMonitoringSettings = {true, c.mode, 1800};
    start(session);
    journal.clear();
    posture.score(c.score);
    // The score reaches the manager through the event loop, so it is delivered before the journal
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(journal, c.action ? norv::test::Journal{c.action} : norv::test::Journal{});
    runTask(manager.stop());
    // After the stop the scores reach nobody.
    journal.clear();
    posture.score(0.0f);
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(SessionsManagerTest, TheCameraFollowsLockAndWakeExceptInReminderMode) {
  auto session = plainSession();
  session.postureMonitoringSettings = {true, PostureMonitoringMode::reminder, 600};
  start(session);
  // Reminder mode runs reminders and never starts the camera, before or after a lock.
  EXPECT_TRUE(posture.reminding);
  EXPECT_FALSE(contains("posture startMonitoring"));
  // The coordinator keeps the app state's flag from the system's events.
  inForce.state.setIsScreenLockedOrAsleep(true);
  inForce.state.setIsScreenLockedOrAsleep(false);
  EXPECT_FALSE(contains("posture startMonitoring"));
  EXPECT_TRUE(posture.reminding);  // reminders run on through lock and sleep
  runTask(manager.stop());

  session.postureMonitoringSettings = {true, PostureMonitoringMode::medium, 600};
  start(session);
  EXPECT_TRUE(posture.monitoring);
  // In a camera mode the lock stops monitoring and the unlock starts it again.
  inForce.state.setIsScreenLockedOrAsleep(true);
  EXPECT_FALSE(posture.monitoring);
  inForce.state.setIsScreenLockedOrAsleep(false);
  EXPECT_TRUE(posture.monitoring);
  // A failure of the restart on unlock is told, and the session goes on.
  inForce.state.setIsScreenLockedOrAsleep(true);
  // The restart on the next unlock fails; the session must stay active regardless.
  posture.failStart = true;
  inForce.state.setIsScreenLockedOrAsleep(false);
  EXPECT_TRUE(manager.isSessionActive());
}

TEST_F(SessionsManagerTest, AStartThatFailsPartWayIsStoppedSoTheNextOneCanStart) {
  struct Case {
    const char* name;
    bool postureFails;
    bool websitesFail;
    bool daemonUnreachable;
  };
  // Three points where a start can fail. Each must end with a full stop: the daemon told, measures
  // lifted, break schedule running, "notice stop" last and no timer left.
  for (const auto& c : {Case{"posture", true, false, false}, Case{"website blocker", false, true, false},
                        Case{"daemon enabled but unreachable", false, false, true}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    posture.failStart = c.postureFails;
    websites.failBlock = c.websitesFail;
    daemon.unreachable = c.daemonUnreachable;
    auto session = plainSession();
    session.postureMonitoringSettings = {true, PostureMonitoringMode::strict, 600};
    session.websiteBlockerSettings.isEnabled = true;
    EXPECT_THROW(start(session), std::runtime_error);
    EXPECT_FALSE(manager.isSessionActive());
    EXPECT_TRUE(contains("send deepWorkSessionHasStopped"));
    // Nothing of the half-started session is left in force.
    EXPECT_FALSE(inForce.controller.applied().websites);
    EXPECT_FALSE(inForce.controller.applied().postureCamera);
    EXPECT_TRUE(breakSchedule.isRunning());
    EXPECT_FALSE(contains("notice start"));
    EXPECT_EQ(journal.back(), "notice stop");
    EXPECT_EQ(clock.pendingTimers(), 0u);
    // Failures are switched off and the same session starts, showing the failed one left nothing
    // that refuses it; it is stopped before the next case.
    posture.failStart = websites.failBlock = daemon.unreachable = false;
    EXPECT_NO_THROW(start(session));
    runTask(manager.stop());
  }
}

TEST_F(SessionsManagerTest, ResumeKeepsTheStoredExpiry) {
  // 90.9 seconds ahead: 90 whole seconds, the countdown starts at 90.
  defaults.put("sessionId", kUpperId);
  // The timer, like the countdown, counts the 90 whole seconds, so the session ends at 90 s, 0.9 s
  // before the stored expiry.
  const auto expiry = clock.wallNow() + 90'900ms;
  defaults.put("sessionExpiresAt", norv::core::iso8601String(expiry));
  runTask(manager.resume(plainSession(), expiry));
  // A resume writes no keys, as they are already stored, and its order differs from a start: the
  // panel shows before the break schedule stops.
  EXPECT_EQ(journal, (norv::test::Journal{std::string("send deepWorkSessionHasStarted ") + kUpperId, "pill show",
                                          "breakSchedule stop", "notice start"}));
  EXPECT_EQ(countdown().first, 90);
  advance(89s);
  EXPECT_TRUE(manager.isSessionActive());
  advance(1s);
  EXPECT_FALSE(manager.isSessionActive());

  // An expiry equal to now is not past: the session is taken up and ends at once.
  journal.clear();
  defaults.put("sessionId", kUpperId);
  // A remaining time of zero arms a zero-delay timer, which advance(0ms) fires.
  runTask(manager.resume(plainSession(), clock.wallNow()));
  EXPECT_TRUE(contains("notice start"));
  advance(0ms);
  EXPECT_FALSE(manager.isSessionActive());
  EXPECT_TRUE(contains("notice stop"));

  // A past expiry only removes the keys, expiry first.
  journal.clear();
  defaults.put("sessionId", kUpperId);
  defaults.put("sessionExpiresAt", "2020-01-01T00:00:00Z");
  // A past expiry sends nothing to the daemon and gives no notice; it only removes the keys.
  runTask(manager.resume(plainSession(), clock.wallNow() - 1s));
  EXPECT_EQ(journal, (norv::test::Journal{"remove sessionExpiresAt", "remove sessionId"}));
}

TEST_F(SessionsManagerTest, StopWithNothingRecordedStillRestoresTheGlobalFeatures) {
  // With no session recorded, a stop still tells the daemon, restarts the break schedule and gives
  // its notice.
  runTask(manager.stop());
  EXPECT_TRUE(contains("send deepWorkSessionHasStopped"));
  EXPECT_TRUE(breakSchedule.isRunning());
  EXPECT_EQ(journal.back(), "notice stop");
  EXPECT_EQ(pill.panel(), nullptr);
}

TEST_F(SessionsManagerTest, AClosingBreakKeepsTheKeysUntilItEnds) {
  auto session = plainSession(600);
  session.breakSettings.isEnabled = true;
  start(session);
  journal.clear();
  // At the 600 s end the closing break starts instead of the end: keys, panel and daemon block
  // stay, and no session timer is left pending.
  advance(600s);
  // The daemon holds its block through the break untold.
  EXPECT_EQ(journal, (norv::test::Journal{"break start"}));
  EXPECT_EQ(defaults.string("sessionId"), kUpperId);
  EXPECT_TRUE(defaults.string("sessionExpiresAt"));
  EXPECT_NE(pill.panel(), nullptr);
  EXPECT_FALSE(manager.isSessionTimerPending());

  // The end of the break ends the session: the stop notice comes first and "notice ended by
  // itself" last.
  breaks.end();
  QCoreApplication::processEvents();
  EXPECT_FALSE(manager.isSessionActive());
  EXPECT_TRUE(contains("notice stop"));
  EXPECT_EQ(journal.back(), "notice ended by itself");
}

TEST_F(SessionsManagerTest, ABreakThatCannotStartStillEndsTheSessionWhenItsEndIsTold) {
  auto session = plainSession(60);
  session.breakSettings.isEnabled = true;
  // The break cannot start, so the session stays active at its end until the break manager reports
  // the end.
  breaks.failStart = true;
  start(session);
  advance(60s);
  EXPECT_TRUE(manager.isSessionActive());  // the break manager tells the end, also of a break that failed
  breaks.end();
  QCoreApplication::processEvents();
  EXPECT_FALSE(manager.isSessionActive());
}

TEST_F(SessionsManagerTest, AnEndBySelfIsToldThenShutsDownOrOffersTheNextSession) {
  auto session = plainSession(60);
  session.shutdownComputerWhenFinished = true;
  session.isRepeating = true;
  // With shutdown and repeating both set, the shutdown is sent after the notice and no
  // next-session offer is shown.
  start(session);
  journal.clear();
  advance(60s);
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], "notice ended by itself");
  EXPECT_EQ(journal.back(), "send shutdownSystem");
  EXPECT_TRUE(alerts.shown().empty());

  session.shutdownComputerWhenFinished = false;
  start(session);
  advance(60s);
  ASSERT_EQ(alerts.shown().size(), 1u);
  const auto& offer = alerts.last();
  EXPECT_EQ(offer.title, QStringLiteral("Do you want to start the next session?"));
  EXPECT_EQ(offer.message, QStringLiteral("The next session will start immediately."));
  EXPECT_EQ(offer.buttons, (std::vector<QString>{QStringLiteral("Continue"), QStringLiteral("Cancel")}));
  // Button 0 is Continue: the next session starts at once with the same id and a fresh expiry of
  // now plus 60 s.
  alerts.press(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(manager.sessionId(), Uuid::fromString(kUpperId));
  EXPECT_EQ(defaults.string("sessionExpiresAt"), norv::core::iso8601String(clock.wallNow() + 60s));

  advance(60s);
  // At the second end a new offer is shown; Cancel leaves the session ended.
  alerts.press(1);  // Cancel
  QCoreApplication::processEvents();
  EXPECT_FALSE(manager.isSessionActive());
}

// A stored length of forty days is read as the longest a session runs: a day.
TEST_F(SessionsManagerTest, AnOverlongSessionRunsADayAndNoWaitExceedsTheLongest) {
  // A recording factory in front of the manual clock: no wait may exceed the longest.
  struct Recording final : norv::core::ITimerFactory {
    explicit Recording(norv::core::ManualClock& manual) : clock(manual) {}
    norv::core::Timer singleShot(std::chrono::milliseconds delay, std::function<void()> action) override {
      longest = std::max(longest, delay);
      return clock.singleShot(delay, std::move(action));
    }
    norv::core::Timer repeating(std::chrono::milliseconds interval, std::function<void()> action) override {
      return clock.repeating(interval, std::move(action));
    }
    norv::core::ManualClock& clock;
    std::chrono::milliseconds longest{0};
  } timers(clock);
  // A second manager over the same fakes with the recording factory; the fixture's manager stays
  // idle.
  DeepWorkSessionsManager longManager{
      DeepWorkSessionsManager::Services{pill, breaks, inForce.controller, daemon, defaults, alerts, clock, timers}};
  // Forty days is 3,456,000 s; the session still ends after 86,400 s, active at 86,399 s and ended
  // one second later.
  const std::int64_t fortyDays = 40 * 24 * 3600;
  runTask(longManager.start(plainSession(fortyDays)));
  advance(24h - 1s);
  EXPECT_TRUE(longManager.isSessionActive());
  advance(1s);
  EXPECT_FALSE(longManager.isSessionActive());
  EXPECT_LE(timers.longest, DeepWorkSessionsManager::kLongestTimerWait);
}

}  // namespace
