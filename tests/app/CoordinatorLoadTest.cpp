// The coordinator's start while the settings document is being read: a file of
// several MiB took seconds to decode on the interface thread, before the status menu
// showed. The read is held here, as a slow decode holds it, with no timing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "tests/app/CoordinatorWorld.h"
#include "tests/support/Eventually.h"

namespace {

using namespace norv::test::coordinator;
using norv::test::eventuallyProcessingEvents;

// A later launch whose document differs from the defaults in what the start reads.
norv::core::Settings documentOnDisk() {
  auto settings = norv::core::Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.websiteBlockerSettings.isEnabled = true;
  settings.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "news.example"}};
  settings.blockedApplicationsSettings.isEnabled = true;
  settings.blockedApplicationsSettings.blockedApps = {{norv::core::Uuid::random(), "Game", "org.example.Game"}};
  return settings;
}

void laterLaunch(World& w, const norv::core::Settings& settings) {
  w.settings = settings;
  w.writeSettings();
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
}

TEST(CoordinatorLoad, NothingStartsOrIsWrittenUntilTheDocumentArrivesThenTheStartIsTheUsualOne) {
  const auto settings = documentOnDisk();
  World direct;
  laterLaunch(direct, settings);
  direct.start();

  World w;
  laterLaunch(w, settings);
  const std::string onDisk = norv::test::readFile(w.settingsFile);
  const int written = w.repository.saves();
  w.repository.hold();
  auto& coordinator = w.make();
  QSignalSpy reading(&w.state, &norv::core::AppState::isReadingSettingsChanged);
  auto started = coordinator.start();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return w.repository.isWaiting(); }));
  QCoreApplication::processEvents();
  w.clock.runDue();
  EXPECT_TRUE(w.log.empty()) << "no feature starts on the defaults";
  EXPECT_TRUE(w.state.isReadingSettings());
  // A change meanwhile is written nowhere, and made again on the document read.
  w.state.editSettings([](norv::core::Settings& s) { s.launchAtLogin = true; });
  EXPECT_EQ(w.repository.saves(), written);
  EXPECT_EQ(norv::test::readFile(w.settingsFile), onDisk);

  w.repository.release();
  norv::test::runTask(std::move(started));
  w.clock.runDue();
  EXPECT_FALSE(w.state.isReadingSettings());
  EXPECT_EQ(reading.size(), 2);
  EXPECT_EQ(w.log, direct.log) << "the same steps in the same order";
  EXPECT_TRUE(w.has("website block") && w.has("apps start 1")) << "the start ran on the file's document";
  EXPECT_EQ(w.apps.started.back(), std::set<std::string>{"org.example.Game"});
  for (const auto& document : {w.state.settings(), w.repository.load()}) {
    ASSERT_EQ(document.websiteBlockerSettings.domainsToBlock.size(), 1u);
    EXPECT_EQ(document.websiteBlockerSettings.domainsToBlock[0].value, "news.example");
    EXPECT_TRUE(document.launchAtLogin);
  }
  EXPECT_EQ(w.repository.saves(), written + 1) << "the file's document and the change, once";

  // A change now is handled as ever, and saved.
  w.log.clear();
  w.state.editSettings([](norv::core::Settings& s) { s.blockedApplicationsSettings.isEnabled = false; });
  w.clock.runDue();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.has("apps stop"));
  EXPECT_FALSE(w.repository.load().blockedApplicationsSettings.isEnabled);
}

// Quitting while the file is read: the read ends, and its late result starts nothing on a coordinator that is gone.
TEST(CoordinatorLoad, ACoordinatorGoneBeforeTheDocumentArrivesStartsNothing) {
  World w;
  laterLaunch(w, documentOnDisk());
  const std::string onDisk = norv::test::readFile(w.settingsFile);
  const int written = w.repository.saves();
  w.repository.hold();
  [[maybe_unused]] auto started = w.make().start();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return w.repository.isWaiting(); }));
  w.repository.release();
  w.coordinator.reset();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  w.clock.runDue();
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(w.repository.saves(), written);
  EXPECT_EQ(norv::test::readFile(w.settingsFile), onDisk);
}

// With no file, or an unreadable one, the app runs on the defaults: switching posture
// monitoring on then started nothing, the change being compared with no document at all.
TEST(CoordinatorLoad, APostureChangeIsAppliedAlsoAfterALaunchOnTheDefaults) {
  for (const char* file : {"", "{\"damaged"}) {
    SCOPED_TRACE(*file ? "an unreadable file" : "no file");
    World w;
    w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
    if (*file) norv::test::writeFile(w.settingsFile, file);
    w.start();
    w.log.clear();
    w.state.editSettings([](norv::core::Settings& s) {
      s.postureMonitoringSettings.isEnabled = true;
      s.postureMonitoringSettings.mode = norv::core::PostureMonitoringMode::strict;
    });
    w.clock.runDue();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.has("posture startMonitoring"));
  }
}

}  // namespace
