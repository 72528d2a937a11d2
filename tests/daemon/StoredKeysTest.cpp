// The Daemon follows the stored session keys by itself: keys the app wrote but
// never told of (it was ended in between) mean their session's block; keys it
// has already acted on (a stop or a break leaves them a moment longer) do not;
// a session in force ends at its stored end, or once its keys are removed.
#include "tests/daemon/support/DaemonFixture.h"

#include "core/utils/Iso8601.h"

using namespace norv::daemon_test;

namespace {

struct StoredKeys : DaemonFixture {
  void SetUp() override {
    settings.websiteBlockerSettings = websites(true, true, {"standalone.example"});
    settings.deepWorkSessions = {
        session(kSessionId, 1500, websites(true, true, {"session.example"}), apps(false, false, {}))};
    daemon.start();
    worker.runReady();
    web.calls.clear();
  }
  std::string endIn(std::chrono::minutes minutes) { return norv::core::iso8601String(kNow + minutes); }
  void removeKeys() {
    defaults.removeObject("sessionId");
    defaults.removeObject("sessionExpiresAt");
  }
  // Time for several looks at the keys.
  std::vector<Call> callsAfterAWhile() {
    web.calls.clear();
    worker.advance(5 * Daemon::kKeysCheckInterval);
    return web.calls;
  }
};

const Call kSessionBlock{"start", {"session.example"}, {}, false};
const std::string kZeroId = "3B241101-E2BB-4255-8CAF-4136C566A962";
const Call kStandaloneBlock{"start", {"standalone.example"}, {}, false};

}  // namespace

TEST_F(StoredKeys, KeysWithoutANoticeStartTheirSessionOnce) {
  storeKeys(kSessionId, endIn(20min));
  EXPECT_EQ(callsAfterAWhile(), std::vector<Call>{kSessionBlock});
  EXPECT_TRUE(log.contains("of which no notice came; enforcing it."));
  EXPECT_EQ(defaults.string("sessionExpiresAt"), endIn(20min)) << "the stored end stands";
  EXPECT_TRUE(callsAfterAWhile().empty()) << "the same keys are acted on once";

  // The keys removed, with no app to say so: straight from the session's block to the standalone one.
  removeKeys();
  EXPECT_EQ(callsAfterAWhile(), std::vector<Call>{kStandaloneBlock});
  EXPECT_TRUE(
      log.contains(QString::fromStdString("The keys of session " + kSessionId + " were removed; lifting its block.")));
  // A new run of the same session stores a new end.
  storeKeys(kSessionId, endIn(25min));
  EXPECT_EQ(callsAfterAWhile(), std::vector<Call>{kSessionBlock});
}

// With or without the app: a session in force ends at its stored end, to the
// moment, whether its keys came with a notice or without one.
TEST_F(StoredKeys, ASessionInForceEndsAtItsStoredEnd) {
  // The wall clock and the worker's time, moved on together.
  const auto pass = [&](std::chrono::milliseconds total) {
    for (std::chrono::milliseconds step{100}, gone{0}; gone < total; gone += step) {
      clock.advance(step);
      worker.advance(step);
    }
  };
  for (const bool noticed : {false, true}) {
    SCOPED_TRACE(noticed ? "started by a notice" : "taken from the stored keys");
    clock.setWallTime(kNow);
    storeKeys(kSessionId, endIn(20min));
    if (noticed)
      sendStart(kSessionId);
    else
      callsAfterAWhile();
    web.calls.clear();
    pass(20min - 100ms);
    EXPECT_TRUE(web.calls.empty()) << "before the end";
    pass(100ms);
    EXPECT_EQ(web.calls, std::vector<Call>{kStandaloneBlock}) << "at the end";
    EXPECT_TRUE(log.contains(
        QString::fromStdString("Session " + kSessionId + " has reached its stored end; lifting its block.")));
    EXPECT_TRUE(callsAfterAWhile().empty()) << "ended once";
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
  }
}

// A session with a closing break holds its block past its stored end, through the break: until the
// app takes the keys out after it, or, with no app to do so, until the break's length has passed too.
TEST_F(StoredKeys, ASessionsClosingBreakKeepsItsBlockPastItsStoredEnd) {
  const auto pass = [&](std::chrono::milliseconds total) {
    for (std::chrono::milliseconds step{100}, gone{0}; gone < total; gone += step) {
      clock.advance(step);
      worker.advance(step);
    }
  };
  auto withBreak = settings.deepWorkSessions.front();
  withBreak.breakSettings.isEnabled = true;
  withBreak.breakSettings.breakDurationInSeconds = 300;
  settings.deepWorkSessions = {withBreak};
  for (const bool appThere : {true, false}) {
    SCOPED_TRACE(appThere ? "the app ends the break" : "the app is gone during the break");
    clock.setWallTime(kNow);
    storeKeys(kSessionId, endIn(20min));
    sendStart(kSessionId);
    web.calls.clear();
    pass(20min);
    send(R"({"deepWorkSessionBreakHasStarted":{}})");
    pass(5min);
    EXPECT_TRUE(web.calls.empty()) << "through the break";
    if (appThere) {
      removeKeys();
      send(R"({"deepWorkSessionHasStopped":{}})");
    } else {
      pass(1min);
    }
    EXPECT_EQ(web.calls, std::vector<Call>{kStandaloneBlock}) << "after the break";
    EXPECT_TRUE(callsAfterAWhile().empty()) << "ended once";
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
  }
}

TEST_F(StoredKeys, KeysLeftAfterABreakDoNotStartTheSessionAgain) {
  storeKeys(kSessionId, endIn(20min));
  sendStart(kSessionId);
  send(R"({"deepWorkSessionBreakHasStarted":{}})");
  EXPECT_TRUE(callsAfterAWhile().empty());
}

// What the daemon enforces follows the stored keys: the app takes them out before
// it tells of a stop, so a stop while they still hold their session is a peer's
// word against them. Once one such line lifted the block for good (the keys were
// marked acted on) while the app still showed the session.
TEST_F(StoredKeys, AStopTheStoredKeysContradictLeavesTheSessionsBlock) {
  const std::string stop = R"({"deepWorkSessionHasStopped":{}})";
  struct Case {
    const char* name;
    std::function<void()> before;  // what is done to the keys before the stop
    bool lifted;                   // by the stop itself
  } cases[] = {
      {"the keys stand", [] {}, false},
      {"the keys taken out first, as the app does", [&] { removeKeys(); }, true},
      {"the end moved into the past", [&] { storeKeys(kSessionId, endIn(-1min)); }, true},
      {"the keys of a session of no length", [&] { storeKeys(kZeroId, endIn(20min)); }, true},
  };
  settings.deepWorkSessions.push_back(session(kZeroId, 0, websites(true, true, {"zero.example"}), {}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storeKeys(kSessionId, endIn(20min));
    sendStart(kSessionId);
    web.calls.clear();
    c.before();
    send(stop);
    const std::vector<Call> none;
    EXPECT_EQ(web.calls, c.lifted ? std::vector<Call>{kStandaloneBlock} : none);
    EXPECT_EQ(log.contains("A stop came while the stored keys hold session " + QString::fromStdString(kSessionId)),
              !c.lifted);
    // Nor later: the keys still stand, and were not marked acted on by the stop.
    EXPECT_TRUE(callsAfterAWhile().empty());
    // A peer's flood of stops changes nothing either (lifted, it puts the standalone block in once more).
    for (int i = 0; i < 1000; ++i) daemon.didReceiveMessage(stop);
    EXPECT_EQ(callsAfterAWhile(), c.lifted ? std::vector<Call>{kStandaloneBlock} : none);
    // Once the keys go, the block goes with them.
    removeKeys();
    EXPECT_EQ(callsAfterAWhile(), c.lifted ? none : std::vector<Call>{kStandaloneBlock});
    log.clear();
  }
}

// A stop whose keys name a session not in force takes that session up: the keys say
// what runs, and the stop is no reason to leave them unread.
TEST_F(StoredKeys, AStopWhileTheKeysNameAnotherSessionEnforcesThatSession) {
  const auto other = session(kOtherId, 1500, websites(true, true, {"other.example"}), apps(false, false, {}));
  settings.deepWorkSessions.push_back(other);
  storeKeys(kSessionId, endIn(20min));
  sendStart(kSessionId);
  web.calls.clear();
  storeKeys(kOtherId, endIn(20min));
  send(R"({"deepWorkSessionHasStopped":{}})");
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"other.example"}, {}, false}}));
  EXPECT_TRUE(callsAfterAWhile().empty());
}

// Keys whose end passed inside a closing break's leeway (the break's length and a
// minute for the app to start it): the daemon started now and the daemon running
// when they are stored give one answer, from one reading of the keys. Once the
// first enforced keys 50 s past their end, the second ignored them.
TEST_F(StoredKeys, KeysInsideAClosingBreaksLeewayGetOneAnswerOnEitherPath) {
  struct Case {
    const char* name;
    std::chrono::seconds breakLength;  // as the file gives it; 0: no closing break
    std::chrono::seconds sinceEnd;
    bool enforced;
  } cases[] = {
      // The app offers a minute at the least, and mends 20 s to it: held up to 2 min past the end.
      {"a 20-second break, 50 s after the end", 20s, 50s, true},
      {"a 20-second break, 119 s after the end", 20s, 119s, true},
      {"a 20-second break, 120 s after the end", 20s, 120s, false},
      {"a 5-minute break, 4 min after the end", 300s, 240s, true},
      {"a 5-minute break, 6 min after the end", 300s, 360s, false},
      {"no closing break, 1 s after the end", 0s, 1s, false},
  };
  for (const auto& c : cases) {
    for (const bool started : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (started ? ", a daemon started now" : ", a daemon running"));
      auto closing = session(kSessionId, 1500, websites(true, true, {"session.example"}), apps(false, false, {}));
      closing.breakSettings.isEnabled = c.breakLength.count() > 0;
      closing.breakSettings.breakDurationInSeconds = c.breakLength.count();
      settings.deepWorkSessions = {closing};
      web.calls.clear();
      storeKeys(kSessionId, norv::core::iso8601String(clock.wallNow() - c.sinceEnd));
      if (started) {
        keeper.stop();
        EXPECT_EQ(daemon.restoreSession(), c.enforced);
      } else {
        worker.advance(Daemon::kKeysCheckInterval);
      }
      const std::vector<Call> none;
      EXPECT_EQ(web.calls, c.enforced ? std::vector<Call>{kSessionBlock} : none);
      removeKeys();
      worker.advance(Daemon::kKeysCheckInterval);
    }
  }
}

// The keys the daemon wrote itself are those it acted on, whatever part of a
// second the clock was in: the end is stored in whole seconds.
TEST_F(StoredKeys, KeysTheDaemonWroteItselfDoNotStartTheSessionAgain) {
  using namespace std::chrono_literals;
  struct Case {
    const char* name;
    std::optional<std::string> storedEnd;
    std::chrono::milliseconds intoTheSecond;
  } cases[] = {
      {"no keys, on the second", std::nullopt, 0ms},
      {"no keys, within a second", std::nullopt, 400ms},
      {"an end that does not parse, within a second", "soon", 700ms},
      {"an end beyond its length, within a second", endIn(90min), 250ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock.setWallTime(kNow + c.intoTheSecond);
    if (c.storedEnd) storeKeys(kSessionId, *c.storedEnd);
    sendStart(kSessionId);
    ASSERT_EQ(web.calls, std::vector<Call>{kSessionBlock});
    EXPECT_TRUE(callsAfterAWhile().empty());
    EXPECT_FALSE(log.contains("of which no notice came"));

    send(R"({"deepWorkSessionHasStopped":{}})");
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
    web.calls.clear();
  }
}

TEST_F(StoredKeys, KeysThatNameNoSessionItCanReadChangeNothing) {
  auto zero = session(kZeroId, 0, websites(true, true, {"zero.example"}), apps(false, false, {}));
  settings.deepWorkSessions.push_back(zero);
  struct Case {
    const char* name;
    std::string id;
    std::string end;
    bool readable;
  } cases[] = {
      {"an id no session has", kOtherId, endIn(20min), true},
      {"an end that has passed", kSessionId, endIn(-1min), true},
      {"an end that does not parse", kSessionId, "soon", true},
      {"a session of no length", kZeroId, endIn(20min), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settingsReadable = c.readable;
    storeKeys(c.id, c.end);
    EXPECT_TRUE(callsAfterAWhile().empty());
    EXPECT_EQ(defaults.string("sessionId"), c.id) << "keys are the app's to remove";
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
  }
}

// Keys of no known session are deleted; a deletion that could not be written is
// reported as such, never followed by "Session has been deleted.".
TEST_F(StoredKeys, ADeletionThatCouldNotBeWrittenSaysSo) {
  storeKeys(kOtherId, endIn(20min));
  defaults.writesFail = true;
  sendStart(kOtherId);
  EXPECT_TRUE(log.contains("The session keys could not be deleted; they stay in the shared defaults."));
  EXPECT_FALSE(log.contains("Session has been deleted."));

  defaults.writesFail = false;
  sendStart(kOtherId);
  EXPECT_TRUE(log.contains("Session has been deleted."));
  EXPECT_FALSE(defaults.string("sessionId"));
}

// Enforcing takes a while (hosts file, filter, name caches): keys the app
// changes meanwhile are a change all the same, and are acted on at the next look.
// An end moved into the past ends the session in force, then or later.
TEST_F(StoredKeys, KeysChangedWhileOrAfterEnforcingAreActedOn) {
  const auto otherSession = session(kOtherId, 1500, websites(true, true, {"other.example"}), apps(false, false, {}));
  const Call otherBlock{"start", {"other.example"}, {}, false};
  struct Case {
    const char* name;
    bool whileEnforcing;
    std::string id;
    std::chrono::minutes end;
    Call next;
  } cases[] = {
      {"another session's keys, while enforcing", true, kOtherId, 25min, otherBlock},
      {"the end moved into the past, while enforcing", true, kSessionId, -1min, kStandaloneBlock},
      {"the end moved into the past, later", false, kSessionId, -1min, kStandaloneBlock},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings.deepWorkSessions.push_back(otherSession);
    storeKeys(kSessionId, endIn(20min));
    const auto change = [&] { storeKeys(c.id, endIn(c.end)); };
    if (c.whileEnforcing) web.duringStart = change;
    sendStart(kSessionId);
    ASSERT_EQ(web.calls, std::vector<Call>{kSessionBlock});
    if (!c.whileEnforcing) {
      EXPECT_TRUE(callsAfterAWhile().empty());
      change();
    }
    EXPECT_EQ(callsAfterAWhile(), std::vector<Call>{c.next});
    EXPECT_TRUE(callsAfterAWhile().empty()) << "acted on once";

    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
    send(R"({"deepWorkSessionHasStopped":{}})");
    settings.deepWorkSessions.pop_back();
    web.calls.clear();
  }
}

// An end further off than the session runs (edited in, or a clock that went
// back) is brought back to now plus the session's length, as the app does on a
// resume, and stored so: the session ends then, however it was taken up.
TEST_F(StoredKeys, AnEndFurtherOffThanTheSessionRunsIsBroughtBackToItsLength) {
  const auto pass = [&](std::chrono::milliseconds total) {
    for (std::chrono::milliseconds step{500}, gone{0}; gone < total; gone += step) {
      clock.advance(step);
      worker.advance(step);
    }
  };
  enum class How { notice, keysAlone, restart };
  const struct Case {
    const char* name;
    How how;
  } cases[] = {{"a start notice", How::notice}, {"keys without a notice", How::keysAlone}, {"a restart", How::restart}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock.setWallTime(kNow);
    storeKeys(kSessionId, norv::core::iso8601String(kNow + std::chrono::days(400)));
    if (c.how == How::notice) sendStart(kSessionId);
    if (c.how == How::keysAlone) callsAfterAWhile();
    if (c.how == How::restart) daemon.restoreSession();
    const std::string clamped = norv::core::iso8601String(clock.wallNow() + 1500s);
    EXPECT_EQ(defaults.string("sessionExpiresAt"), clamped);
    EXPECT_EQ(defaults.string("sessionId"), kSessionId);
    web.calls.clear();
    pass(1500s - 500ms);
    EXPECT_TRUE(web.calls.empty()) << "before the session's length";
    pass(1s);
    EXPECT_EQ(web.calls, std::vector<Call>{kStandaloneBlock}) << "at its length, not 400 days on";
    EXPECT_TRUE(callsAfterAWhile().empty()) << "the end written back is no new session";
    removeKeys();
    worker.advance(Daemon::kKeysCheckInterval);
  }
}
