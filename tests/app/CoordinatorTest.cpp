#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/app/CoordinatorWorld.h"
#include "tests/support/QtLogCapture.h"

namespace {

using namespace norv::test::coordinator;
using namespace std::chrono_literals;
using norv::shell::SharedDefaultsKey;

const std::string kAccessGranted = "told featuresStarted";

TEST(CoordinatorStartUp, FirstLaunchWritesTheDefaultsAndWaitsForTheOnboarding) {
  World w;
  w.start();
  EXPECT_TRUE(std::filesystem::exists(w.settingsFile));
  EXPECT_EQ(w.log, Log{"onboarding shown"});
  ASSERT_TRUE(w.onboarding.isShown());
  w.log.clear();
  w.setDefault(SharedDefaultsKey::postponeDaemonInstallation, true);
  QObject::connect(w.coordinator.get(), &norv::app::AppCoordinator::onboardingFinished, w.coordinator.get(),
                   [&] { w.log.push_back("told onboardingFinished"); });
  w.onboarding.finish();
  QCoreApplication::processEvents();
  // The onboarding's end asks for the daemon whatever the postpone flag says, tells that no window
  // is left (the status menu says where Norv lives), then starts the features. What is in force is
  // applied once (the browsers lose what a previous run left), then the daemon told.
  EXPECT_EQ(w.log, (Log{"install daemon", "told onboardingFinished", kAccessGranted, "website unblock",
                        "send applicationBlockingSettingsDidUpdate", "scheduler start"}));
  EXPECT_TRUE(w.alerts.shown().empty());
}

TEST(CoordinatorStartUp, ScenarioTable) {
  struct Case {
    const char* name;
    bool signedIn;
    bool offline;
    bool refused;
    bool postponed;
    std::optional<std::string> sessionId;  // "known" names the stored session
    std::optional<std::string> expiresAt;  // "future" / "past" / raw text
    Log expected;
  };
  // A recorded session is taken up or ended first; then what is in force is applied (here: nothing
  // but the break schedule, and the browsers' blocks lifted), and the daemon told to re-read its
  // application-blocking settings before the weekly schedule starts.
  const Log globals{kAccessGranted, "website unblock", "send applicationBlockingSettingsDidUpdate", "scheduler start"};
  const Log afterRestore{"website unblock", "send applicationBlockingSettingsDidUpdate", "scheduler start"};
  const auto restoring = [&](Log before) {
    before.insert(before.end(), afterRestore.begin(), afterRestore.end());
    return before;
  };
  const auto launch = [&](Log before) {
    before.insert(before.end(), globals.begin(), globals.end());
    return before;
  };
  const Case cases[] = {
      {"later launch", false, false, false, false, std::nullopt, std::nullopt, launch({"install daemon"})},
      {"offline token", true, true, false, false, std::nullopt, std::nullopt,
       launch({"token check", "install daemon"})},
      {"refused token", true, false, true, false, std::nullopt, std::nullopt,
       launch({"token check", "install daemon"})},
      {"postponed daemon", false, false, false, true, std::nullopt, std::nullopt, launch({})},
      {"unexpired session", false, false, false, false, "known", "future",
       restoring({"install daemon", kAccessGranted, "session resume Writing"})},
      {"expired session", false, false, false, false, "known", "past",
       restoring({"install daemon", kAccessGranted, "session stop"})},
      {"broken keys: id without expiry", false, false, false, false, "known", std::nullopt,
       restoring({"install daemon", kAccessGranted, "session stop"})},
      {"broken keys: unreadable expiry", false, false, false, false, "known", "tomorrow",
       restoring({"install daemon", kAccessGranted, "session stop"})},
      {"broken keys: deleted session", false, false, false, false, "0b5e5a47-2c4a-4a0e-9a51-4b8e7f0f0d11", "future",
       restoring({"install daemon", kAccessGranted, "session stop"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Writing";
    w.settings.deepWorkSessions.push_back(session);
    w.settings.breakSettings.isEnabled = true;
    w.writeSettings();
    w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
    if (c.postponed) w.setDefault(SharedDefaultsKey::postponeDaemonInstallation, true);
    w.auth.token = c.signedIn;
    w.auth.offline = c.offline;
    w.auth.refused = c.refused;
    if (c.sessionId) w.sessions.storedId = *c.sessionId == "known" ? session.id().toString() : *c.sessionId;
    if (c.expiresAt) {
      std::string text = *c.expiresAt;
      if (text == "future") text = norv::core::iso8601String(w.clock.wallNow() + 10min);
      if (text == "past") text = norv::core::iso8601String(w.clock.wallNow() - 10min);
      w.sessions.storedExpiry = text;
    }
    w.start();
    EXPECT_EQ(w.log, c.expected);
    // Offline, the token is kept: only a refusal signs out.
    EXPECT_EQ(w.auth.token, c.signedIn && !c.refused);
    EXPECT_TRUE(w.crashes.reports.empty());
    EXPECT_EQ(w.systemEvents.starts, 1);
    EXPECT_TRUE(w.breakSchedule.isRunning());
  }
}

TEST(CoordinatorStartUp, AnUnreadableSettingsFileIsKeptAsideAndTheUserToldOnce) {
  World w;
  norv::test::writeFile(w.settingsFile, "{ not json");
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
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
  EXPECT_TRUE(w.has("scheduler start"));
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
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
  w.posture.failStart = true;
  w.start();
  ASSERT_EQ(w.crashes.reports.size(), 1u);
  EXPECT_NE(w.crashes.reports[0].find("camera busy"), std::string::npos);
  EXPECT_FALSE(w.breakSchedule.isRunning());
  EXPECT_FALSE(w.has("scheduler start"));
  // Stopped again: what had started before the failure, and what comes after it.
  EXPECT_TRUE(w.has("scheduler stop"));
  ASSERT_EQ(w.alerts.shown().size(), 1u) << "the user is told";
  EXPECT_EQ(w.alerts.last().title, "Norv could not start blocking.");
  EXPECT_TRUE(w.alerts.last().message.contains("camera busy"));
}

// The same failure right after the onboarding: what started keeps running, and the failure is
// logged, reported and told as at a later launch.
TEST(CoordinatorStartUp, AFailedStartAfterTheOnboardingIsLoggedReportedAndTold) {
  World w;
  w.settings.postureMonitoringSettings.isEnabled = true;
  w.settings.postureMonitoringSettings.mode = norv::core::PostureMonitoringMode::simple;
  w.writeSettings();
  w.start();
  ASSERT_TRUE(w.onboarding.isShown());
  w.posture.failStart = true;
  norv::test::QtLogCapture log;
  w.onboarding.finish();
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.contains("Starting the features failed")) << log.lines().join('\n').toStdString();
  ASSERT_EQ(w.crashes.reports.size(), 1u);
  EXPECT_NE(w.crashes.reports[0].find("camera busy"), std::string::npos);
  ASSERT_EQ(w.alerts.shown().size(), 1u);
  EXPECT_EQ(w.alerts.last().title, "Norv could not start blocking.");
}

}  // namespace
