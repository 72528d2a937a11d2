// Runs the real daemon binary in a temporary root with fake tools and talks to
// it over its socket the way the app does.
#include "tests/daemon/support/DaemonRoot.h"
#include "tests/daemon/support/ScheduledSession.h"
#include "tests/support/SleeperChild.h"

#include <sstream>

using namespace norv::daemon_test;

TEST(DaemonEndToEnd, StandaloneBlockingThenASessionWithABreakAndItsStop) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tstandalone.example") != std::string::npos; }))
      << d.hosts() << d.log();
  EXPECT_EQ(d.hosts().rfind(kHosts, 0), 0u) << d.hosts();  // the rest of the file stays as it was
  EXPECT_NE(d.nftCalls().find("nft -f -"), std::string::npos) << d.nftCalls();
  EXPECT_NE(d.nftCalls().find("192.0.2.7"), std::string::npos) << d.nftCalls();

  LinkClient app(d.socket());
  ASSERT_TRUE(app.connected());
  ASSERT_TRUE(app.ping());

  // The app writes the keys first, then sends its notice.
  const auto startedAt = std::chrono::system_clock::now();
  d.storeKeys(kSessionId, norv::core::iso8601String(startedAt + 1500s));
  ASSERT_TRUE(app.notice(startNotice(kSessionId)));
  ASSERT_TRUE(d.waitForLog("Deep work session start has been handled.")) << d.log();
  EXPECT_NE(d.hosts().find("0.0.0.0\tsession.example"), std::string::npos) << d.hosts();
  EXPECT_EQ(d.hosts().find("\tstandalone.example"), std::string::npos) << d.hosts();
  const auto expiry = norv::core::fromISO8601String(d.defaults().string("sessionExpiresAt").value_or(""));
  ASSERT_TRUE(expiry);
  EXPECT_GE(*expiry, startedAt + 1500s - 2s);
  EXPECT_LE(*expiry, std::chrono::system_clock::now() + 1500s + 2s);
  EXPECT_EQ(d.defaults().string("sessionId"), kSessionId);

  // A settings update during the session is not applied.
  d.writeSettings(standaloneAndOneSession({"changed.example"}, {"session.example"}));
  const int startsBefore = countOf(d.log(), "Starting to block websites...");
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  // The session's closing break keeps its block; it is handled after the update.
  const int stopsBefore = countOf(d.log(), "Website blocking stopped");
  ASSERT_TRUE(app.notice(R"({"deepWorkSessionBreakHasStarted":{}})"));
  ASSERT_TRUE(d.waitForLog("is in its closing break; its block stays.")) << d.log();
  EXPECT_EQ(countOf(d.log(), "Starting to block websites..."), startsBefore);
  EXPECT_EQ(countOf(d.log(), "Website blocking stopped"), stopsBefore);
  EXPECT_NE(d.hosts().find("0.0.0.0\tsession.example"), std::string::npos) << d.hosts();
  EXPECT_EQ(d.hosts().find("\tchanged.example"), std::string::npos) << d.hosts();

  // Stop: the app sends its notice, then removes the keys.
  ASSERT_TRUE(app.notice(R"({"deepWorkSessionHasStopped":{}})"));
  d.removeKeys();
  ASSERT_TRUE(d.waitForLog("Deep work session stop has been handled.")) << d.log();
  // The standalone blocking comes back from the settings as they are now.
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tchanged.example") != std::string::npos; }))
      << d.hosts() << d.log();
  EXPECT_EQ(d.hosts().find("\tsession.example"), std::string::npos);
  EXPECT_FALSE(d.defaults().string("sessionId"));
  EXPECT_FALSE(d.defaults().string("sessionExpiresAt"));
  EXPECT_TRUE(d.running());
}

// Settings that block the same sites rewrite nothing: the hosts file, the filter
// and the name caches stay as they are. What counts is the block they make, not
// the document: new entry ids, a site written twice or in capitals are the same.
TEST(DaemonEndToEnd, ANoticeThatBlocksTheSameSitesWritesNothing) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tstandalone.example") != std::string::npos; }))
      << d.log();
  const auto inode = [&] {
    struct stat st {};
    return ::stat(d.hostsFile().c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto hostsInode = inode();
  const std::string nftBefore = d.nftCalls();

  LinkClient app(d.socket());
  d.writeSettings(standaloneAndOneSession({"Standalone.example", "standalone.example"}, {"session.example"}));
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(d.waitForLog("The websites blocked are unchanged.")) << d.log();
  EXPECT_EQ(inode(), hostsInode) << "the hosts file was replaced";
  EXPECT_EQ(d.nftCalls(), nftBefore);

  // Another site is written.
  d.writeSettings(standaloneAndOneSession({"standalone.example", "other.example"}, {"session.example"}));
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tother.example") != std::string::npos; })) << d.log();
  EXPECT_TRUE(eventually([&] { return d.nftCalls().size() > nftBefore.size(); })) << d.log();
}

TEST(DaemonEndToEnd, AnUnknownSessionIdDeletesTheKeys) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  d.storeKeys(kUnknownId, norv::core::iso8601String(std::chrono::system_clock::now() + 600s));
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(startNotice(kUnknownId)));
  ASSERT_TRUE(d.waitForLog("Session has been deleted.")) << d.log();
  EXPECT_NE(d.log().find("Session not found."), std::string::npos);
  EXPECT_FALSE(d.defaults().string("sessionId"));
  EXPECT_FALSE(d.defaults().string("sessionExpiresAt"));
  EXPECT_NE(d.hosts().find("0.0.0.0\tstandalone.example"), std::string::npos);  // untouched
}

TEST(DaemonEndToEnd, StoredSessionsAtStartUpAreResumedOrDeleted) {
  {
    DaemonRoot d;
    d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
    d.storeKeys(kSessionId, norv::core::iso8601String(std::chrono::system_clock::now() - 1s));
    ASSERT_TRUE(d.startAndWait()) << d.log();
    EXPECT_NE(d.log().find("Session has been deleted."), std::string::npos) << d.log();
    EXPECT_FALSE(d.defaults().string("sessionId"));
    EXPECT_FALSE(d.defaults().string("sessionExpiresAt"));
    EXPECT_NE(d.hosts().find("0.0.0.0\tstandalone.example"), std::string::npos) << d.hosts();
  }
  {
    DaemonRoot d;
    d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
    // Ten minutes left of a 25-minute session: it resumes with that end, not a new one.
    const std::string expiry = norv::core::iso8601String(std::chrono::system_clock::now() + 600s);
    d.storeKeys(kSessionId, expiry);
    ASSERT_TRUE(d.startAndWait()) << d.log();
    EXPECT_NE(d.log().find("Deep work session start has been handled."), std::string::npos) << d.log();
    EXPECT_NE(d.hosts().find("0.0.0.0\tsession.example"), std::string::npos) << d.hosts();
    EXPECT_EQ(d.hosts().find("\tstandalone.example"), std::string::npos) << d.hosts();
    EXPECT_EQ(d.defaults().string("sessionId"), kSessionId);
    EXPECT_EQ(d.defaults().string("sessionExpiresAt"), expiry);
  }
}

TEST(DaemonEndToEnd, ShutdownRequestThenSigtermLeavesEveryBlockInPlace) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(R"({"shutdownSystem":{}})"));
  ASSERT_TRUE(eventually([&] { return d.shutdownCalls() == "-h now\n"; })) << d.shutdownCalls() << d.log();
  // Logged once the tool has started, which may be after it wrote its call.
  EXPECT_TRUE(d.waitForLog("System shutdown command executed successfully.")) << d.log();

  d.storeKeys(kSessionId, norv::core::iso8601String(std::chrono::system_clock::now() + 600s));
  ASSERT_TRUE(app.notice(startNotice(kSessionId)));
  ASSERT_TRUE(d.waitForLog("Deep work session start has been handled.")) << d.log();
  const std::string hostsBefore = d.hosts();
  const std::string nftBefore = d.nftCalls();
  d.signal(SIGTERM);
  EXPECT_EQ(d.waitForExit(), 0) << d.log();
  EXPECT_NE(d.log().find("Norv Blocker Daemon received SIGTERM, shutting down..."), std::string::npos);
  EXPECT_EQ(d.hosts(), hostsBefore);
  EXPECT_NE(hostsBefore.find("0.0.0.0\tsession.example"), std::string::npos);
  EXPECT_EQ(d.nftCalls(), nftBefore);  // the filter table was not cleared
  EXPECT_EQ(d.defaults().string("sessionId"), kSessionId);
}

TEST(DaemonEndToEnd, MalformedAndOversizedMessagesChangeNothingAndTheDaemonKeepsServing) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  const std::string hostsBefore = d.hosts();
  {
    LinkClient app(d.socket());
    for (const char* text : {"not json", "{}", R"({"shutdownSystem":true})", R"({"deepWorkSessionHasStarted":{}})",
                             R"({"deepWorkSessionBreakHasStarted":{},"deepWorkSessionHasStopped":{}})"}) {
      ASSERT_TRUE(app.notice(text));
    }
    ASSERT_TRUE(app.writeRaw("garbage that is not a frame\n"));
    ASSERT_TRUE(app.ping());
    EXPECT_TRUE(d.waitForLog("Failed to decode the daemon link message.", 5)) << d.log();
  }
  {
    LinkClient app(d.socket());
    // A line over 64 KiB closes the connection, unread.
    app.notice(std::string(R"({"shutdownSystem":{},"pad":")") + std::string(70 * 1024, 'x') + "\"}");
    EXPECT_TRUE(app.closedByPeer());
  }
  EXPECT_EQ(d.hosts(), hostsBefore);
  EXPECT_EQ(d.shutdownCalls(), "");
  EXPECT_TRUE(d.running());

  LinkClient app(d.socket());
  ASSERT_TRUE(app.ping());
  d.writeSettings(standaloneAndOneSession({}, {"session.example"}));
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(eventually([&] { return d.hosts().find(kBlockStart) == std::string::npos; })) << d.hosts();
}

TEST(DaemonEndToEnd, WithoutAConsoleUserItExitsWithStatusOne) {
  DaemonRoot d;
  d.start("nobody-logged-in");
  EXPECT_EQ(d.waitForExit(), 1) << d.log();
  EXPECT_NE(d.log().find("An error occurred: No user is logged in at the console."), std::string::npos) << d.log();
  EXPECT_NE(d.log().find("Exiting with code 1."), std::string::npos);
}

TEST(DaemonUnit, TheSystemdUnitVerifiesCleanly) {
  const char* tool = "/usr/bin/systemd-analyze";
  if (::access(tool, X_OK) != 0) GTEST_SKIP() << "systemd-analyze is not installed";
  const std::string unit = readFile(NORV_DAEMON_UNIT);
  EXPECT_NE(unit.find(std::string("ExecStart=") + NORV_DAEMON_BINARY + "\n"), std::string::npos) << unit;
  EXPECT_NE(unit.find("Restart=always"), std::string::npos);
  EXPECT_NE(unit.find("WantedBy=multi-user.target"), std::string::npos);
  // Far above systemd's default 1,024 descriptors.
  EXPECT_NE(unit.find("LimitNOFILE=65536\n"), std::string::npos) << unit;
  const fs::path out = norv::test::makeTempDir("unit") / "verify.txt";
  const std::string command = std::string(tool) + " verify '" + NORV_DAEMON_UNIT + "' > '" + out.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << readFile(out);
  EXPECT_EQ(readFile(out), "");
}

TEST(DaemonEndToEnd, SigintAlsoEndsItWithStatusZero) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  const std::string hostsBefore = d.hosts();
  d.signal(SIGINT);
  EXPECT_EQ(d.waitForExit(), 0) << d.log();
  EXPECT_NE(d.log().find("Norv Blocker Daemon received SIGINT, shutting down..."), std::string::npos) << d.log();
  EXPECT_EQ(d.hosts(), hostsBefore);
  EXPECT_NE(hostsBefore.find("0.0.0.0\tstandalone.example"), std::string::npos);
}

TEST(DaemonEndToEnd, StandaloneApplicationBlockingEndsTheBlockedApplication) {
  DaemonRoot d;
  Settings settings = Settings::defaults();
  settings.blockedApplicationsSettings.isEnabled = true;
  settings.blockedApplicationsSettings.blockAtSystemLevel = true;
  settings.blockedApplicationsSettings.blockedApps.emplace_back(Uuid::random(), "Blocked", "org.norv.Blocked");
  d.writeSettings(settings);
  // Children of this test, the only processes the daemon can see.
  const pid_t blocked = norv::test::spawnSleeper(true);
  const pid_t allowed = norv::test::spawnSleeper(true);
  d.listProcess(blocked, "app-gnome-org.norv.Blocked-4242.scope");
  d.listProcess(allowed, "app-gnome-org.norv.Allowed-4243.scope");
  ASSERT_TRUE(d.startAndWait()) << d.log();

  int status = 0;
  const bool ended = eventually([&] { return ::waitpid(blocked, &status, WNOHANG) == blocked; });
  EXPECT_TRUE(ended) << d.log();
  if (ended) {
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  } else {
    ::kill(blocked, SIGKILL);
    ::waitpid(blocked, nullptr, 0);
  }
  EXPECT_EQ(::waitpid(allowed, &status, WNOHANG), 0);
  ::kill(allowed, SIGKILL);
  ::waitpid(allowed, nullptr, 0);
}

TEST(DaemonEndToEnd, AStopRightBehindItsStartLeavesNoSessionBlockAndNoSessionKey) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  LinkClient app(d.socket());
  for (int round = 1; round <= 3; ++round) {
    d.storeKeys(kSessionId, norv::core::iso8601String(std::chrono::system_clock::now() + 1500s));
    ASSERT_TRUE(app.notice(startNotice(kSessionId)));
    // As the app stops: the keys out, then the notice.
    d.removeKeys();
    ASSERT_TRUE(app.notice(R"({"deepWorkSessionHasStopped":{}})"));
    ASSERT_TRUE(d.waitForLog("Deep work session stop has been handled.", round)) << d.log();
    // Waiting together, the start and the stop may be one task: the stop alone.
    EXPECT_TRUE(eventually([&] {
      return d.hosts().find("\tsession.example") == std::string::npos &&
             d.hosts().find("0.0.0.0\tstandalone.example") != std::string::npos;
    })) << d.hosts();
    // The app could start its next session: no "sessionId" stays behind.
    EXPECT_FALSE(d.defaults().string("sessionId")) << "round " << round;
  }
}

TEST(DaemonEndToEnd, EveryLineIsUnderTheDaemonsOwnSubsystemAndCategory) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  {
    LinkClient app(d.socket());
    ASSERT_TRUE(app.notice("not json"));
    ASSERT_TRUE(app.notice(startNotice(kSessionId)));
    ASSERT_TRUE(app.notice(R"({"deepWorkSessionHasStopped":{}})"));
  }
  ASSERT_TRUE(d.waitForLog("Deep work session stop has been handled.")) << d.log();
  d.signal(SIGTERM);
  ASSERT_EQ(d.waitForExit(), 0) << d.log();
  // Link, blocking and process lines alike: one filter finds them all.
  std::istringstream lines(d.log());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(line.starts_with("com.brindlelabs.norv.daemon.daemon: ")) << line;
  EXPECT_GT(count, 10) << d.log();
}

TEST(DaemonEndToEnd, TheEndTheAppStoredOutlastsARestartAndAResume) {
  using norv::core::iso8601String;
  struct Case {
    const char* name;
    norv::core::DeepWorkSession session;
    std::chrono::seconds left;  // of the session when the app stores the keys and tells the daemon
  } cases[] = {
      // Started 20 s ago: a daemon reckoning from its own clock would end it 20 s late.
      {"a 60-second session, 20 seconds in", session(kSessionId, 60, {"session.example"}), 40s},
      {"a 6-minute window with a duration of 7,200 seconds",
       norv::test::withWindow(session(kSessionId, 7200, {"session.example"}), 6), 360s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DaemonRoot d;
    Settings settings = standaloneAndOneSession({"standalone.example"}, {});
    settings.deepWorkSessions = {c.session};
    d.writeSettings(settings);
    ASSERT_TRUE(d.startAndWait()) << d.log();
    const std::string end = iso8601String(std::chrono::system_clock::now() + c.left);
    d.storeKeys(kSessionId, end);
    {
      LinkClient app(d.socket());
      ASSERT_TRUE(app.notice(startNotice(kSessionId)));
    }
    ASSERT_TRUE(d.waitForLog("Deep work session start has been handled.")) << d.log();
    EXPECT_EQ(d.defaults().string("sessionExpiresAt"), end);

    // A crash: systemd starts it again and it takes the session up from the keys.
    ASSERT_TRUE(d.restart(SIGKILL)) << d.log();
    ASSERT_TRUE(d.waitForLog("Deep work session start has been handled.", 2)) << d.log();
    EXPECT_EQ(d.defaults().string("sessionExpiresAt"), end);

    // The app, relaunched, resumes the session and says so again.
    {
      LinkClient app(d.socket());
      ASSERT_TRUE(app.notice(startNotice(kSessionId)));
    }
    ASSERT_TRUE(d.waitForLog("Deep work session start has been handled.", 3)) << d.log();
    EXPECT_EQ(d.defaults().string("sessionExpiresAt"), end);
    EXPECT_EQ(d.defaults().string("sessionId"), kSessionId);
    EXPECT_NE(d.hosts().find("0.0.0.0\tsession.example"), std::string::npos) << d.hosts();
  }
}

// A session the daemon took up from stored keys, with no app to stop it: once
// it stayed blocked past its end and after its keys were removed, until a restart.
TEST(DaemonEndToEnd, ASessionTakenFromStoredKeysEndsAtItsEndOrWhenItsKeysGo) {
  using norv::core::iso8601String;
  struct Case {
    const char* name;
    bool atStartUp;  // the keys were there when the daemon started, else stored while it runs
    std::chrono::seconds left;
    bool keysRemoved;  // the user removes the keys instead of waiting for the end
  } cases[] = {
      {"stored while it runs, to its end", false, 4s, false},
      {"stored while it runs, keys removed", false, 1500s, true},
      {"resumed at start-up, to its end", true, 5s, false},
      {"resumed at start-up, keys removed", true, 1500s, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DaemonRoot d;
    d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
    // Whole seconds, as the keys hold it.
    const norv::core::Date end = std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now() + c.left);
    if (c.atStartUp) d.storeKeys(kSessionId, iso8601String(end));
    ASSERT_TRUE(d.startAndWait()) << d.log();
    if (!c.atStartUp) d.storeKeys(kSessionId, iso8601String(end));
    ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tsession.example") != std::string::npos; })) << d.log();
    if (c.keysRemoved) d.removeKeys();
    // Straight from the session's block back to the standalone one.
    ASSERT_TRUE(eventually([&] { return d.hosts().find("\tsession.example") == std::string::npos; })) << d.log();
    if (!c.keysRemoved) {
      EXPECT_GE(std::chrono::system_clock::now(), end) << "lifted before its end";
    }
    EXPECT_NE(d.hosts().find("0.0.0.0\tstandalone.example"), std::string::npos) << d.hosts();
    EXPECT_TRUE(d.waitForLog(c.keysRemoved ? "were removed; lifting its block." : "has reached its stored end"))
        << d.log();
    EXPECT_TRUE(d.running());
  }
}
