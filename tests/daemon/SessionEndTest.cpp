// A running session ends when the app said it would: the daemon takes up the
// end stored at the start, on the start notice, on a resume and after its own
// restart, and reckons one itself only when none is known.
#include "core/utils/Iso8601.h"

#include "tests/daemon/support/DaemonFixture.h"
#include "tests/daemon/support/ScheduledSession.h"

#include <algorithm>
#include <limits>

using namespace norv::daemon_test;

namespace {

// A 6-minute window; its duration field is left over from before the schedule was turned on.
norv::core::DeepWorkSession scheduledSession(const std::string& id) {
  return norv::test::withWindow(session(id, 7200, websites(true, true, {"s.com"}), {}), 6);
}

}  // namespace

TEST_F(DaemonFixture, TheKeeperTakesUpTheKeysTheAppStored) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* name;
    bool scheduled;
    std::optional<std::string> storedId, storedEnd;
    std::optional<std::string> held;  // the end the keeper holds from an earlier notice
    std::string id, end;
    Keys writes;
  } cases[] = {
      {"the app's keys", false, kSessionId, "2026-03-14T09:31:00Z", {}, kSessionId, "2026-03-14T09:31:00Z", {}},
      {"an end with a fraction, as written",
       false,
       kSessionId,
       "2026-03-14T09:45:00.250Z",
       {},
       kSessionId,
       "2026-03-14T09:45:00.250Z",
       {}},
      {"an end with an offset, as written",
       false,
       kSessionId,
       "2026-03-14T11:31:00+02:00",
       {},
       kSessionId,
       "2026-03-14T11:31:00+02:00",
       {}},
      {"a lower-case id",
       false,
       "6f9619ff-8b86-d011-b42d-00c04fc964ff",
       "2026-03-14T09:31:00Z",
       {},
       kSessionId,
       "2026-03-14T09:31:00Z",
       {"sessionId"}},
      {"the keys of the session the app started next (a late notice)",
       false,
       kOtherId,
       "2026-03-14T09:40:00Z",
       {},
       kOtherId,
       "2026-03-14T09:40:00Z",
       {}},
      {"an end whose id the app already removed",
       false,
       {},
       "2026-03-14T09:31:00Z",
       {},
       kSessionId,
       "2026-03-14T09:31:00Z",
       {"sessionId"}},
      {"no keys: a full duration from now",
       false,
       {},
       {},
       {},
       kSessionId,
       "2026-03-14T09:55:00Z",
       {"sessionId", "sessionExpiresAt"}},
      {"no keys, scheduled: the window from now",
       true,
       {},
       {},
       {},
       kSessionId,
       "2026-03-14T09:36:00Z",
       {"sessionId", "sessionExpiresAt"}},
      {"an end that does not parse",
       false,
       kSessionId,
       "soon",
       {},
       kSessionId,
       "2026-03-14T09:55:00Z",
       {"sessionExpiresAt"}},
      {"an end that does not parse, one held",
       false,
       kSessionId,
       "soon",
       "2026-03-14T09:31:00Z",
       kSessionId,
       "2026-03-14T09:31:00Z",
       {"sessionExpiresAt"}},
      {"no end, one held",
       false,
       kSessionId,
       {},
       "2026-03-14T09:31:00Z",
       kSessionId,
       "2026-03-14T09:31:00Z",
       {"sessionExpiresAt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings.deepWorkSessions = {c.scheduled ? scheduledSession(kSessionId)
                                             : session(kSessionId, 1500, websites(true, true, {"s.com"}), {})};
    keeper.stop();
    if (c.held) keeper.start(kSessionId, *norv::core::fromISO8601String(*c.held));
    defaults.clear();
    if (c.storedId) defaults.put("sessionId", *c.storedId);
    if (c.storedEnd) defaults.put("sessionExpiresAt", *c.storedEnd);
    clearRecords();

    sendStart(kSessionId);
    EXPECT_EQ(defaults.writes(), c.writes);
    EXPECT_EQ(keeper.sessionId(), c.id);
    EXPECT_EQ(keeper.sessionExpiresAt(), norv::core::fromISO8601String(c.end));
    EXPECT_EQ(defaults.string("sessionId"), c.id);
    EXPECT_EQ(defaults.string("sessionExpiresAt"), c.end);
    EXPECT_FALSE(web.calls.empty());  // the notice's session is enforced all the same
  }
}

TEST_F(DaemonFixture, ARestartAndAResumeLaterKeepTheEndOfTheStart) {
  struct Case {
    const char* name;
    norv::core::DeepWorkSession session;
    std::string end;  // what the app stored when it started the session at 09:30
  } cases[] = {
      {"a 60-second session", session(kSessionId, 60, websites(true, true, {"s.com"}), {}), "2026-03-14T09:31:00Z"},
      {"a 6-minute window with a duration of 7,200 seconds", scheduledSession(kSessionId), "2026-03-14T09:36:00Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings.deepWorkSessions = {c.session};
    clock.setWallTime(kNow);
    keeper.stop();
    defaults.clear();
    storeKeys(kSessionId, c.end);
    clearRecords();
    sendStart(kSessionId);
    EXPECT_EQ(defaults.string("sessionExpiresAt"), c.end);

    // Twenty seconds in, the daemon restarts: a new process, a new keeper.
    clock.advance(20s);
    SharedDefaultsMonitor restartedKeeper(defaults);
    Daemon restarted(
        DaemonServices{defaults, load, restartedKeeper, web, blocker, worker, commands, clock, "/root/sbin/shutdown"});
    restarted.restoreSession();
    EXPECT_EQ(restartedKeeper.sessionExpiresAt(), norv::core::fromISO8601String(c.end));
    EXPECT_EQ(defaults.string("sessionExpiresAt"), c.end);

    // Ten seconds later the app, relaunched, resumes and says so.
    clock.advance(10s);
    restarted.handleSessionStart(kSessionId);
    EXPECT_EQ(restartedKeeper.sessionExpiresAt(), norv::core::fromISO8601String(c.end));
    EXPECT_EQ(defaults.string("sessionExpiresAt"), c.end);
    EXPECT_TRUE(defaults.writes().empty());
  }
}

TEST_F(DaemonFixture, ADurationTheClockCannotAddEndsWithinADayOrIsNoSessionInsteadOfWrapping) {
  // The settings file is the user's to edit: any 64-bit duration can come in. A
  // length runs for a day at most; one of no second is no session, as the app reads it.
  struct Case {
    const char* name;
    std::int64_t seconds;
    std::optional<norv::core::Date> end;  // none: not enforced, and the keys go
  } cases[] = {
      {"sum beyond the clock", 7'500'000'000, kNow + 24h},
      {"seconds beyond the clock", 10'000'000'000, kNow + 24h},
      {"largest", std::numeric_limits<std::int64_t>::max(), kNow + 24h},
      {"most negative", std::numeric_limits<std::int64_t>::min(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings.deepWorkSessions = {session(kSessionId, c.seconds, websites(true, true, {"s.com"}), {})};
    // No end stored: the daemon reckons one from the duration.
    keeper.stop();
    defaults.clear();
    defaults.put("sessionId", kSessionId);
    web.calls.clear();
    sendStart(kSessionId);
    const auto stored = defaults.string("sessionExpiresAt");
    EXPECT_EQ(stored.has_value(), c.end.has_value());
    EXPECT_EQ(web.calls.empty(), !c.end.has_value());
    EXPECT_EQ(defaults.string("sessionId").has_value(), c.end.has_value());
    if (stored) {
      EXPECT_EQ(norv::core::fromISO8601String(*stored), c.end) << *stored;
    }
  }
}

// The machine sleeps through a session's end, or its closing break's: the worker's
// timers, on the steady clock, did not count the sleep. At the wake the wall clock
// is read and what ended meanwhile ends then, not at some later look.
TEST_F(DaemonFixture, ASessionWhoseEndPassedInSleepEndsAtTheWake) {
  struct Case {
    const char* name;
    bool closingBreak;
    std::chrono::minutes asleep;
    bool lifted;
  } cases[] = {
      {"asleep past its end", false, 60min, true},
      {"asleep past its closing break", true, 60min, true},
      {"asleep into its closing break", true, 27min, false},
      {"asleep within it", false, 10min, false},
  };
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = session(kSessionId, 1500, websites(true, true, {"s.com"}), {});
    s.breakSettings.isEnabled = c.closingBreak;
    s.breakSettings.breakDurationInSeconds = 300;
    settings.deepWorkSessions = {s};
    clock.setWallTime(kNow);
    storeKeys(kSessionId, norv::core::iso8601String(kNow + 25min));
    sendStart(kSessionId);
    clearRecords();

    // The wall clock moves on; the worker's time does not.
    clock.advance(c.asleep);
    daemon.machineDidWake();
    EXPECT_EQ(worker.pendingReady(), 1u);
    worker.runReady();
    const std::vector<Call> standalone{{"start", {"standalone.com"}, {}, false}};
    EXPECT_EQ(web.calls, c.lifted ? standalone : std::vector<Call>{});
    EXPECT_EQ(log.contains(QString::fromStdString("Session " + kSessionId +
                                                  " ended while the machine slept; lifting its block.")),
              c.lifted);

    defaults.clear();
    send(R"({"deepWorkSessionHasStopped":{}})");
  }
}

TEST(SharedDefaultsMonitor, WritesBackOnlyTheKeysThatAreMissingOrDiffer) {
  const auto e0 = "2026-03-14T09:40:00Z";
  const auto e1 = "2026-03-14T09:45:00Z";
  struct Case {
    const char* name;
    std::optional<std::string> storedId, storedExpiry;
    std::vector<std::string> writes;
  } cases[] = {
      {"both missing", std::nullopt, std::nullopt, {"sessionId", "sessionExpiresAt"}},
      {"same id, other expiry", "ID", e0, {"sessionExpiresAt"}},
      {"both the same", "ID", e1, {}},
      {"other id", "OTHER", e1, {"sessionId"}},
  };
  for (auto& c : cases) {
    norv::test::FakeSharedDefaults defaults;
    if (c.storedId) defaults.put("sessionId", *c.storedId);
    if (c.storedExpiry) defaults.put("sessionExpiresAt", *c.storedExpiry);
    SharedDefaultsMonitor keeper(defaults);
    const auto restored = keeper.start("ID", *norv::core::fromISO8601String(e1));
    EXPECT_EQ(defaults.writes(), c.writes) << c.name;
    EXPECT_EQ(restored.sessionId, std::count(c.writes.begin(), c.writes.end(), "sessionId") == 1) << c.name;
    EXPECT_EQ(defaults.string("sessionId"), "ID");
    EXPECT_EQ(defaults.string("sessionExpiresAt"), e1);

    // A stop forgets the values and leaves the suite alone.
    keeper.stop();
    EXPECT_FALSE(keeper.sessionId());
    defaults.clearRecords();
    keeper.restoreSessionKeys();
    EXPECT_TRUE(defaults.writes().empty());
    EXPECT_TRUE(defaults.removals().empty());
    EXPECT_EQ(defaults.string("sessionId"), "ID");
  }
}

TEST(SharedDefaultsMonitor, ReadsTheStoredEndAsATimeOrNone) {
  using namespace std::chrono;
  const auto at0931 = sys_days{year{2026} / 3 / 14} + 9h + 31min;
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::optional<norv::core::Date> end;
  } cases[] = {
      {"UTC", "2026-03-14T09:31:00Z", at0931},
      {"an offset", "2026-03-14T11:31:00+02:00", at0931},
      {"a fraction", "2026-03-14T09:31:00.250Z", at0931 + 250ms},
      {"no zone", "2026-03-14T09:31:00", std::nullopt},
      {"a date alone", "2026-03-14", std::nullopt},
      {"garbage", "soon", std::nullopt},
      {"empty", "", std::nullopt},
      {"missing", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    norv::test::FakeSharedDefaults defaults;
    if (c.stored) defaults.put("sessionExpiresAt", *c.stored);
    const SharedDefaultsMonitor keeper(defaults);
    EXPECT_EQ(keeper.storedEnd(), c.end);
  }
}
