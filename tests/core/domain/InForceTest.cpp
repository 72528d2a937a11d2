// What must hold now, as one function of its inputs: one row per situation.
#include <gtest/gtest.h>

#include "core/domain/InForce.h"

namespace {

using norv::core::DeepWorkSession;
using norv::core::InForce;
using norv::core::PostureMonitoringMode;
using norv::core::Settings;

// Global settings with every feature on: one blocked site, one blocked application, allowances,
// strict posture checks every 1800 s, and curfew. Each row can then see which of these a situation
// keeps.
Settings globalSettings() {
  Settings settings = Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.websiteBlockerSettings.isEnabled = true;
  settings.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "global.example"}};
  settings.blockedApplicationsSettings.isEnabled = true;
  settings.blockedApplicationsSettings.blockedApps = {{norv::core::Uuid::random(), "Game", "org.example.Game"}};
  settings.websiteAllowanceSettings.isEnabled = true;
  settings.postureMonitoringSettings = {true, PostureMonitoringMode::strict, 1800};
  settings.curfewSettings.isEnabled = true;
  return settings;
}

// A default session with its own site, its application list off, system monitors blocked and a
// posture reminder every 600 s; only whether it blocks sites changes between rows.
DeepWorkSession session(bool blocksSites) {
  auto value = DeepWorkSession::makeDefault();
  value.websiteBlockerSettings.isEnabled = blocksSites;
  value.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "session.example"}};
  value.blockedApplicationsSettings.isEnabled = false;
  value.blockSystemMonitor = true;
  value.postureMonitoringSettings = {true, PostureMonitoringMode::reminder, 600};
  return value;
}

// One situation and its expected results, filled in field order by aggregate initialisation;
// paused defaults to false, so only the last row sets it.
struct Row {
  const char* situation;
  bool featuresRun;
  bool sessionRuns;
  bool sessionBlocksSites;
  bool inBreak;
  bool away;
  // What must hold.
  const char* site;  // nullptr: no site blocked
  // How many application ids the app itself must end.
  std::size_t applications;
  bool allowances;
  bool posture;
  bool postureCamera;
  bool schedule;
  bool breakMayStart;
  bool curfew;
  // The user paused the scheduled breaks.
  bool paused = false;
};

// Nothing holds before the features start. A session replaces the global site list with its own or
// with none and stops allowances, the break schedule and new breaks, but keeps posture without the
// camera and keeps the curfew. A break rests posture and forbids a second break. Being away rests
// only the camera. Pausing stops the schedule but still lets a break start on request.
TEST(InForce, OneRowPerSituation) {
  const Row rows[] = {
      {"before the features start", false, false, false, false, false, nullptr, 0, false, false, false, false, false,
       false},
      {"no session: the global measures", true, false, false, false, false, "global.example", 1, true, true, true, true,
       true, true},
      {"a session replaces them, holds the breaks, keeps the curfew", true, true, true, false, false, "session.example",
       2, false, true, false, false, false, true},
      {"a session that blocks no site lifts the global ones", true, true, false, false, false, nullptr, 2, false, true,
       false, false, false, true},
      {"a break: posture rests, no second break", true, false, false, true, false, "global.example", 1, true, false,
       false, true, false, true},
      {"a locked screen: the camera rests", true, false, false, false, true, "global.example", 1, true, true, false,
       true, true, true},
      {"breaks paused: no schedule, a break on request still", true, false, false, false, false, "global.example", 1,
       true, true, true, false, true, true, true},
  };
  const Settings settings = globalSettings();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.situation);
    const DeepWorkSession running = session(row.sessionBlocksSites);
    // Inputs left out of the designated initialiser keep their defaults, and a null session
    // pointer means no session runs.
    const InForce in = norv::core::inForce({.settings = settings,
                                            .session = row.sessionRuns ? &running : nullptr,
                                            .breakInProgress = row.inBreak,
                                            .breaksPaused = row.paused,
                                            .away = row.away,
                                            .featuresRun = row.featuresRun});
    EXPECT_EQ(in.sessionRuns, row.sessionRuns);
    // Only the first blocked domain is compared, which is enough to tell the global list from the
    // session's.
    if (row.site) {
      ASSERT_TRUE(in.websites);
      EXPECT_EQ(in.websites->domainsToBlock.front().value, row.site);
    } else {
      EXPECT_FALSE(in.websites);
    }
    EXPECT_EQ(in.applicationIds.size(), row.applications);
    EXPECT_EQ(in.allowances, row.allowances);
    EXPECT_EQ(in.posture.isEnabled, row.posture);
    EXPECT_EQ(in.postureCamera, row.postureCamera);
    EXPECT_EQ(in.breakScheduleRuns, row.schedule);
    EXPECT_EQ(in.breakMayStart, row.breakMayStart);
    EXPECT_EQ(in.curfew, row.curfew);
  }
}

// Blocking equality compares domain values, not the random id of each entry, and a present setting
// never equals an absent one.
TEST(InForce, BlockingIsTheSameWhateverTheEntriesIds) {
  auto a = globalSettings().websiteBlockerSettings;
  auto b = a;
  b.domainsToBlock = {{norv::core::Uuid::random(), "global.example"}};
  EXPECT_TRUE(norv::core::sameWebsiteBlocking(a, b));
  b.domainsToBlock.front().value = "other.example";
  EXPECT_FALSE(norv::core::sameWebsiteBlocking(a, b));
  EXPECT_FALSE(norv::core::sameWebsiteBlocking(std::optional(a), std::nullopt));
}

}  // namespace

namespace {

// The global website blocking is the settings' (what the websites pane last applied); a session's
// own block goes before it.
TEST(InForce, TheGlobalWebsitesAreTheSettingsAndASessionsGoFirst) {
  Settings settings = globalSettings();
  const InForce idle = norv::core::inForce({.settings = settings, .featuresRun = true});
  ASSERT_TRUE(idle.websites);
  EXPECT_EQ(idle.websites->domainsToBlock.front().value, "global.example");

  // With the global blocker off there is no website blocking while idle, yet a running session's
  // own enabled blocker still applies.
  settings.websiteBlockerSettings.isEnabled = false;
  EXPECT_FALSE(norv::core::inForce({.settings = settings, .featuresRun = true}).websites);

  const DeepWorkSession running = session(true);
  const InForce during = norv::core::inForce({.settings = settings, .session = &running, .featuresRun = true});
  ASSERT_TRUE(during.websites);
  EXPECT_EQ(during.websites->domainsToBlock.front().value, "session.example");
}

}  // namespace

namespace {

// Each blocked application is ended by one process: the daemon when it is blocked at system level,
// else the app. The sites go to the daemon only when they ask for the system level.
TEST(InForce, SystemLevelIsTheDaemonsAndOnlyItsShare) {
  struct Case {
    const char* situation;
    bool sessionRuns;
    bool sitesAtSystemLevel;
    bool appsAtSystemLevel;
    bool inBreak;
    std::set<std::string> appEnds;
    std::set<std::string> daemonEnds;
    const char* daemonSite;  // nullptr: no system-level block
  };
  // The system monitor ids must always be among the ids the app ends when a session runs, whatever
  // level the session's own list asks for.
  const std::set<std::string> monitors(norv::core::kSystemMonitorIds.begin(), norv::core::kSystemMonitorIds.end());
  std::set<std::string> sessionAppAndMonitors = monitors;
  sessionAppAndMonitors.insert("org.example.Chat");
  const Case cases[] = {
      {"global, browser only", false, false, false, false, {"org.example.Game"}, {}, nullptr},
      {"global, system level", false, true, true, false, {}, {"org.example.Game"}, "global.example"},
      {"a break keeps the global system level", false, true, true, true, {}, {"org.example.Game"}, "global.example"},
      {"a session, browser only", true, false, false, false, sessionAppAndMonitors, {}, nullptr},
      // The system monitors are the app's rule alone, whatever the level of the session's list.
      {"a session at system level", true, true, true, false, monitors, {"org.example.Chat"}, "session.example"},
      {"a session's closing break keeps its system level",
       true,
       true,
       true,
       true,
       monitors,
       {"org.example.Chat"},
       "session.example"},
  };
  // The session always blocks its site and its one app, Chat; only the levels and the break flag
  // change. At system level the listed apps move from applicationIds to
  // systemLevel.applicationIds, and a break keeps that split for global and session settings
  // alike.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Settings settings = globalSettings();
    settings.websiteBlockerSettings.blockAtSystemLevel = c.sitesAtSystemLevel;
    settings.blockedApplicationsSettings.blockAtSystemLevel = c.appsAtSystemLevel;
    DeepWorkSession running = session(true);
    running.websiteBlockerSettings.blockAtSystemLevel = c.sitesAtSystemLevel;
    running.blockedApplicationsSettings = {
        true, c.appsAtSystemLevel, {{norv::core::Uuid::random(), "Chat", "org.example.Chat"}}};
    const InForce in = norv::core::inForce({.settings = settings,
                                            .session = c.sessionRuns ? &running : nullptr,
                                            .breakInProgress = c.inBreak,
                                            .featuresRun = true});
    EXPECT_EQ(in.applicationIds, c.appEnds);
    EXPECT_EQ(in.systemLevel.applicationIds, c.daemonEnds);
    if (c.daemonSite) {
      ASSERT_TRUE(in.systemLevel.websites);
      EXPECT_EQ(in.systemLevel.websites->domainsToBlock.front().value, c.daemonSite);
      // The system-level site list must equal the one the app gives the browsers.
      EXPECT_TRUE(norv::core::sameWebsiteBlocking(in.systemLevel.websites, in.websites)) << "the browsers block it too";
    } else {
      EXPECT_FALSE(in.systemLevel.websites);
    }
  }
}

}  // namespace
