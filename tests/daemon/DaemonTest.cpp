/*
 * Drives the daemon through its test fixture and checks four things: what it sends to the website
 * blocker and the application blocker, what it logs, which shared-defaults keys it reads, writes
 * or removes, and which commands it runs. Messages arrive as JSON text through didReceiveMessage,
 * and their work waits on the fixture's worker until runReady. The batching tests call
 * didReceiveMessage directly and count pendingReady before running. Each website result is a Call
 * holding the blocked list, the allowed list and the block-all flag. The cases cover start-up,
 * standalone settings, settings notices, session start, break and stop, restoring stored keys,
 * shutdown and option parsing.
 */
#include "core/utils/Iso8601.h"
#include "daemon/DaemonProcess.h"

#include "tests/daemon/support/DaemonFixture.h"
#include "tests/support/TestEnvironment.h"

#include <limits>

using namespace norv::daemon;
using namespace norv::daemon_test;

// Start-up logs its first line at once but applies the settings, and logs that it has started,
// only when the worker runs. For example, websites(true, true, {a.com}, {ok.com}) becomes one
// start Call with a.com blocked, ok.com allowed and block-all false.
TEST_F(DaemonFixture, StartUpAppliesTheStandaloneSettingsThenSaysItHasStarted) {
  settings.websiteBlockerSettings = websites(true, true, {"a.com"}, {"ok.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"org.x.X", "org.y.Y"});
  daemon.start();
  EXPECT_TRUE(log.contains("Norv daemon starting..."));
  EXPECT_FALSE(log.contains("Norv daemon has started."));
  worker.runReady();
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"a.com"}, {"ok.com"}, false}}));
  EXPECT_TRUE(blocker.isRunning());
  EXPECT_EQ(blocker.blockedIdentifiers(), (std::set<std::string>{"org.x.X", "org.y.Y"}));
  EXPECT_EQ(log.lines().back(), "Norv daemon has started.");
  // With no session keys stored, start-up writes nothing to the shared defaults.
  EXPECT_TRUE(defaults.writes().empty());
}

// The first flag of websites and apps is the on switch, and a false second flag gives the rows
// named not at system level. Any off switch, or empty lists without block-all, becomes a single
// stop and no application blocking.
TEST_F(DaemonFixture, StandaloneRulesForEachCombinationOfFlags) {
  // One row: the standalone website and application settings, the exact calls the web blocker must
  // get, and whether application blocking runs afterwards.
  struct Case {
    const char* name;
    norv::core::WebsiteBlockerSettings web;
    norv::core::BlockedApplicationsSettings apps;
    std::vector<Call> calls;
    bool appBlocking;
  } cases[] = {
      {"all off", websites(false, true, {"a.com"}), apps(false, true, {"x"}), {{"stop"}}, false},
      {"not at system level", websites(true, false, {"a.com"}), apps(true, false, {"x"}), {{"stop"}}, false},
      // Nothing to block lifts whatever a list blocked before.
      {"nothing listed", websites(true, true, {}), apps(true, true, {}), {{"stop"}}, false},
      {"block all with nothing collected",
       websites(true, true, {}, {"w.com"}, true),
       apps(true, true, {"x"}),
       {{"start", {}, {"w.com"}, true}},
       true},
  };
  for (auto& c : cases) {
    settings.websiteBlockerSettings = c.web;
    settings.blockedApplicationsSettings = c.apps;
    // The blocker is started before each row, so a row expecting false shows that
    // launchStandaloneServices stopped it, not merely that it never ran.
    blocker.start();
    // Cleared so each row's expected calls cover only its own launch.
    web.calls.clear();
    daemon.launchStandaloneServices();
    EXPECT_EQ(web.calls, c.calls) << c.name;
    EXPECT_EQ(blocker.isRunning(), c.appBlocking) << c.name;
  }
}

// Nothing read while unreadable reaches either blocker. The blocker started beforehand stays
// running, so no stop was sent in its place either.
TEST_F(DaemonFixture, UnreadableSettingsChangeNothingAtStartUpOrOnSettingsMessages) {
  settingsReadable = false;
  blocker.start();
  daemon.start();
  worker.runReady();
  send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  send(R"({"applicationBlockingSettingsDidUpdate":{}})");
  EXPECT_TRUE(web.calls.empty());
  EXPECT_TRUE(blocker.isRunning());
}

// A settings file that cannot be read (damaged, nested too deep, another owner's)
// is said in the log, once for each reason, and the settings read last stay in
// force. Once it read as "no settings" in silence, and the next session's end
// lifted the system-level block.
TEST_F(DaemonFixture, UnreadableSettingsAreSaidAndTheSettingsReadLastStand) {
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"standalone.app"});
  // The session's lists differ from the standalone ones, so the calls after the stop show which
  // settings were applied.
  settings.deepWorkSessions = {session(kSessionId, 1500, websites(true, true, {"s.com"}), apps(true, true, {"s.app"}))};
  daemon.start();
  worker.runReady();
  // The keys are stored before the start, as the app writes them before telling the daemon.
  storeKeys(kSessionId, "2026-03-14T09:55:00Z");
  sendStart(kSessionId);
  clearRecords();

  // With the settings now unreadable and the keys removed, the stop must still end the session and
  // fall back to the standalone lists read at start-up.
  settingsReadable = false;
  defaults.clear();
  send(R"({"deepWorkSessionHasStopped":{}})");
  // The expected start has an empty allowed list because the standalone website settings here give
  // none.
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"standalone.com"}, {}, false}}));
  EXPECT_EQ(blocker.blockedIdentifiers(), std::set<std::string>{"standalone.app"});
  const QString said =
      "Cannot read the console user's settings (unreadable settings); the settings read last stay in force.";
  EXPECT_EQ(log.lines().count(said), 1);
  // Three more notices while the file stays unreadable add no second line: the failure is logged
  // once until a read succeeds.
  for (int i = 0; i < 3; ++i) send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(log.lines().count(said), 1) << "said once";

  // Read again: what it holds is in force, and the next failure is said again.
  settingsReadable = true;
  settings.websiteBlockerSettings = websites(true, true, {"next.com"});
  web.calls.clear();
  // A good read applies next.com at once and resets the logged-once state, so the failure sent
  // right after it is logged a second time.
  send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"next.com"}, {}, false}}));
  settingsReadable = false;
  send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(log.lines().count(said), 2);
}

// Each text is rejected: empty, not JSON, a non-object, an empty object, a notice whose value is
// not an object, two notices in one object, a start with no sessionId, a start whose sessionId
// does not parse, and an unknown notice name.
TEST_F(DaemonFixture, MalformedMessagesAreLoggedAndDropped) {
  for (const char* text :
       {"", "not json", "[]", "{}", R"({"shutdownSystem":true})",
        R"({"shutdownSystem":{},"deepWorkSessionHasStopped":{}})", R"({"deepWorkSessionHasStarted":{}})",
        R"({"deepWorkSessionHasStarted":{"sessionId":"x"}})", R"({"unknownNotice":{}})"}) {
    // The log is cleared so each text must produce exactly one line, the decode failure, and queue
    // no task.
    log.clear();
    daemon.didReceiveMessage(text);
    EXPECT_EQ(log.lines(), QStringList{"Failed to decode the daemon link message."}) << text;
    EXPECT_EQ(worker.pendingReady(), 0u) << text;
  }
  // Not even the text naming shutdownSystem with a non-object value ran a command.
  EXPECT_TRUE(commands.calls().empty());
}

// A stored sessionId alone makes both settings notices do nothing, even an id that names no
// session and comes with no expiry key. Once it is removed, the same notices apply the standalone
// settings.
TEST_F(DaemonFixture, SettingsMessagesAreIgnoredWhileASessionKeyIsStored) {
  settings.websiteBlockerSettings = websites(true, true, {"a.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"x"});
  defaults.put("sessionId", kOtherId);  // the key alone decides
  send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  send(R"({"applicationBlockingSettingsDidUpdate":{}})");
  EXPECT_TRUE(web.calls.empty());
  EXPECT_FALSE(blocker.isRunning());

  defaults.removeObject("sessionId");
  send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  send(R"({"applicationBlockingSettingsDidUpdate":{}})");
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"a.com"}, {}, false}}));
  EXPECT_TRUE(blocker.isRunning());
}

// A user's process can send settings notices without end: those that wait
// together are one task, which reads the settings after the last of them came.
// A start among them runs with them (the settings after it find its keys), and
// a notice that comes while the task runs gets a task of its own.
TEST_F(DaemonFixture, SettingsNoticesWaitingTogetherAreOneTask) {
  settings.websiteBlockerSettings = websites(true, true, {"a.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"x"});
  // i % 3 is zero for every third message, so i = 0, 3, 6 send the application notice and the rest
  // send the website notice.
  const std::string web1 = R"({"trafficMonitoringSettingsDidUpdate":{}})";
  const std::string apps1 = R"({"applicationBlockingSettingsDidUpdate":{}})";
  const Call standalone{"start", {"a.com"}, {}, false};
  const Call later{"start", {"b.com"}, {}, false};

  for (int i = 0; i < 10'000; ++i) daemon.didReceiveMessage(i % 3 ? web1 : apps1);
  // Ten thousand notices leave exactly one queued task.
  EXPECT_EQ(worker.pendingReady(), 1u);
  // The settings change after the notices but before the run. Seeing b.com shows the task reads
  // the settings when it runs, not when it is queued.
  settings.websiteBlockerSettings = websites(true, true, {"b.com"});
  worker.runReady();
  EXPECT_EQ(web.calls, std::vector<Call>{later}) << "read once, after the last notice";
  // Application blocking running shows that the application notices were not dropped when merged
  // with the website ones.
  EXPECT_TRUE(blocker.isRunning()) << "both kinds of notice were taken up";

  web.calls.clear();
  settings.websiteBlockerSettings = websites(true, true, {"a.com"});
  settings.deepWorkSessions = {session(kSessionId, 60, websites(true, true, {"s.com"}), {})};
  for (int i = 0; i < 100; ++i) daemon.didReceiveMessage(web1);
  // The start sits between two hundred website notices and joins their single task. The run
  // applies the session's s.com, with no standalone start before it.
  daemon.didReceiveMessage(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  for (int i = 0; i < 100; ++i) daemon.didReceiveMessage(web1);
  EXPECT_EQ(worker.pendingReady(), 1u);
  worker.runReady();
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"s.com"}, {}, false}})) << "the start is not skipped over";
  // The keys are cleared and a stop sent so the last part begins from the standalone block.
  defaults.clear();
  send(R"({"deepWorkSessionHasStopped":{}})");

  web.calls.clear();
  // duringStart runs while the web blocker handles a start. The notice sent from inside it, with
  // b.com now set, must get a task of its own, and that task runs afterwards as a second start.
  web.duringStart = [&] {
    settings.websiteBlockerSettings = websites(true, true, {"b.com"});
    daemon.didReceiveMessage(web1);
  };
  send(web1);
  EXPECT_EQ(web.calls, (std::vector<Call>{standalone, later}));
}

// Whatever a user's process sends, and however fast: 100,000 stops, then settings
// and break notices in turn, wait as one task on a stalled worker, and a start
// sent after them runs with that task, before anything else. A flood that comes
// while a task runs is one more task, the start with it.
TEST_F(DaemonFixture, AFloodOfNoticesOfEveryKindIsOneTaskAndAStartAfterItRunsNext) {
  settings.websiteBlockerSettings = websites(true, true, {"a.com"});
  settings.deepWorkSessions = {session(kSessionId, 600, websites(true, true, {"s.com"}), {})};
  const std::string stop = R"({"deepWorkSessionHasStopped":{}})";
  const std::string notices[] = {R"({"trafficMonitoringSettingsDidUpdate":{}})",
                                 R"({"deepWorkSessionBreakHasStarted":{}})",
                                 R"({"applicationBlockingSettingsDidUpdate":{}})", stop};
  const std::string start = R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})";
  const Call standalone{"start", {"a.com"}, {}, false};
  const Call sessionBlock{"start", {"s.com"}, {}, false};

  // A hundred thousand stops, then twenty thousand notices cycling through the four kinds by i %
  // 4, all merge into one queued task.
  for (int i = 0; i < 100'000; ++i) daemon.didReceiveMessage(stop);
  for (int i = 0; i < 20'000; ++i) daemon.didReceiveMessage(notices[i % 4]);
  EXPECT_EQ(worker.pendingReady(), 1u);
  // The start sent after the flood joins that same task instead of queuing a second one.
  daemon.didReceiveMessage(start);
  EXPECT_EQ(worker.pendingReady(), 1u);
  // runReady returns how many tasks ran, here the one.
  EXPECT_EQ(worker.runReady(), 1) << "the start ran with the flood's one task";
  // The one task applies the standalone block and then the session's, and afterwards the sessionId
  // key holds the started session's id.
  EXPECT_EQ(web.calls, (std::vector<Call>{standalone, sessionBlock}));
  EXPECT_EQ(defaults.string("sessionId"), kSessionId);

  // The session runs: a flood while a task runs waits as one task, the start after it in it.
  defaults.clear();
  // The keys are cleared and the keeper stopped so the start inside the flood below is handled as
  // new.
  keeper.stop();
  web.calls.clear();
  // Read inside duringStart to count how many tasks the flood queued while a task was running.
  std::size_t waitingDuringTheFlood = 0;
  web.duringStart = [&] {
    // Odd i sends a stop. Even i picks notices[0] or notices[2], the two settings notices: i = 0
    // website settings, 1 stop, 2 application settings, 3 stop.
    for (int i = 0; i < 100'000; ++i) daemon.didReceiveMessage(i % 2 ? stop : notices[i % 4]);
    waitingDuringTheFlood = worker.pendingReady();
    daemon.didReceiveMessage(start);
  };
  // The settings notice starts the standalone block, and the flood and the start arrive during it.
  // The calls are that first standalone start, then the queued task's standalone and session
  // starts, with nothing left queued.
  send(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(waitingDuringTheFlood, 1u);
  EXPECT_EQ(web.calls, (std::vector<Call>{standalone, standalone, sessionBlock}));
  EXPECT_EQ(worker.pendingReady(), 0u);
}

// The session's settings replace the standalone ones outright. The web blocker gets one start with
// the session's lists and no stop first, and the application blocker holds only the session's
// identifier.
TEST_F(DaemonFixture, SessionStartEnforcesTheSessionsOwnBlockingAndKeepsTheKeys) {
  settings.websiteBlockerSettings = websites(true, false, {"standalone.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"standalone.app"});
  // Another session comes first in the list, so the lookup must match by id rather than take the
  // first entry.
  settings.deepWorkSessions = {
      session(kOtherId, 60, {}, {}),
      session(kSessionId, 1500, websites(true, true, {"s.com"}, {"w.com"}), apps(true, true, {"org.s.S"}))};
  // The app wrote the keys, then sent the notice.
  storeKeys(kSessionId, "2026-03-14T09:54:59Z");
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");

  // Straight from the standalone block to the session's: no stop in between.
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"s.com"}, {"w.com"}, false}}));
  EXPECT_EQ(blocker.blockedIdentifiers(), std::set<std::string>{"org.s.S"});
  EXPECT_TRUE(blocker.isRunning());
  // The keys are the app's, as it wrote them: nothing is written back.
  EXPECT_TRUE(defaults.writes().empty());
  EXPECT_EQ(defaults.string("sessionExpiresAt"), "2026-03-14T09:54:59Z");
  EXPECT_EQ(keeper.sessionId(), kSessionId);
  // The session id appears in the log line as stored.
  EXPECT_TRUE(log.contains(QString::fromStdString("Handling session " + kSessionId + " start...")));
  EXPECT_TRUE(log.contains("Deep work session start has been handled."));
}

// Only the session's own settings decide. Website settings not at system level, or nothing listed,
// give a stop; block-all gives a start with the flag set and the allowed list only.
TEST_F(DaemonFixture, SessionStartRulesForItsOwnSettings) {
  struct Case {
    const char* name;
    bool standaloneWebEnabled;
    norv::core::WebsiteBlockerSettings web;
    norv::core::BlockedApplicationsSettings apps;
    std::vector<Call> calls;
    bool appBlocking;
    std::set<std::string> blockedApps;
  } cases[] = {
      {"web not at system level",
       true,
       websites(true, false, {"s.com"}),
       apps(false, true, {"x"}),
       {{"stop"}},
       false,
       {}},
      {"standalone off, nothing listed: nothing blocked",
       false,
       websites(true, true, {}),
       apps(true, true, {}),
       {{"stop"}},
       false,
       {}},
      {"block all",
       false,
       websites(true, true, {}, {"w.com"}, true),
       apps(true, false, {"x"}),
       {{"start", {}, {"w.com"}, true}},
       false,
       {}},
  };
  for (auto& c : cases) {
    // The standalone website settings are never at system level and list nothing, so any block
    // seen comes from the session.
    settings.websiteBlockerSettings = websites(c.standaloneWebEnabled, false, {});
    settings.deepWorkSessions = {session(kSessionId, 60, c.web, c.apps)};
    // The application blocker is stopped and emptied before each row, so an expectation of nothing
    // blocked cannot pass on what the last row left.
    blocker.stop();
    blocker.update({});
    web.calls.clear();
    send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
    EXPECT_EQ(web.calls, c.calls) << c.name;
    EXPECT_EQ(blocker.isRunning(), c.appBlocking) << c.name;
    EXPECT_EQ(blocker.blockedIdentifiers(), c.blockedApps) << c.name;
  }
}

// While the settings are unreadable and none were read before, the start is dropped and the stored
// keys stay. Once readable, a start naming no known session removes both keys, sessionId first,
// and touches no blocker.
TEST_F(DaemonFixture, UnknownSessionDeletesTheKeysAndUnreadableSettingsLeaveThem) {
  settings.deepWorkSessions = {session(kOtherId, 60, {}, {})};
  storeKeys(kSessionId, "2026-03-14T10:00:00Z");
  settingsReadable = false;
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  EXPECT_TRUE(log.contains("Cannot read the console user's settings (unreadable settings); none were read before."));
  EXPECT_EQ(defaults.string("sessionId"), kSessionId);

  settingsReadable = true;
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  EXPECT_TRUE(log.contains("Session not found."));
  EXPECT_EQ(defaults.removals(), (std::vector<std::string>{"sessionId", "sessionExpiresAt"}));
  EXPECT_FALSE(defaults.string("sessionId"));
  EXPECT_FALSE(defaults.string("sessionExpiresAt"));
  EXPECT_TRUE(web.calls.empty());
}

TEST_F(DaemonFixture, StopGoesFromTheSessionsBlockStraightToTheStandaloneOne) {
  // A stop in between would let the sites both lists hold through for a moment.
  struct Case {
    const char* name;
    norv::core::WebsiteBlockerSettings standalone;
    bool readable;
    std::vector<Call> calls;
    bool appBlocking;
  } cases[] = {
      {"standalone on",
       websites(true, true, {"standalone.com"}),
       true,
       {{"start", {"standalone.com"}, {}, false}},
       true},
      {"standalone blocking all",
       websites(true, true, {}, {"w.com"}, true),
       true,
       {{"start", {}, {"w.com"}, true}},
       true},
      {"standalone off: one stop, not two", websites(false, true, {"standalone.com"}), true, {{"stop"}}, true},
      {"standalone not at system level", websites(true, false, {"standalone.com"}), true, {{"stop"}}, true},
      // The session is over all the same; the settings read last stand, never "no settings".
      {"settings unreadable at the stop",
       websites(true, true, {"standalone.com"}),
       false,
       {{"start", {"standalone.com"}, {}, false}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset to true so each row's start reads the session; only the stop sees the row's readable
    // flag.
    settingsReadable = true;
    settings.websiteBlockerSettings = c.standalone;
    settings.blockedApplicationsSettings = apps(true, true, {"standalone.app"});
    settings.deepWorkSessions = {session(kSessionId, 60, websites(true, true, {"s.com"}), apps(true, true, {"x"}))};
    storeKeys(kSessionId, "2026-03-14T09:31:00Z");
    sendStart(kSessionId);
    // The app takes the keys out, then tells.
    defaults.clear();
    clearRecords();
    settingsReadable = c.readable;

    send(R"({"deepWorkSessionHasStopped":{}})");
    EXPECT_EQ(web.calls, c.calls);
    EXPECT_EQ(blocker.isRunning(), c.appBlocking);
    if (c.appBlocking) {
      EXPECT_EQ(blocker.blockedIdentifiers(), std::set<std::string>{"standalone.app"});
    }
    // After the stop the keeper holds no session id, in every row.
    EXPECT_FALSE(keeper.sessionId());
    // The app removes the keys itself.
    EXPECT_TRUE(defaults.removals().empty());
    EXPECT_TRUE(defaults.writes().empty());
    // The log shows the order: the stop is handled, with the session's applications released
    // within it, before the standalone services are launched.
    const auto lines = log.lines();
    EXPECT_LT(lines.indexOf("Handling deep work session stop..."),
              lines.indexOf("Deep work session stop has been handled."));
    EXPECT_LT(lines.indexOf("Deep work session stop has been handled."),
              lines.indexOf("Launching the standalones services..."));
    // The session's applications are let go before the standalone list is applied.
    EXPECT_LT(lines.indexOf("Stopped application blocking service in daemon."),
              lines.indexOf("Deep work session stop has been handled."));
    // The settings-read-last line appears only in the row whose settings cannot be read at the
    // stop.
    EXPECT_EQ(log.contains("the settings read last stay in force."), !c.readable);
  }
}

// A start and a stop for a session whose keys are already gone. Taken together in one task, the
// start writes nothing. Taken apart, the start writes both keys back and the stop then removes
// them. Either way, no key is left.
TEST_F(DaemonFixture, KeysPutBackForASessionTheAppHadAlreadyStoppedGoAwayWithTheStop) {
  settings.deepWorkSessions = {session(kSessionId, 60, {}, {})};
  // Start and stop were sent at once; the app removed the keys before the
  // daemon got to the start.
  for (const bool together : {true, false}) {
    SCOPED_TRACE(together ? "waiting together: the stop alone" : "the start taken before the stop came");
    // Cleared so each round's recorded writes are its own.
    defaults.clearRecords();
    daemon.didReceiveMessage(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
    // Running the worker here splits the start and the stop into two tasks.
    if (!together) worker.runReady();
    daemon.didReceiveMessage(R"({"deepWorkSessionHasStopped":{}})");
    worker.runReady();
    const std::vector<std::string> writtenBack =
        together ? std::vector<std::string>{} : std::vector<std::string>{"sessionId", "sessionExpiresAt"};
    EXPECT_EQ(defaults.writes(), writtenBack);
    EXPECT_FALSE(defaults.string("sessionId"));
    EXPECT_FALSE(defaults.string("sessionExpiresAt"));
  }
}

// The session's closing break keeps its measures, as the app keeps them, until the stop after it.
TEST_F(DaemonFixture, BreakKeepsTheSessionsBlockAndTheKeeper) {
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  settings.deepWorkSessions = {session(kSessionId, 60, websites(true, true, {"s.com"}), apps(true, true, {"x"}))};
  storeKeys(kSessionId, "2026-03-14T09:31:00Z");
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  web.calls.clear();
  // The break notice sends nothing to the web blocker and leaves the application blocking and the
  // keeper's session id as they were.
  send(R"({"deepWorkSessionBreakHasStarted":{}})");
  EXPECT_TRUE(web.calls.empty());
  EXPECT_TRUE(blocker.isRunning());
  EXPECT_EQ(blocker.blockedIdentifiers(), std::set<std::string>{"x"});
  EXPECT_EQ(keeper.sessionId(), kSessionId);
  defaults.clear();
  // Only the stop, sent after the keys are removed, applies the standalone website block and ends
  // application blocking.
  send(R"({"deepWorkSessionHasStopped":{}})");
  EXPECT_EQ(web.calls, (std::vector<Call>{{"start", {"standalone.com"}, {}, false}}));
  EXPECT_FALSE(blocker.isRunning());
}

// restoreSession returns whether it enforced the stored keys. A known id with an unpassed expiry
// is enforced, and fractional seconds and a lower-case id are accepted. A passed expiry deletes
// the keys. A missing or unparsable key leaves both untouched.
TEST_F(DaemonFixture, StoredSessionsAtStartUp) {
  settings.deepWorkSessions = {session(kSessionId, 3600, websites(true, true, {"s.com"}), {})};
  struct Case {
    const char* name;
    std::optional<std::string> id, expiry;
    bool enforced;
    bool deleted;
  } cases[] = {
      {"unexpired", kSessionId, "2026-03-14T09:45:00Z", true, false},
      {"unexpired, lower case id", "6f9619ff-8b86-d011-b42d-00c04fc964ff", "2026-03-14T09:45:00.250Z", true, false},
      {"expired", kSessionId, "2026-03-14T09:29:59Z", false, true},
      {"unparsable expiry", kSessionId, "soon", false, false},
      {"unparsable id", "session-1", "2026-03-14T09:45:00Z", false, false},
      {"no expiry", kSessionId, std::nullopt, false, false},
      {"no id", std::nullopt, "2026-03-14T09:45:00Z", false, false},
  };
  for (auto& c : cases) {
    defaults.clear();
    if (c.id) defaults.put("sessionId", *c.id);
    if (c.expiry) defaults.put("sessionExpiresAt", *c.expiry);
    clearRecords();
    keeper.stop();
    EXPECT_EQ(daemon.restoreSession(), c.enforced) << c.name;
    // A row is enforced exactly when the web blocker received a call.
    EXPECT_EQ(!web.calls.empty(), c.enforced) << c.name;
    EXPECT_EQ(!defaults.removals().empty(), c.deleted) << c.name;
    if (c.enforced) {
      // Resumed with the end it had; nothing needs writing back but the id's case.
      EXPECT_EQ(keeper.sessionExpiresAt(), norv::core::fromISO8601String(*c.expiry)) << c.name;
      EXPECT_EQ(defaults.string("sessionExpiresAt"), c.expiry) << c.name;
      EXPECT_EQ(defaults.string("sessionId"), kSessionId) << c.name;
    }
    // Wherever the keys were not deleted, the stored expiry is left as it was, absent ones
    // included.
    if (!c.deleted) {
      EXPECT_EQ(defaults.string("sessionExpiresAt"), c.expiry) << c.name;
    }
  }
}

// A restart during a session's closing break finds its stored end passed: the session holds on
// through the break, and only once that is over are its keys deleted.
TEST_F(DaemonFixture, ARestartDuringTheClosingBreakKeepsTheSessionsBlock) {
  // The stored end lies sinceEnd before the clock's now, and the closing break lasts 300 seconds.
  // At 4 minutes after the end the session is still within the break and keeps its block. At 7
  // minutes the break is over, and with no break even 1 minute after the end lets it go.
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  struct Case {
    const char* name;
    bool closingBreak;
    std::chrono::seconds sinceEnd;
    bool enforced;
  } cases[] = {
      {"within the break", true, 4min, true},
      {"the break over", true, 7min, false},
      {"no closing break", false, 1min, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto closing = session(kSessionId, 1500, websites(true, true, {"s.com"}), {});
    closing.breakSettings.isEnabled = c.closingBreak;
    closing.breakSettings.breakDurationInSeconds = 300;
    settings.deepWorkSessions = {closing};
    defaults.clear();
    // The expiry is written as ISO 8601 text for a moment sinceEnd before kNow.
    storeKeys(kSessionId, norv::core::iso8601String(kNow - c.sinceEnd));
    keeper.stop();
    clearRecords();
    EXPECT_EQ(daemon.restoreSession(), c.enforced);
    const std::vector<Call> sessionBlock{{"start", {"s.com"}, {}, false}};
    EXPECT_EQ(web.calls, c.enforced ? sessionBlock : std::vector<Call>{});
    // The keys survive only when the session is enforced; otherwise restoreSession deletes them.
    EXPECT_EQ(defaults.string("sessionId").has_value(), c.enforced);
  }
}

TEST_F(DaemonFixture, StartUpGoesStraightToTheBlockingItApplies) {
  // Whatever an earlier run left in force is replaced by one start, or lifted by one stop.
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"standalone.app"});
  // An expiry that the running rows treat as still ahead for a 3600-second session.
  const auto running = "2026-03-14T09:45:00Z";
  struct Case {
    const char* name;
    std::optional<std::string> storedId, storedExpiry;
    norv::core::WebsiteBlockerSettings sessionWeb;
    norv::core::BlockedApplicationsSettings sessionApps;
    std::vector<Call> calls;
    std::set<std::string> blockedApps;
    bool keysDeleted;
  } cases[] = {
      {"no session: the standalone blocking",
       std::nullopt,
       std::nullopt,
       {},
       {},
       {{"start", {"standalone.com"}, {}, false}},
       {"standalone.app"},
       false},
      {"a running session: its own blocking alone",
       kSessionId,
       running,
       websites(true, true, {"s.com"}),
       apps(true, true, {"s.app"}),
       {{"start", {"s.com"}, {}, false}},
       {"s.app"},
       false},
      // Its measures replace the standalone ones, as in the app.
      {"a running session that blocks no site nor application: both go",
       kSessionId,
       running,
       websites(true, false, {"s.com"}),
       apps(false, true, {"s.app"}),
       {{"stop"}},
       {},
       false},
      {"an expired session: deleted, then the standalone blocking",
       kSessionId,
       "2026-03-14T09:00:00Z",
       websites(true, true, {"s.com"}),
       {},
       {{"start", {"standalone.com"}, {}, false}},
       {"standalone.app"},
       true},
      {"an unknown session: deleted, then the standalone blocking",
       kOtherId,
       running,
       websites(true, true, {"s.com"}),
       {},
       {{"start", {"standalone.com"}, {}, false}},
       {"standalone.app"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings always hold kSessionId, so the row storing kOtherId names an unknown session.
    settings.deepWorkSessions = {session(kSessionId, 3600, c.sessionWeb, c.sessionApps)};
    defaults.clear();
    if (c.storedId) storeKeys(*c.storedId, *c.storedExpiry);
    // The keeper and the blocker are stopped and the records cleared so each start-up begins from
    // nothing in force.
    keeper.stop();
    blocker.stop();
    clearRecords();
    daemon.start();
    worker.runReady();
    EXPECT_EQ(web.calls, c.calls);
    // Application blocking runs exactly when the row lists identifiers to block.
    EXPECT_EQ(blocker.isRunning(), !c.blockedApps.empty());
    if (blocker.isRunning()) {
      EXPECT_EQ(blocker.blockedIdentifiers(), c.blockedApps);
    }
    EXPECT_EQ(!defaults.removals().empty(), c.keysDeleted);
    // Every path through start-up ends with the started line, after any key deletion.
    EXPECT_EQ(log.lines().back(), "Norv daemon has started.");
  }
}

// Shutdown runs the tool detached, logging the request and then success. With the tool made
// missing, the log holds three lines and the third reports the failure.
TEST_F(DaemonFixture, ShutdownRunsTheToolWithoutWaitingAndLogsAFailure) {
  send(R"({"shutdownSystem":{}})");
  ASSERT_EQ(commands.calls().size(), 1u);
  EXPECT_TRUE(commands.calls()[0].detached);
  EXPECT_EQ(commands.lines(), std::vector<std::string>{"/root/sbin/shutdown -h now"});
  EXPECT_TRUE(log.contains("System shutdown requested via daemon"));
  EXPECT_TRUE(log.contains("System shutdown command executed successfully."));

  commands.missing("/root/sbin/shutdown");
  log.clear();
  send(R"({"shutdownSystem":{}})");
  // ASSERT rather than EXPECT, so the index into the third line below stays in range.
  ASSERT_EQ(log.lines().size(), 3);
  EXPECT_TRUE(log.lines()[2].startsWith("Failed to execute shutdown command: "));
}

// parseDaemonOptions gives DaemonOptions or an error. Values may follow as a separate argument or
// after an equals sign, and the root defaults to the filesystem root. A relative or missing root,
// an empty console user, a value on --clear, --clear with a console user, unknown flags and bare
// arguments all fail.
TEST(DaemonProcess, Options) {
  struct Case {
    QStringList arguments;
    std::optional<std::string> root;  // nothing: an error
    std::optional<std::string> user;
    // Rows that give no value here expect clear to stay false.
    bool clear = false;
  } cases[] = {
      {{"d"}, "/", std::nullopt},
      {{"d", "--clear"}, "/", std::nullopt, true},
      {{"d", "--root", "/tmp/r", "--clear"}, "/tmp/r", std::nullopt, true},
      {{"d", "--clear", "--console-user", "alice"}, std::nullopt, std::nullopt},
      {{"d", "--clear=yes"}, std::nullopt, std::nullopt},
      {{"d", "--root", "/tmp/r", "--console-user", "alice"}, "/tmp/r", "alice"},
      {{"d", "--root=/tmp/r", "--console-user=bob"}, "/tmp/r", "bob"},
      {{"d", "--root", "relative"}, std::nullopt, std::nullopt},
      {{"d", "--root"}, std::nullopt, std::nullopt},
      {{"d", "--console-user="}, std::nullopt, std::nullopt},
      {{"d", "--verbose"}, std::nullopt, std::nullopt},
      {{"d", "/tmp/r"}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = parseDaemonOptions(c.arguments);
    // get_if yields null when parsing failed, which the next check matches against rows with no
    // root.
    const auto* options = std::get_if<DaemonOptions>(&parsed);
    // The joined arguments name the failing row in the message.
    ASSERT_EQ(options != nullptr, c.root.has_value()) << c.arguments.join(' ').toStdString();
    if (!options) continue;
    EXPECT_EQ(options->root, std::filesystem::path(*c.root));
    EXPECT_EQ(options->consoleUser, c.user);
    EXPECT_EQ(options->clear, c.clear);
  }
}
