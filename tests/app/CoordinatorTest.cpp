#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/app/CoordinatorWorld.h"

namespace {

using namespace norv::test::coordinator;
using namespace std::chrono_literals;
using norv::shell::UserDefaultsKey;

const std::string kAccessGranted = "posted com.brindlelabs.norv.access_granted";

TEST(CoordinatorStartUp, FirstLaunchWritesTheDefaultsAndWaitsForTheOnboarding) {
  World w;
  w.start();
  EXPECT_TRUE(std::filesystem::exists(w.settingsFile));
  EXPECT_EQ(w.onboardingShown, 1);
  EXPECT_EQ(w.log, Log{});
  ASSERT_TRUE(w.finishOnboarding);
  w.setDefault(UserDefaultsKey::postponeDaemonInstallation, true);
  w.finishOnboarding();
  QCoreApplication::processEvents();
  // The onboarding's end asks for the daemon whatever the postpone flag says.
  EXPECT_EQ(w.log.front(), "daemon install asked");
  EXPECT_TRUE(w.has(kAccessGranted));
  EXPECT_TRUE(w.has("scheduler"));
  EXPECT_TRUE(w.alerts.shown().empty());
}

TEST(CoordinatorStartUp, WithoutAnOnboardingAFirstLaunchGoesOnAsALaterOne) {
  World w;
  w.setDefault(UserDefaultsKey::postponeDaemonInstallation, true);
  w.featuresOverride = [](norv::app::CoordinatedFeatures& f) { f.showOnboarding = nullptr; };
  w.start();
  EXPECT_TRUE(std::filesystem::exists(w.settingsFile));
  EXPECT_FALSE(w.has("daemon install asked"));
  EXPECT_TRUE(w.has(kAccessGranted));
  EXPECT_TRUE(w.has("scheduler"));
}

TEST(CoordinatorStartUp, ScenarioTable) {
  struct Case {
    const char* name;
    bool signedIn;
    bool offline;
    bool postponed;
    std::optional<std::string> sessionId;  // "known" names the stored session
    std::optional<std::string> expiresAt;  // "future" / "past" / raw text
    Log expected;
  };
  const Case cases[] = {
      {"later launch",
       false,
       false,
       false,
       std::nullopt,
       std::nullopt,
       {"daemon install asked", kAccessGranted, "websites unblocked", "apps stopped", "curfew off", "scheduler"}},
      {"offline token",
       true,
       true,
       false,
       std::nullopt,
       std::nullopt,
       {"token check", "daemon install asked", kAccessGranted, "websites unblocked", "apps stopped", "curfew off",
        "scheduler"}},
      {"postponed daemon",
       false,
       false,
       true,
       std::nullopt,
       std::nullopt,
       {kAccessGranted, "websites unblocked", "apps stopped", "curfew off", "scheduler"}},
      {"unexpired session",
       false,
       false,
       false,
       "known",
       "future",
       {"daemon install asked", kAccessGranted, "session resumed Writing", "curfew off", "scheduler"}},
      {"expired session",
       false,
       false,
       false,
       "known",
       "past",
       {"daemon install asked", kAccessGranted, "session stopped", "curfew off", "scheduler"}},
      {"broken keys: id without expiry",
       false,
       false,
       false,
       "known",
       std::nullopt,
       {"daemon install asked", kAccessGranted, "session stopped", "curfew off", "scheduler"}},
      {"broken keys: unreadable expiry",
       false,
       false,
       false,
       "known",
       "tomorrow",
       {"daemon install asked", kAccessGranted, "session stopped", "curfew off", "scheduler"}},
      {"broken keys: deleted session",
       false,
       false,
       false,
       "0b5e5a47-2c4a-4a0e-9a51-4b8e7f0f0d11",
       "future",
       {"daemon install asked", kAccessGranted, "session stopped", "curfew off", "scheduler"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Writing";
    w.settings.deepWorkSessions.push_back(session);
    w.settings.breakSettings.isEnabled = true;
    w.writeSettings();
    w.setDefault(UserDefaultsKey::hasCompletedOnboarding, true);
    if (c.postponed) w.setDefault(UserDefaultsKey::postponeDaemonInstallation, true);
    w.auth.signedIn = c.signedIn;
    w.auth.offline = c.offline;
    if (c.sessionId)
      w.setDefault(UserDefaultsKey::sessionId, *c.sessionId == "known" ? session.id().toString() : *c.sessionId);
    if (c.expiresAt) {
      std::string text = *c.expiresAt;
      if (text == "future") text = norv::core::iso8601String(w.clock.wallNow() + 10min);
      if (text == "past") text = norv::core::iso8601String(w.clock.wallNow() - 10min);
      w.setDefault(UserDefaultsKey::sessionExpiresAt, text);
    }
    w.start();
    EXPECT_EQ(w.log, c.expected);
    EXPECT_EQ(w.onboardingShown, 0);
    EXPECT_TRUE(w.crashes.reports.empty());
    EXPECT_EQ(w.systemEvents.starts, 1);
    EXPECT_EQ(w.state.isDeepWorkSessionActive(), std::string(c.name) == "unexpired session");
    const bool globalsApplied = !c.sessionId;
    EXPECT_EQ(w.daemon.sent.size(), globalsApplied ? 1u : 0u);
    EXPECT_TRUE(w.globalTimer.isRunning());
  }
}

TEST(CoordinatorStartUp, AnUnreadableSettingsFileIsKeptAsideAndTheUserToldOnce) {
  World w;
  norv::test::writeFile(w.settingsFile, "{ not json");
  w.setDefault(UserDefaultsKey::hasCompletedOnboarding, true);
  w.start();
  ASSERT_EQ(w.alerts.shown().size(), 1u);
  EXPECT_EQ(w.alerts.last().title, "Your settings could not be read.");
  std::optional<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(w.home))
    if (entry.path().filename().string().starts_with(".settings.json.unreadable-")) kept = entry.path();
  ASSERT_TRUE(kept);
  EXPECT_EQ(norv::test::readFile(*kept), "{ not json");
  EXPECT_TRUE(w.alerts.last().message.contains(QString::fromStdString(kept->filename().string())));
  // The features still start, on the defaults; the first change writes a good file and tells no one again.
  EXPECT_TRUE(w.has("scheduler"));
  w.state.editSettings([](norv::core::Settings& s) { s.breakSettings.intervalBetweenBreaksInSeconds = 900; });
  w.clock.runDue();
  EXPECT_EQ(w.repository.load().breakSettings.intervalBetweenBreaksInSeconds, 900);
  EXPECT_EQ(w.alerts.shown().size(), 1u);
}

TEST(CoordinatorStartUp, AFailedStartStopsTheFeaturesAndReportsIt) {
  World w;
  w.settings.postureMonitoringSettings.isEnabled = true;
  w.settings.postureMonitoringSettings.mode = norv::core::PostureMonitoringMode::simple;
  w.writeSettings();
  w.setDefault(UserDefaultsKey::hasCompletedOnboarding, true);
  w.posture.cameraFails = true;
  w.start();
  ASSERT_EQ(w.crashes.reports.size(), 1u);
  EXPECT_NE(w.crashes.reports[0].find("camera busy"), std::string::npos);
  EXPECT_FALSE(w.globalTimer.isRunning());
  EXPECT_FALSE(w.has("scheduler"));
  EXPECT_TRUE(w.alerts.shown().empty());
}

}  // namespace
