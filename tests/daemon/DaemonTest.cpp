#include "core/domain/Settings.h"
#include "core/time/ManualClock.h"
#include "core/usecases/SettingsUseCases.h"
#include "core/utils/Iso8601.h"
#include "core/utils/Uuid.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/Daemon.h"
#include "daemon/DaemonProcess.h"
#include "daemon/UserDefaultsMonitor.h"
#include "platform/AppIdentity.h"
#include "platform/Processes.h"

#include "tests/daemon/support/FakeUserDefaults.h"
#include "tests/daemon/support/ManualWorker.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace std::chrono_literals;
using namespace norv::daemon;
using norv::core::Settings;
using norv::core::Uuid;
using norv::platform::IAppIdentityResolver;
using norv::platform::IProcessHandle;
using norv::platform::IProcessTable;

namespace {

const std::string kSessionId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
const std::string kOtherId = "0E984725-C51C-4BF4-9960-E1C80E27ABA0";
const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 9h + 30min;

struct Call {
  std::string what;
  std::vector<std::string> blocked;
  std::vector<std::string> whitelist;
  bool blockAll = false;
  bool operator==(const Call&) const = default;
};

// Records the settings it is started with: entries, whitelist and block-all.
struct FakeWebsites final : IWebsiteBlocking {
  std::vector<Call> calls;
  void start(const norv::core::WebsiteBlockerSettings& s) override {
    Call call{"start", {}, {}, s.blockAllWebsites};
    for (const auto& d : s.domainsToBlock) call.blocked.push_back(d.value);
    for (const auto& d : s.domainsWhitelist) call.whitelist.push_back(d.value);
    calls.push_back(std::move(call));
  }
  void stop() override { calls.push_back({"stop"}); }
};

struct NoProcesses final : IProcessTable {
  std::vector<pid_t> processIds() override { return {}; }
  std::unique_ptr<IProcessHandle> open(pid_t) override { return nullptr; }
  bool isOwnedBy(pid_t, uid_t) override { return false; }
};
struct NoIdentities final : IAppIdentityResolver {
  std::optional<std::string> applicationId(pid_t) override { return std::nullopt; }
};

norv::core::WebsiteBlockerSettings websites(bool enabled, bool systemLevel, std::vector<std::string> blocked,
                                            std::vector<std::string> whitelist = {}, bool blockAll = false) {
  norv::core::WebsiteBlockerSettings s;
  s.isEnabled = enabled;
  s.blockAtSystemLevel = systemLevel;
  for (auto& d : blocked) s.domainsToBlock.emplace_back(Uuid::random(), d);
  for (auto& d : whitelist) s.domainsWhitelist.emplace_back(Uuid::random(), d);
  s.blockAllWebsites = blockAll;
  return s;
}

norv::core::BlockedApplicationsSettings apps(bool enabled, bool systemLevel, std::vector<std::string> ids) {
  norv::core::BlockedApplicationsSettings s;
  s.isEnabled = enabled;
  s.blockAtSystemLevel = systemLevel;
  for (auto& id : ids) s.blockedApps.emplace_back(Uuid::random(), id, id);
  return s;
}

norv::core::DeepWorkSession session(const std::string& id, std::int64_t seconds, norv::core::WebsiteBlockerSettings web,
                                    norv::core::BlockedApplicationsSettings blockedApps) {
  auto s = norv::core::DeepWorkSession::makeDefault();
  return norv::core::DeepWorkSession(*Uuid::fromString(id), "Focus", seconds, false, std::move(web), true, false,
                                     s.breakSettings, s.postureMonitoringSettings, std::move(blockedApps),
                                     s.scheduleSettings, false);
}

struct FakeLoadSettings final : norv::core::ILoadSettingsUseCase {
  Settings settings = Settings::defaults();
  bool readable = true;
  Settings execute() override {
    if (!readable) throw std::runtime_error("unreadable settings");
    return settings;
  }
};

struct DaemonFixture : ::testing::Test {
  norv::test::ManualWorker worker;
  norv::test::FakeUserDefaults defaults;
  norv::test::FakeCommandRunner commands;
  norv::test::QtLogCapture log{"com.brindlelabs.norv.daemon.daemon"};
  FakeWebsites web;
  NoProcesses procs;
  NoIdentities ids;
  ApplicationBlocker blocker{worker, procs, ids, 1000, 1, {}};
  UserDefaultsMonitor keeper{defaults};
  FakeLoadSettings load;
  Settings& settings = load.settings;
  bool& settingsReadable = load.readable;
  norv::core::ManualClock clock{kNow};
  Daemon daemon{DaemonServices{defaults, load, keeper, web, blocker, worker, commands, clock, "/root/sbin/shutdown"}};

  void send(const std::string& text) {
    daemon.didReceiveMessage(text);
    worker.runReady();
  }
  void storeKeys(const std::string& id, const std::string& expiry) {
    defaults.put("sessionId", id);
    defaults.put("sessionExpiresAt", expiry);
  }
  void clearRecords() {
    web.calls.clear();
    defaults.clearRecords();
    log.clear();
  }
};

}  // namespace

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
  EXPECT_TRUE(defaults.writes().empty());
}

TEST_F(DaemonFixture, StandaloneRulesForEachCombinationOfFlags) {
  struct Case {
    const char* name;
    norv::core::WebsiteBlockerSettings web;
    norv::core::BlockedApplicationsSettings apps;
    std::vector<Call> calls;
    bool appBlocking;
  } cases[] = {
      {"all off", websites(false, true, {"a.com"}), apps(false, true, {"x"}), {{"stop"}}, false},
      {"not at system level", websites(true, false, {"a.com"}), apps(true, false, {"x"}), {{"stop"}}, false},
      // What an empty list blocks is the blocking's decision.
      {"nothing listed", websites(true, true, {}), apps(true, true, {}), {{"start", {}, {}, false}}, false},
      {"block all with nothing collected",
       websites(true, true, {}, {"w.com"}, true),
       apps(true, true, {"x"}),
       {{"start", {}, {"w.com"}, true}},
       true},
  };
  for (auto& c : cases) {
    settings.websiteBlockerSettings = c.web;
    settings.blockedApplicationsSettings = c.apps;
    blocker.start();
    web.calls.clear();
    daemon.launchStandaloneServices();
    EXPECT_EQ(web.calls, c.calls) << c.name;
    EXPECT_EQ(blocker.isRunning(), c.appBlocking) << c.name;
  }
}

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

TEST_F(DaemonFixture, MalformedMessagesAreLoggedAndDropped) {
  for (const char* text :
       {"", "not json", "[]", "{}", R"({"shutdownSystem":true})",
        R"({"shutdownSystem":{},"deepWorkSessionHasStopped":{}})", R"({"deepWorkSessionHasStarted":{}})",
        R"({"deepWorkSessionHasStarted":{"sessionId":"x"}})", R"({"unknownNotice":{}})"}) {
    log.clear();
    daemon.didReceiveMessage(text);
    EXPECT_EQ(log.lines(), QStringList{"Failed to decode XPCMessage."}) << text;
    EXPECT_EQ(worker.pendingReady(), 0u) << text;
  }
  EXPECT_TRUE(commands.calls().empty());
}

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

TEST_F(DaemonFixture, SessionStartEnforcesTheSessionsOwnBlockingAndKeepsTheKeys) {
  settings.websiteBlockerSettings = websites(true, false, {"standalone.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"standalone.app"});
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
  // Same id: only the expiry is written, a full duration from now.
  EXPECT_EQ(defaults.writes(), std::vector<std::string>{"sessionExpiresAt"});
  EXPECT_EQ(defaults.string("sessionExpiresAt"), "2026-03-14T09:55:00Z");
  EXPECT_EQ(keeper.sessionId(), kSessionId);
  EXPECT_TRUE(log.contains(QString::fromStdString("Handling session " + kSessionId + " start...")));
  EXPECT_TRUE(log.contains("Deep work session start has been handled."));
}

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
      {"standalone off, nothing listed",
       false,
       websites(true, true, {}),
       apps(true, true, {}),
       {{"start", {}, {}, false}},
       true,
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
    settings.websiteBlockerSettings = websites(c.standaloneWebEnabled, false, {});
    settings.deepWorkSessions = {session(kSessionId, 60, c.web, c.apps)};
    blocker.stop();
    blocker.update({});
    web.calls.clear();
    send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
    EXPECT_EQ(web.calls, c.calls) << c.name;
    EXPECT_EQ(blocker.isRunning(), c.appBlocking) << c.name;
    EXPECT_EQ(blocker.blockedIdentifiers(), c.blockedApps) << c.name;
  }
}

TEST_F(DaemonFixture, ADurationTheClockCannotAddEndsAtItsLastDateInsteadOfWrapping) {
  // The settings file is the user's to edit: any 64-bit duration can come in.
  using Clock = std::chrono::system_clock;
  const Clock::time_point last = std::chrono::floor<std::chrono::seconds>(Clock::time_point::max());
  const Clock::time_point first = std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min());
  struct Case {
    const char* name;
    std::int64_t seconds;
    Clock::time_point end;
  } cases[] = {
      {"sum beyond the clock", 7'500'000'000, last},
      {"seconds beyond the clock", 10'000'000'000, last},
      {"largest", std::numeric_limits<std::int64_t>::max(), last},
      {"most negative", std::numeric_limits<std::int64_t>::min(), first},
  };
  for (const auto& c : cases) {
    settings.deepWorkSessions = {session(kSessionId, c.seconds, {}, {})};
    storeKeys(kSessionId, "2026-03-14T09:55:00Z");
    send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
    const auto stored = defaults.string("sessionExpiresAt");
    ASSERT_TRUE(stored) << c.name;
    EXPECT_EQ(norv::core::fromISO8601String(*stored), c.end) << c.name << ": " << *stored;
  }
}

TEST_F(DaemonFixture, UnknownSessionDeletesTheKeysAndUnreadableSettingsLeaveThem) {
  settings.deepWorkSessions = {session(kOtherId, 60, {}, {})};
  storeKeys(kSessionId, "2026-03-14T10:00:00Z");
  settingsReadable = false;
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  EXPECT_TRUE(log.contains("An error occured: unreadable settings"));
  EXPECT_EQ(defaults.string("sessionId"), kSessionId);

  settingsReadable = true;
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  EXPECT_TRUE(log.contains("Session not found."));
  EXPECT_EQ(defaults.removals(), (std::vector<std::string>{"sessionId", "sessionExpiresAt"}));
  EXPECT_FALSE(defaults.string("sessionId"));
  EXPECT_FALSE(defaults.string("sessionExpiresAt"));
  EXPECT_TRUE(web.calls.empty());
}

TEST_F(DaemonFixture, StopLiftsTheSessionThenReappliesTheStandaloneSettings) {
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  settings.deepWorkSessions = {session(kSessionId, 60, websites(true, true, {"s.com"}), apps(true, true, {"x"}))};
  storeKeys(kSessionId, "2026-03-14T09:31:00Z");
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  clearRecords();

  send(R"({"deepWorkSessionHasStopped":{}})");
  EXPECT_EQ(web.calls, (std::vector<Call>{{"stop"}, {"start", {"standalone.com"}, {}, false}}));
  EXPECT_FALSE(blocker.isRunning());
  EXPECT_FALSE(keeper.sessionId());
  // The app removes the keys itself after its notice.
  EXPECT_TRUE(defaults.removals().empty());
  EXPECT_TRUE(defaults.writes().empty());
  const auto lines = log.lines();
  EXPECT_LT(lines.indexOf("Handling deep work session stop..."),
            lines.indexOf("Deep work session stop has been handled."));
  EXPECT_LT(lines.indexOf("Deep work session stop has been handled."),
            lines.indexOf("Launching the standalones services..."));
}

TEST_F(DaemonFixture, KeysPutBackForASessionTheAppHadAlreadyStoppedGoAwayWithTheStop) {
  settings.deepWorkSessions = {session(kSessionId, 60, {}, {})};
  // Start and stop were sent at once; the app removed the keys before the
  // daemon got to the start.
  daemon.didReceiveMessage(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  daemon.didReceiveMessage(R"({"deepWorkSessionHasStopped":{}})");
  worker.runReady();
  EXPECT_EQ(defaults.writes(), (std::vector<std::string>{"sessionId", "sessionExpiresAt"}));
  EXPECT_FALSE(defaults.string("sessionId"));
  EXPECT_FALSE(defaults.string("sessionExpiresAt"));
}

TEST_F(DaemonFixture, BreakLiftsAllBlockingButKeepsTheKeeper) {
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  settings.deepWorkSessions = {session(kSessionId, 60, websites(true, true, {"s.com"}), apps(true, true, {"x"}))};
  storeKeys(kSessionId, "2026-03-14T09:31:00Z");
  send(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  web.calls.clear();
  send(R"({"deepWorkSessionBreakHasStarted":{}})");
  EXPECT_EQ(web.calls, (std::vector<Call>{{"stop"}}));
  EXPECT_FALSE(blocker.isRunning());
  EXPECT_EQ(keeper.sessionId(), kSessionId);
}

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
    EXPECT_EQ(!web.calls.empty(), c.enforced) << c.name;
    EXPECT_EQ(!defaults.removals().empty(), c.deleted) << c.name;
    if (c.enforced) {
      // Resumed with the end it had; nothing needs writing back but the id's case.
      EXPECT_EQ(keeper.sessionExpiresAt(), c.expiry) << c.name;
      EXPECT_EQ(defaults.string("sessionExpiresAt"), c.expiry) << c.name;
      EXPECT_EQ(defaults.string("sessionId"), kSessionId) << c.name;
    }
    if (!c.deleted) {
      EXPECT_EQ(defaults.string("sessionExpiresAt"), c.expiry) << c.name;
    }
  }
}

TEST_F(DaemonFixture, StartUpGoesStraightToTheBlockingItApplies) {
  // Whatever an earlier run left in force is replaced by one start, or lifted by one stop.
  settings.websiteBlockerSettings = websites(true, true, {"standalone.com"});
  settings.blockedApplicationsSettings = apps(true, true, {"standalone.app"});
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
      {"a running session that blocks no site: the block goes, the standalone apps stay",
       kSessionId,
       running,
       websites(true, false, {"s.com"}),
       apps(false, true, {"s.app"}),
       {{"stop"}},
       {"standalone.app"},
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
    settings.deepWorkSessions = {session(kSessionId, 3600, c.sessionWeb, c.sessionApps)};
    defaults.clear();
    if (c.storedId) storeKeys(*c.storedId, *c.storedExpiry);
    keeper.stop();
    blocker.stop();
    clearRecords();
    daemon.start();
    worker.runReady();
    EXPECT_EQ(web.calls, c.calls);
    EXPECT_TRUE(blocker.isRunning());
    EXPECT_EQ(blocker.blockedIdentifiers(), c.blockedApps);
    EXPECT_EQ(!defaults.removals().empty(), c.keysDeleted);
    EXPECT_EQ(log.lines().back(), "Norv daemon has started.");
  }
}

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
  ASSERT_EQ(log.lines().size(), 3);
  EXPECT_TRUE(log.lines()[2].startsWith("Failed to execute shutdown command: "));
}

TEST(UserDefaultsMonitor, WritesBackOnlyTheKeysThatAreMissingOrDiffer) {
  struct Case {
    const char* name;
    std::optional<std::string> storedId, storedExpiry;
    std::vector<std::string> writes;
  } cases[] = {
      {"both missing", std::nullopt, std::nullopt, {"sessionId", "sessionExpiresAt"}},
      {"same id, other expiry", "ID", "E0", {"sessionExpiresAt"}},
      {"both the same", "ID", "E1", {}},
      {"other id", "OTHER", "E1", {"sessionId"}},
  };
  for (auto& c : cases) {
    norv::test::FakeUserDefaults defaults;
    if (c.storedId) defaults.put("sessionId", *c.storedId);
    if (c.storedExpiry) defaults.put("sessionExpiresAt", *c.storedExpiry);
    UserDefaultsMonitor keeper(defaults);
    const auto restored = keeper.start("ID", "E1");
    EXPECT_EQ(defaults.writes(), c.writes) << c.name;
    EXPECT_EQ(restored.sessionId, std::count(c.writes.begin(), c.writes.end(), "sessionId") == 1) << c.name;
    EXPECT_EQ(defaults.string("sessionId"), "ID");
    EXPECT_EQ(defaults.string("sessionExpiresAt"), "E1");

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

TEST(DaemonProcess, Options) {
  struct Case {
    QStringList arguments;
    std::optional<std::string> root;  // nothing: an error
    std::optional<std::string> user;
  } cases[] = {
      {{"d"}, "/", std::nullopt},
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
    const auto* options = std::get_if<DaemonOptions>(&parsed);
    ASSERT_EQ(options != nullptr, c.root.has_value()) << c.arguments.join(' ').toStdString();
    if (!options) continue;
    EXPECT_EQ(options->root, std::filesystem::path(*c.root));
    EXPECT_EQ(options->consoleUser, c.user);
  }
}
