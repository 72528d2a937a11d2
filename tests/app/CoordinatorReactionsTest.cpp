#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/app/CoordinatorWorld.h"

namespace {

using namespace norv::test::coordinator;

// A later launch with breaks every hour (the shortest time between breaks), started and with its log cleared.
struct Running : ::testing::Test {
  World w;
  Running() {
    w.settings.breakSettings.isEnabled = true;
    w.settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
    w.writeSettings();
    w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
    w.start();
    w.log.clear();
  }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) w.clock.advance(std::chrono::seconds(1));
    QCoreApplication::processEvents();
  }
  long count(const std::string& entry) const { return std::count(w.log.begin(), w.log.end(), entry); }
};

TEST_F(Running, ReminderCardTwoMinutesAheadThenOneBreakAndTheCountStartsOver) {
  w.breaks.breaksLast = true;
  seconds(3479);
  EXPECT_EQ(w.log, Log{});
  seconds(1);
  EXPECT_EQ(w.log, Log{"reminder card"});
  seconds(120);
  EXPECT_EQ(w.log, (Log{"reminder card", "break start"}));
  // The break runs: the ticks that follow start no second one.
  seconds(90);
  EXPECT_EQ(count("break start"), 1);
  w.breaks.end();
  QCoreApplication::processEvents();
  EXPECT_EQ(count("break end"), 1);
  // Counted from the end of the break: the next card comes 3480 s later, not at once.
  seconds(3479);
  EXPECT_EQ(count("reminder card"), 1);
  seconds(1);
  EXPECT_EQ(count("reminder card"), 2);
}

TEST_F(Running, NothingWhileBreaksAreOff) {
  w.state.editSettings([](norv::core::Settings& s) { s.breakSettings.isEnabled = false; });
  seconds(3700);
  EXPECT_EQ(count("reminder card"), 0);
  EXPECT_EQ(count("break start"), 0);
  // A break asked for with no length: none, as no kind or length was chosen.
  emit w.breakReminder.startBreakRequested();
  QCoreApplication::processEvents();
  EXPECT_EQ(count("break start"), 0);
  // The menu's length while breaks are off: a countdown of that length.
  norv::test::runTask(w.coordinator->handleStartBreakRequest(std::chrono::minutes(5)));
  EXPECT_EQ(count("break start"), 1);
  ASSERT_TRUE(w.breaks.started);
  EXPECT_EQ(w.breaks.started->mode, norv::core::BreakMode::normal);
  EXPECT_EQ(w.breaks.started->breakDurationInSeconds, 300);
}

// Taken from the menu at minute 50 of an hourly schedule, a break counts the next one from its end.
TEST_F(Running, ABreakFromTheMenuCountsTheNextFromItsEnd) {
  w.breaks.breaksLast = true;
  seconds(3000);
  norv::test::runTask(w.coordinator->handleStartBreakRequest());
  EXPECT_EQ(count("break start"), 1);
  seconds(60);
  w.breaks.end();
  QCoreApplication::processEvents();
  seconds(3479);
  EXPECT_EQ(count("reminder card"), 0) << "no card ten minutes after the break";
  seconds(1);
  EXPECT_EQ(count("reminder card"), 1);
}

TEST_F(Running, PostureResultsAreActedOnByMode) {
  using Mode = norv::core::PostureMonitoringMode;
  struct Case {
    Mode mode;
    float score;
    const char* expected;  // nullptr: nothing
  };
  const Case cases[] = {
      {Mode::simple, 0.2f, "posture alert"},
      {Mode::simple, 0.3f, nullptr},
      {Mode::medium, 0.5f, "posture alert"},
      {Mode::medium, 0.51f, nullptr},
      {Mode::strict, 0.5f, "posture showBlockingWindow"},
      {Mode::strict, 0.9f, "posture closeBlockingWindow"},
      {Mode::reminder, 0.0f, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.score));
    w.state.editSettings([&](norv::core::Settings& s) {
      s.postureMonitoringSettings.isEnabled = true;
      s.postureMonitoringSettings.mode = c.mode;
    });
    w.clock.runDue();
    w.log.clear();
    emit w.posture.postureScored(c.score);
    EXPECT_EQ(w.log, c.expected ? Log{c.expected} : Log{});
  }
}

TEST_F(Running, ABurstOfSettingsChangesIsHandledOnceAndPostureOnlyWhenItChanged) {
  for (int minutes : {11, 12, 13})
    w.state.editSettings(
        [&](norv::core::Settings& s) { s.breakSettings.intervalBetweenBreaksInSeconds = minutes * 60; });
  w.clock.runDue();
  // One handling: the daemon told; nothing in force changed, so nothing is applied again.
  EXPECT_EQ(w.log, (Log{"send applicationBlockingSettingsDidUpdate"}));
  EXPECT_EQ(w.repository.load().breakSettings.intervalBetweenBreaksInSeconds, 13 * 60);

  w.state.editSettings([](norv::core::Settings& s) {
    s.postureMonitoringSettings.isEnabled = true;
    s.postureMonitoringSettings.mode = norv::core::PostureMonitoringMode::medium;
    s.curfewSettings.isEnabled = true;
  });
  w.clock.runDue();
  EXPECT_EQ(count("posture startMonitoring"), 1);
  EXPECT_EQ(count("curfew start"), 1);
  // Switched off, it stops: what is in force follows the settings both ways.
  w.state.editSettings([](norv::core::Settings& s) { s.curfewSettings.isEnabled = false; });
  w.clock.runDue();
  EXPECT_EQ(count("curfew stop"), 1);
}

// While a session runs the daemon enforces the session's own lists and reads the settings
// again at its end: a notice of the settings would be dropped, so none is sent.
TEST_F(Running, NoSettingsNoticeGoesToTheDaemonWhileASessionRuns) {
  const auto edit = [&](int minutes) {
    w.state.editSettings(
        [&](norv::core::Settings& s) { s.breakSettings.intervalBetweenBreaksInSeconds = minutes * 60; });
    w.clock.runDue();
  };
  norv::test::runTask(w.inForce.sessionChanged(norv::core::DeepWorkSession::makeDefault()));
  w.log.clear();
  edit(20);
  EXPECT_EQ(count("send applicationBlockingSettingsDidUpdate"), 0);

  norv::test::runTask(w.inForce.sessionChanged(std::nullopt));
  w.log.clear();
  edit(25);
  EXPECT_EQ(count("send applicationBlockingSettingsDidUpdate"), 1);
}

TEST_F(Running, TheDaemonApprovalWindowClosingOpensTheSettings) {
  emit w.daemon.installationWindowClosed();
  EXPECT_EQ(w.log, Log{"settings window shown"});
  // A coordinator that is gone is told nothing.
  w.coordinator.reset();
  emit w.daemon.installationWindowClosed();
  EXPECT_EQ(w.log, Log{"settings window shown"});
}

TEST(CoordinatorReactions, LockAndSleepSetTheStateFlag) {
  World w;
  w.make();
  using E = norv::ports::SystemEvent;
  w.systemState.startMonitoring();
  for (auto [event, locked] :
       {std::pair{E::didLock, true}, {E::didUnlock, false}, {E::willSleep, true}, {E::didWake, false}}) {
    w.systemEvents.send(event);
    EXPECT_EQ(w.state.isScreenLockedOrAsleep(), locked);
  }
}

}  // namespace

namespace {

// A session that asks the daemon to block websites system-wide, recorded as running.
norv::core::DeepWorkSession recordSystemLevelSession(World& w, bool systemLevel) {
  auto session = norv::core::DeepWorkSession::makeDefault();
  session.websiteBlockerSettings.isEnabled = true;
  session.websiteBlockerSettings.blockAtSystemLevel = systemLevel;
  w.state.editSettings([&](norv::core::Settings& s) { s.deepWorkSessions = {session}; });
  w.clock.runDue();
  w.sessions.storedId = session.id().toString();
  return session;
}

}  // namespace

// The user approved the daemon, but it does not answer: the session still runs its
// own blocking, and the user learns, once per run, that nothing blocks system-wide.
TEST_F(Running, AnEnabledDaemonThatDoesNotAnswerAtASessionsStartIsToldOncePerRun) {
  recordSystemLevelSession(w, true);
  w.daemon.silent = true;
  for (int start = 0; start < 3; ++start) {
    emit w.sessions.sessionStarted();
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(w.alerts.shown().size(), 1u);
  EXPECT_EQ(w.alerts.last().title, "System-level blocking is not active.");
  EXPECT_EQ(w.alerts.last().style, norv::shell::AlertStyle::warning);
}

TEST_F(Running, NoWordWhenTheDaemonAnswersIsNotEnabledOrIsNotNeeded) {
  recordSystemLevelSession(w, true);
  // Answering, or not enabled at all (the approval flow covers that): both read as "not silent".
  emit w.sessions.sessionStarted();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.daemon.answerChecks, 1);
  // A session that blocks only in the browser asks nothing of the daemon.
  recordSystemLevelSession(w, false);
  w.daemon.silent = true;
  emit w.sessions.sessionStarted();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.daemon.answerChecks, 1);
  EXPECT_TRUE(w.alerts.shown().empty());
}

namespace {

// The settings' website blocking is what was applied (the websites pane keeps its changes apart
// until its Apply writes them): a change of it is blocked; a block that failed is not taken for
// applied, so the next change tries it again; an Apply with nothing to write blocks again.
TEST_F(Running, WebsiteSettingsAreBlockedAsWrittenAndAFailedBlockIsTriedAgain) {
  w.websites.failBlock = true;
  w.state.editSettings([](norv::core::Settings& s) {
    s.websiteBlockerSettings.isEnabled = true;
    s.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "news.example"}};
  });
  w.clock.runDue();
  QCoreApplication::processEvents();
  EXPECT_EQ(count("website block"), 1);
  ASSERT_EQ(w.alerts.shown().size(), 1u) << "the failure reaches the user";
  EXPECT_FALSE(w.inForce.applied().websites) << "recorded only once it holds";

  w.websites.failBlock = false;
  w.state.editSettings([](norv::core::Settings& s) { s.breakSettings.intervalBetweenBreaksInSeconds = 7200; });
  w.clock.runDue();
  QCoreApplication::processEvents();
  EXPECT_EQ(count("website block"), 2) << "tried again at the next change";
  ASSERT_TRUE(w.inForce.applied().websites);
  EXPECT_EQ(w.inForce.applied().websites->domainsToBlock.at(0).value, "news.example");

  w.inForce.applyWebsiteSettings();
  QCoreApplication::processEvents();
  EXPECT_EQ(count("website block"), 3) << "blocked again as the user asks";
}

}  // namespace
