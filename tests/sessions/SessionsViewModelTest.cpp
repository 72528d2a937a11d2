/*
 * Tests DeepWorkSessionsSettingsViewModel without any widgets. It runs over a real settings file,
 * a use case that can be made to fail its reads or writes, and fake session and break managers
 * that share one journal. Each test saves sessions through the model, then checks three things:
 * what reaches the file, what the model reports as running, and which alerts the fake alert
 * manager records. Running state comes from the manager in two ways: its stored id and expiry,
 * which loadSessions reads again, and its start, end and stop calls.
 */
#include "core/state/AppState.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "shell/WindowManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/SessionsFakes.h"
#include "tests/support/SettingsFile.h"

#include <gtest/gtest.h>

namespace norv::sessions {
namespace {

using test::namedSession;

// The view model over the real settings file, a scripted manager and the alert port.
struct SessionsModel : ::testing::Test {
  // Members are built in declaration order: the file first, then the use cases over its store,
  // then the fakes, and the model last over all of them. realUseCase stays reachable, so a test
  // can change the file behind the model.
  test::SettingsFile file;
  core::ManageDeepWorkSessionsUseCase realUseCase{file.store};
  test::FailingSessionsUseCase useCase{realUseCase};
  test::Journal journal;
  test::FakeDeepWorkSessionsManager manager{journal};
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  test::FakeAlertManager alerts;
  DeepWorkSessionsSettingsViewModel model{file.state, useCase, manager, breaks, windows, alerts};

  // Every start records kRecordedExpiry unless a test resets or replaces it.
  SessionsModel() { manager.expiryToRecord = test::kRecordedExpiry; }
  // Alerts reduced to title and message pairs, so a whole list can be compared at once.
  std::vector<std::pair<QString, QString>> shown() const {
    std::vector<std::pair<QString, QString>> texts;
    for (const auto& alert : alerts.shown()) texts.emplace_back(alert.title, alert.message);
    return texts;
  }
  // Names read back from the file itself, not from the model.
  std::vector<std::string> storedNames() {
    std::vector<std::string> names;
    for (const auto& s : file.stored().deepWorkSessions) names.push_back(s.name);
    return names;
  }
};

TEST_F(SessionsModel, EveryFailureEndsInItsAlert) {
  const auto listed = namedSession("Write");
  // This listed session stays in the file through every case; no case may add to the file or
  // remove from it.
  ASSERT_TRUE(model.saveSession(listed));
  struct Case {
    const char* what;
    std::function<void()> act;
    QString title, message;
  };
  const Case cases[] = {
      {"load fails",
       [&] {
         useCase.failRead = true;
         model.loadSessions();
       },
       "An error occurred.", "Norv was unable to load your sessions."},
      {"start refused",
       [&] {
         // Another session's id is stored as running, so the start is refused as already active.
         manager.storedId = core::Uuid::random().toString();
         model.startSession(listed.id());
       },
       "Unable to start this session.", "This session is already active."},
      {"start fails",
       [&] {
         // The fake start throws, and the model must turn the exception into its start alert.
         manager.failStart = [] { throw std::runtime_error("no daemon"); };
         model.startSession(listed.id());
       },
       "An error occurred.", "Norv is unable to start the session."},
      {"save of a blank name", [&] { model.saveSession(namedSession(" \n ")); }, "Unable to save the session.",
       "Norv couldn't save your session because an error occurred."},
      {"save of no duration", [&] { model.saveSession(namedSession("Zero", 0)); }, "Unable to save the session.",
       "Norv couldn't save your session because an error occurred."},
      {"save fails",
       [&] {
         // A blank name, a zero duration and a failing write all end in the same save alert.
         useCase.failWrite = true;
         model.saveSession(namedSession("New"));
       },
       "Unable to save the session.", "Norv couldn't save your session because an error occurred."},
      {"delete the running one",
       [&] {
         // The listed session, stored as running, cannot be deleted; the alert asks the user to
         // wait for it to end.
         manager.storedId = listed.id().toString();
         model.deleteSession(listed);
       },
       "Unable to delete the session.",
       "You can't delete an active session. Wait for the session to finish before deleting it."},
      {"delete fails",
       [&] {
         useCase.failWrite = true;
         model.deleteSession(listed);
       },
       "Unable to delete this session.", "Norv couldn't delete this session because an error occurred."},
  };
  // Each case resets the failure switches, the stored id and the failing start, then reloads, so
  // only its own act can raise the alert.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.clear();
    useCase.failRead = useCase.failWrite = false;
    manager.storedId.reset();
    manager.failStart = nullptr;
    model.loadSessions();
    c.act();
    // Exactly one alert, with this case's title and message.
    EXPECT_EQ(shown(), (std::vector<std::pair<QString, QString>>{{c.title, c.message}}));
    EXPECT_EQ(storedNames(), std::vector<std::string>{"Write"});  // nothing written, nothing lost
  }
}

TEST_F(SessionsModel, SavedSessionSurvivesALaterSaveOfAnotherSetting) {
  ASSERT_TRUE(model.saveSession(namedSession("Morning")));
  // Another setting is edited through the app state after the save. The file must keep both, so
  // the later write may not drop the session.
  file.state.editSettings([](core::Settings& s) { s.curfewSettings.isEnabled = true; });
  const auto stored = file.stored();
  ASSERT_EQ(stored.deepWorkSessions.size(), 1u);
  EXPECT_EQ(stored.deepWorkSessions[0].name, "Morning");
  EXPECT_TRUE(stored.curfewSettings.isEnabled);
}

TEST_F(SessionsModel, SaveAddsNewUpdatesListedAndAddsBackOneDeletedMeanwhile) {
  auto session = namedSession("Draft");
  ASSERT_TRUE(model.saveSession(session));
  session.name = "Final";
  ASSERT_TRUE(model.saveSession(session));
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Final"});
  ASSERT_EQ(model.sessions().size(), 1u);

  // Deleting through the real use case goes around the model, which still lists the session. The
  // save that follows must write it back, with no alert.
  realUseCase.deleteSession(session.id());  // elsewhere, while the form was open
  session.name = "Edited";
  ASSERT_TRUE(model.saveSessionAndCloseWindow(session));
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Edited"});
  EXPECT_TRUE(alerts.shown().empty());
}

TEST_F(SessionsModel, RunningSnapshotFollowsOnlyAStoredParseableListedSession) {
  const auto listed = namedSession("Listed", 1800);
  ASSERT_TRUE(model.saveSession(listed));
  struct Case {
    const char* what;
    std::optional<core::Uuid> id;
    std::optional<std::string> expiry;
    bool snapshot;
  };
  // Only a listed, stored id with an ISO 8601 expiry, with or without fractional seconds, gives a
  // snapshot. Every other case leaves sessionRunning as it was.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, false},
      {"no expiry", listed.id(), std::nullopt, false},
      {"unparseable expiry", listed.id(), "tomorrow", false},
      {"id not listed", core::Uuid::random(), "2030-01-01T10:00:00Z", false},
      {"plain expiry", listed.id(), "2030-01-01T10:00:00Z", true},
      {"fractional seconds", listed.id(), "2030-01-01T10:00:00.000Z", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An end first clears the previous case's snapshot, so before holds the state after an end.
    emit manager.sessionEndedByItself();
    const auto before = model.sessionRunning();
    manager.storedId = c.id ? std::optional(c.id->toString()) : std::nullopt;
    manager.storedExpiry = c.expiry;
    model.loadSessions();
    if (!c.snapshot) {
      EXPECT_EQ(model.sessionRunning(), before);
      continue;
    }
    EXPECT_TRUE(model.isRunning(listed.id()));
    EXPECT_EQ(model.sessionRunning()->expiresAt, core::fromISO8601String("2030-01-01T10:00:00Z"));
    // The total is the listed session's own 1800 seconds.
    EXPECT_EQ(model.sessionRunning()->totalDurationInSeconds, 1800);
  }
  EXPECT_TRUE(alerts.shown().empty());
}

TEST_F(SessionsModel, StartRunsTheListedSessionAndTheEndClearsIt) {
  auto scheduled = namedSession("Scheduled", 2700);
  scheduled.scheduleSettings.isEnabled = true;
  scheduled.scheduleSettings.scheduledDays = {1};
  ASSERT_TRUE(model.saveSession(scheduled));
  model.startSession(scheduled.id());
  ASSERT_EQ(manager.started.size(), 1u);
  EXPECT_TRUE(model.isRunning(scheduled.id()));
  EXPECT_EQ(model.sessionRunning()->totalDurationInSeconds, 2700);  // the session's, not the window's
  EXPECT_TRUE(model.sessionRunning()->expiresAt.has_value());
  // The app state's flag is not the pane's: the one place that applies what is in force keeps it.
  EXPECT_FALSE(file.state.isDeepWorkSessionActive());

  manager.end();
  EXPECT_FALSE(model.isRunning(scheduled.id()));
  // After the end, sessionRunning still gives a value, now with a total of 0.
  EXPECT_EQ(model.sessionRunning()->totalDurationInSeconds, 0);

  manager.expiryToRecord.reset();  // a start whose expiry was not stored
  model.startSession(scheduled.id());
  EXPECT_TRUE(model.isRunning(scheduled.id()));
  EXPECT_FALSE(model.sessionRunning()->expiresAt.has_value());
}

// A session started elsewhere (the status menu, the weekly schedule) or ended elsewhere shows at once.
TEST_F(SessionsModel, TheRunningSessionFollowsTheSessionsManagerWhoeverStartedIt) {
  const auto session = namedSession("Writing");
  ASSERT_TRUE(model.saveSession(session));
  // Starting and stopping through the manager, not the model, must still reach the model.
  test::runTask(manager.start(session));
  EXPECT_TRUE(model.isRunning(session.id()));
  test::runTask(manager.stop());
  EXPECT_FALSE(model.isRunning(session.id()));
  EXPECT_FALSE(model.isAnySessionRunning());
}

TEST_F(SessionsModel, AStartThatEndsAfterItsPaneIsGoneStillMarksTheSessionActiveOrShowsItsAlert) {
  const auto session = namedSession("Writing");
  ASSERT_TRUE(model.saveSession(session));
  // holdStart keeps each start pending until release(), so the model can be destroyed in between.
  manager.holdStart = true;
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "fails" : "starts");
    manager.storedId.reset();
    manager.failStart = fails ? std::function<void()>([] { throw std::runtime_error("no daemon"); }) : nullptr;
    auto pane =
        std::make_unique<DeepWorkSessionsSettingsViewModel>(file.state, useCase, manager, breaks, windows, alerts);
    pane->loadSessions();
    pane->startSession(session.id());
    pane.reset();  // the user left the pane while the session starts
    manager.release();
    // After the release, a good start leaves the session active and a failing one records one
    // alert, though the model that asked is gone. Alerts are not cleared between passes; the
    // success pass runs first and adds none.
    EXPECT_EQ(manager.isSessionActive(), !fails);
    EXPECT_EQ(alerts.shown().size(), fails ? 1u : 0u);
  }
  // The last alert is the start failure from the second pass.
  EXPECT_EQ(shown().back(),
            std::pair(QStringLiteral("An error occurred."), QStringLiteral("Norv is unable to start the session.")));
}

TEST_F(SessionsModel, StartingASessionNoLongerListedDoesNothingAndLogs) {
  test::QtLogCapture log;
  // Starting an unlisted id starts nothing and shows no alert; the log must hold a line containing
  // "no longer listed".
  model.startSession(core::Uuid::random());
  EXPECT_TRUE(manager.started.empty());
  EXPECT_FALSE(file.state.isDeepWorkSessionActive());
  EXPECT_TRUE(alerts.shown().empty());
  EXPECT_TRUE(log.contains(QStringLiteral("no longer listed")));
}

TEST_F(SessionsModel, DeletesAnySessionWhileNoneRuns) {
  const auto one = namedSession("One"), two = namedSession("Two");
  ASSERT_TRUE(model.saveSession(one));
  ASSERT_TRUE(model.saveSession(two));
  // With two stored as running, deleting it is refused. Once that is cleared, deleting one
  // succeeds and leaves Two in both the file and the model.
  manager.storedId = two.id().toString();
  model.deleteSession(two);  // refused: it runs
  manager.storedId.reset();
  model.deleteSession(one);
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Two"});
  ASSERT_EQ(model.sessions().size(), 1u);
  EXPECT_EQ(model.sessions()[0].name, "Two");
}

}  // namespace
}  // namespace norv::sessions
