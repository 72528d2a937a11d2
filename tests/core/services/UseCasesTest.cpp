/*
 * Tests the app's use cases against fakes from ServicesFakes: curfew enforcement through a fake
 * daemon client, session management over a SettingsStore backed by an in-memory repository, email
 * and token sign-in over a fake auth repository, and launch-at-login over a fake autostart entry.
 * Coroutine use cases are driven to completion with runTask. Fixtures derived from LoggingTest
 * capture Qt log lines, so tests can check both what was logged and what was not. Counters on the
 * fakes, such as saves, loads, calls and signOuts, show which side effects each call reached.
 */
#include "core/account/AccountErrors.h"
#include "core/net/HttpClient.h"
#include "core/state/SettingsStore.h"
#include "core/usecases/UseCases.h"
#include "tests/core/services/ServicesFakes.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/QtLogCapture.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

using namespace norv::core;
using namespace norv::test;

namespace {

// Starts from makeDefault, and when an id is given rebuilds the whole session through the full
// constructor so that it carries that id. Tests use this to make two sessions share one id, or to
// target a stored session for update.
DeepWorkSession sessionNamed(std::string name, std::int64_t duration, std::optional<Uuid> id = std::nullopt) {
  DeepWorkSession session = DeepWorkSession::makeDefault();
  if (id)
    session =
        DeepWorkSession(*id, session.name, session.durationInSeconds, session.isRepeating,
                        session.websiteBlockerSettings, session.showCountdownPanel, session.blockSystemMonitor,
                        session.breakSettings, session.postureMonitoringSettings, session.blockedApplicationsSettings,
                        session.scheduleSettings, session.shutdownComputerWhenFinished);
  // Name and duration are set after the optional rebuild, because the rebuild copies the default's
  // fields.
  session.name = std::move(name);
  session.durationInSeconds = duration;
  return session;
}

// Enables the app's logging categories before each test and keeps the emitted lines in logs; the
// three aliases below give separate suite names over the same setup.
class LoggingTest : public ::testing::Test {
 protected:
  // A rule of the form category=true enables every level, so info lines are captured as well as
  // critical ones.
  void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.*=true")); }
  QtLogCapture logs;
};
using CurfewUseCaseTest = LoggingTest;
using TokenSignInUseCaseTest = LoggingTest;
using ToggleLaunchAtLoginTest = LoggingTest;

}  // namespace

// A window whose start is later than its end wraps past midnight, so 22:00–06:00 holds 23:30 and
// 00:15. The end minute counts through its last second: 06:00:59 is inside, 06:01 is not. When
// start equals end, the window is that single minute, 7:45:00 to 7:45:59. A start of 13:00:30
// still admits 13:00:00, so seconds on the ends do not narrow the window.
TEST(CurfewWindowTest, HoldsBetweenItsInclusiveEndsAlsoOverMidnight) {
  struct Case {
    TimeOfDay start, end, now;
    bool inside;
  };
  const Case cases[] = {
      {{22, 0}, {6, 0}, {23, 30}, true},
      {{22, 0}, {6, 0}, {22, 0}, true},
      {{22, 0}, {6, 0}, {0, 15}, true},
      {{22, 0}, {6, 0}, {6, 0}, true},
      {{22, 0}, {6, 0}, {6, 0, 59}, true},
      {{22, 0}, {6, 0}, {6, 1}, false},
      {{22, 0}, {6, 0}, {21, 59}, false},
      {{22, 0}, {6, 0}, {21, 59, 59}, false},
      {{13, 0}, {15, 0}, {13, 0}, true},
      {{13, 0}, {15, 0}, {15, 0}, true},
      {{13, 0}, {15, 0}, {15, 1}, false},
      {{13, 0}, {15, 0}, {12, 59}, false},
      {{13, 0, 30}, {15, 0, 10}, {13, 0, 0}, true},
      {{7, 45}, {7, 45}, {7, 45, 59}, true},
      {{7, 45}, {7, 45}, {7, 46}, false},
      {{7, 45}, {7, 45}, {7, 44}, false},
  };
  for (const Case& c : cases) {
    // Labels a failing row with its times; the seconds of start and end are not printed.
    SCOPED_TRACE(::testing::Message() << c.start.hour << ":" << c.start.minute << "-" << c.end.hour << ":"
                                      << c.end.minute << " at " << c.now.hour << ":" << c.now.minute << ":"
                                      << c.now.second);
    EXPECT_EQ(EnforceCurfewUseCase::isWithinCurfew(c.now, c.start, c.end), c.inside);
  }
}

// execute takes now, start and end. Outside the window there is no request and no log line. Inside
// there is one request and two info lines. A daemon failure propagates as runtime_error, with one
// critical line that carries the daemon's message.
TEST_F(CurfewUseCaseTest, ShutsDownThroughTheDaemonOnlyInsideTheWindow) {
  FakeDaemonClient daemon;
  EnforceCurfewUseCase useCase(daemon);

  runTask(useCase.execute({21, 59}, {22, 0}, {6, 0}));
  EXPECT_EQ(daemon.shutdownRequests, 0);
  EXPECT_TRUE(logs.lines().isEmpty());

  runTask(useCase.execute({23, 0}, {22, 0}, {6, 0}));
  EXPECT_EQ(daemon.shutdownRequests, 1);
  EXPECT_TRUE(logs.contains("info com.brindlelabs.norv.app: Attempting to shutdown via daemon..."));
  EXPECT_TRUE(logs.contains("info com.brindlelabs.norv.app: Shutdown command sent to daemon successfully."));

  // Clearing the log makes the check for "successfully" apply only to the failing call.
  logs.clear();
  daemon.fail = true;
  EXPECT_THROW(runTask(useCase.execute({23, 0}, {22, 0}, {6, 0})), std::runtime_error);
  EXPECT_TRUE(logs.contains("critical com.brindlelabs.norv.app: Failed to shutdown via daemon: daemon gone."));
  EXPECT_FALSE(logs.contains("successfully"));
}

// Each row runs both as an add and as an update of the stored session. A blank name, including one
// made only of non-ASCII whitespace, yields invalidName even when the duration is also bad, so the
// name is checked first. A zero or negative duration yields invalidDuration.
TEST(ManageDeepWorkSessionsTest, ValidatesNameBeforeDurationWithoutTouchingTheFile) {
  struct Case {
    const char* name;
    std::int64_t duration;
    std::optional<DeepWorkSessionError::Code> expected;
  };
  const Case cases[] = {
      {"   ", 0, DeepWorkSessionError::Code::invalidName},
      {"", 60, DeepWorkSessionError::Code::invalidName},
      {" \n\t ", 60, DeepWorkSessionError::Code::invalidName},
      {"\u00a0\u3000\u2028", 60, DeepWorkSessionError::Code::invalidName},
      {"  Focus  ", 0, DeepWorkSessionError::Code::invalidDuration},
      {"Focus", -5, DeepWorkSessionError::Code::invalidDuration},
      {"  Focus  ", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    for (bool update : {false, true}) {
      SCOPED_TRACE(::testing::Message() << '"' << c.name << "\" " << c.duration << (update ? " update" : " add"));
      // A fresh repository per run keeps its loads and saves counters specific to that case.
      InMemorySettingsRepository repository;
      const DeepWorkSession stored = sessionNamed("Stored", 60);
      repository.stored.deepWorkSessions = {stored};
      // The store is seeded with the repository's document, so it has no reason to load; a
      // rejection must leave both counters at zero.
      SettingsStore store(&repository, repository.stored);
      ManageDeepWorkSessionsUseCase useCase(store);
      // An update reuses the stored session's id so that a match exists; an add gets a fresh id
      // from makeDefault.
      const DeepWorkSession session =
          sessionNamed(c.name, c.duration, update ? std::optional(stored.id()) : std::nullopt);
      try {
        update ? useCase.updateSession(session) : useCase.addSession(session);
        // Only the row without an expected error may reach this line.
        EXPECT_FALSE(c.expected);
      } catch (const DeepWorkSessionError& error) {
        ASSERT_TRUE(c.expected);
        EXPECT_EQ(error.code(), *c.expected);
      }
      if (c.expected) {
        EXPECT_EQ(repository.loads, 0);
        EXPECT_EQ(repository.saves, 0);
      } else {
        EXPECT_EQ(repository.saves, 1);
        // Stored untrimmed.
        EXPECT_EQ(repository.stored.deepWorkSessions.back().name, "  Focus  ");
        // An update replaces the single stored session, while an add appends after it, so back()
        // is the new session in both cases.
        EXPECT_EQ(repository.stored.deepWorkSessions.size(), update ? 1u : 2u);
      }
    }
  }
}

// Sessions A and C share the id twin, with B between them. updateSession changes only the first
// match, and an unknown id saves nothing. deleteSession removes every match and saves even when
// nothing matched. When saving fails, the list in memory and the list in the repository stay as
// they were.
TEST(ManageDeepWorkSessionsTest, UpdatesTheFirstMatchAndDeletesEveryMatch) {
  InMemorySettingsRepository repository;
  const Uuid twin = Uuid::random();
  repository.stored.deepWorkSessions = {sessionNamed("A", 60, twin), sessionNamed("B", 60),
                                        sessionNamed("C", 60, twin)};
  SettingsStore store(&repository, repository.stored);
  ManageDeepWorkSessionsUseCase useCase(store);

  useCase.updateSession(sessionNamed("A2", 120, twin));
  ASSERT_EQ(useCase.getSessions().size(), 3u);
  EXPECT_EQ(repository.stored.deepWorkSessions[0].name, "A2");
  EXPECT_EQ(repository.stored.deepWorkSessions[0].durationInSeconds, 120);
  EXPECT_EQ(repository.stored.deepWorkSessions[2].name, "C");

  // Resetting saves lets the next check show that an update with no match writes nothing.
  repository.saves = 0;
  useCase.updateSession(sessionNamed("Unknown", 60, Uuid::random()));
  EXPECT_EQ(repository.saves, 0);

  useCase.deleteSession(twin);
  ASSERT_EQ(repository.stored.deepWorkSessions.size(), 1u);
  EXPECT_EQ(repository.stored.deepWorkSessions[0].name, "B");
  EXPECT_EQ(repository.saves, 1);

  // Unlike update, a delete with no match still saves: the count goes from 1 to 2.
  useCase.deleteSession(Uuid::random());
  EXPECT_EQ(repository.saves, 2);
  EXPECT_EQ(repository.stored.deepWorkSessions.size(), 1u);

  useCase.addSession(sessionNamed("D", 60));
  ASSERT_EQ(useCase.getSessions().size(), 2u);
  EXPECT_EQ(repository.loads, 0) << "the store holds the document the file has";

  // A change that cannot be saved is not made.
  repository.failSave = true;
  // With failSave set, both add and delete throw, and the checks below show that neither the store
  // nor the repository kept the change.
  EXPECT_THROW(useCase.addSession(sessionNamed("E", 60)), std::system_error);
  EXPECT_THROW(useCase.deleteSession(useCase.getSessions()[0].id()), std::system_error);
  EXPECT_EQ(useCase.getSessions().size(), 2u);
  EXPECT_EQ(repository.stored.deepWorkSessions.size(), 2u);
}

// The token is stored only after signIn returns. An AuthenticationError from signIn passes through
// unchanged and writes no token. A token store that cannot save makes execute throw system_error.
TEST(SignInUseCaseTest, StoresTheTokenOnlyAfterASuccessfulSignIn) {
  FakeAuthRepository auth;
  InMemoryTokensRepository tokens;
  SignInUseCase useCase(auth, tokens);

  runTask(useCase.execute("a@b.c", "pw"));
  EXPECT_EQ(auth.calls, std::vector<std::string>{"signIn a@b.c pw"});
  EXPECT_EQ(tokens.token, "token");

  // Cleared so that the failing sign-in can be shown to write nothing.
  tokens.token.reset();
  auth.signInResult = []() -> std::string { throw AuthenticationError(AuthenticationError::Case::invalidCredentials); };
  try {
    runTask(useCase.execute("a@b.c", "bad"));
    FAIL();
  } catch (const AuthenticationError& error) {
    EXPECT_EQ(error.errorCase(), AuthenticationError::Case::invalidCredentials);
  }
  EXPECT_FALSE(tokens.token);

  auth.signInResult = [] { return std::string("t2"); };
  tokens.failSave = true;
  EXPECT_THROW(runTask(useCase.execute("a@b.c", "pw")), std::system_error);
}

// Only tokenValidationFailed from the token sign-in counts as a refusal: it is rethrown with its
// message, followed by one sign-out that clears the token. Transport, status, serialization and
// any other failure surface as ApiError, with no sign-out and the token kept.
TEST_F(TokenSignInUseCaseTest, SignsOutOnlyWhenTheTokenIsRefused) {
  using norv::core::HttpError;
  struct Case {
    const char* name;
    std::function<void()> failure;
    bool refused;
  };
  const Case cases[] = {
      {"refused", [] { throw AuthenticationError(AuthenticationError::Case::tokenValidationFailed); }, true},
      {"no connection", [] { throw HttpError(HttpError::Kind::transport, "Connection refused"); }, false},
      {"server error", [] { throw HttpError(HttpError::Kind::unacceptableStatus, "502", 502); }, false},
      {"bad reply", [] { throw HttpError(HttpError::Kind::serialization, "not json"); }, false},
      {"other", [] { throw std::runtime_error("boom"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAuthRepository auth;
    // Giving the fake a token lets the test see whether the sign-out cleared it.
    auth.token = "stored";
    auth.tokenSignInResult = c.failure;
    SignInWithAccessTokenUseCase useCase(auth);
    if (c.refused) {
      try {
        runTask(useCase.execute("stored", "HW-UUID"));
        FAIL();
      } catch (const AuthenticationError& error) {
        EXPECT_EQ(error.errorCase(), AuthenticationError::Case::tokenValidationFailed);
        EXPECT_STREQ(error.what(), "Token validation failed.");
      }
    } else {
      // Nothing is known of the token: it stays, and the caller hears that the server was not reached.
      EXPECT_THROW(runTask(useCase.execute("stored", "HW-UUID")), ApiError);
    }
    EXPECT_EQ(auth.signOuts, c.refused ? 1 : 0);
    EXPECT_EQ(auth.token.has_value(), !c.refused);
  }

  // On success the fake records the token and hardware id it was called with, and the stored token
  // is untouched.
  FakeAuthRepository auth;
  auth.token = "stored";
  SignInWithAccessTokenUseCase useCase(auth);
  runTask(useCase.execute("stored", "HW-UUID"));
  EXPECT_EQ(auth.calls, std::vector<std::string>{"signInWithToken stored HW-UUID"});
  EXPECT_EQ(auth.signOuts, 0);
  EXPECT_EQ(auth.token, "stored");

  // A sign-out that cannot remove the token still reports the validation failure.
  auth.tokenSignInResult = [] { throw AuthenticationError(AuthenticationError::Case::tokenValidationFailed); };
  // When the sign-out itself fails, the caller still gets the validation failure rather than the
  // sign-out error.
  auth.failSignOut = true;
  try {
    runTask(useCase.execute("stored", "HW-UUID"));
    FAIL();
  } catch (const AuthenticationError& error) {
    EXPECT_EQ(error.errorCase(), AuthenticationError::Case::tokenValidationFailed);
  }
  // The token's text never reaches the log, even on the failure paths.
  EXPECT_FALSE(logs.contains("stored"));
}

// The autostart entry is changed first, and launchAtLogin is saved only when that succeeds. If
// autostart fails, execute throws, logs one critical line and never touches the repository. If the
// save fails afterwards, execute also throws and logs a second line, and the store keeps false.
TEST_F(ToggleLaunchAtLoginTest, RecordsTheChoiceOnlyWhenTheAutostartEntryFollowed) {
  InMemorySettingsRepository repository;
  SettingsStore store(&repository);
  FakeAutostartEntry autostartEntry;
  ToggleLaunchAtLoginUseCase useCase(store, autostartEntry);

  useCase.execute(true);
  EXPECT_EQ(autostartEntry.registerCalls, 1);
  EXPECT_TRUE(autostartEntry.registered);
  EXPECT_TRUE(repository.stored.launchAtLogin);
  useCase.execute(false);
  EXPECT_EQ(autostartEntry.unregisterCalls, 1);
  EXPECT_FALSE(autostartEntry.registered);
  EXPECT_FALSE(repository.stored.launchAtLogin);

  autostartEntry.fail = true;
  // Zeroing both counters lets the sum check cover only the failing call.
  repository.saves = repository.loads = 0;
  EXPECT_THROW(useCase.execute(true), std::system_error);
  EXPECT_FALSE(repository.stored.launchAtLogin);
  EXPECT_EQ(repository.loads + repository.saves, 0);
  // Only the prefix is compared, because the line continues past the use case name.
  ASSERT_EQ(logs.lines().size(), 1);
  EXPECT_TRUE(
      logs.lines().front().startsWith("critical com.brindlelabs.norv.app: Error: autostart: Permission denied at "
                                      "Domain/ToggleLaunchAtLoginUseCase "))
      << logs.lines().front().toStdString();

  autostartEntry.fail = false;
  repository.failSave = true;
  EXPECT_THROW(useCase.execute(true), std::system_error);
  EXPECT_EQ(logs.lines().size(), 2);
  // The in-memory store did not take the change the repository refused.
  EXPECT_FALSE(store.settings().launchAtLogin);
}
