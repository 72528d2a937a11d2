// The coordinator's start-up over files that crashes, careless edits and full
// disks leave: leftovers of interrupted writes, an unreadable shared defaults
// file, a settings file over the limit, a document that needs mending.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include "tests/app/CoordinatorWorld.h"
#include "tests/support/QtLogCapture.h"

namespace {

using namespace norv::test::coordinator;
namespace fs = std::filesystem;

std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

TEST(CoordinatorFiles, ALaunchRemovesWhatInterruptedWritesLeftAndNothingElse) {
  World w;
  w.writeSettings();
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
  // What a kill -9 in the middle of each write leaves, and files that only look alike.
  // (A temporary file is the file's name behind a dot: "..settings.json.tmp-" for the hidden settings file.)
  const std::vector<std::string> leftovers = {"..settings.json.tmp-a1b2c3d4", ".defaults.json.tmp-zz00zz00"};
  const std::vector<std::string> others = {"..settings.json.tmp-A1B2C3D4", "..settings.json.tmp-a1b2",
                                           ".settings.json.tmp-a1b2c3d4", ".other.tmp-a1b2c3d4",
                                           ".settings.json.unreadable-20270101-000000"};
  for (const auto& name : leftovers) norv::test::writeFile(w.home / name, "{\"half");
  for (const auto& name : others) norv::test::writeFile(w.home / name, "keep");
  norv::test::QtLogCapture log("com.brindlelabs.norv.app");
  w.start();
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(w.home / name)) << name;
  for (const auto& name : others) EXPECT_EQ(norv::test::readFile(w.home / name), "keep") << name;
  EXPECT_TRUE(log.contains(QStringLiteral("Removed 2 temporary files left by interrupted writes.")));
  EXPECT_TRUE(w.alerts.shown().empty());
}

// The onboarding flag lives in the shared defaults: a damaged file used to send the
// user back to the onboarding without a word, and was overwritten at the next write.
TEST(CoordinatorFiles, AnUnreadableSharedDefaultsFileIsKeptAsideWholeAndTheUserToldOnce) {
  World w;
  const std::string damaged = "{\"has_completed_onboarding\": true, \"sessionId\": \"5F";
  norv::test::writeFile(w.defaults->file(), damaged);
  w.start();
  ASSERT_EQ(w.alerts.shown().size(), 1u);
  EXPECT_EQ(w.alerts.last().title, "Norv's saved state could not be read.");
  const auto kept = filesStartingWith(w.home, "defaults.json.unreadable-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(norv::test::readFile(kept[0]), damaged);
  EXPECT_TRUE(w.alerts.last().message.contains(QString::fromStdString(kept[0].string())));
  EXPECT_TRUE(w.has("onboarding shown"));

  // The next launch finds a sound file and says nothing more.
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
  w.coordinator.reset();
  w.start();
  EXPECT_EQ(w.alerts.shown().size(), 1u);
  EXPECT_EQ(filesStartingWith(w.home, "defaults.json.unreadable-").size(), 1u);
}

// The daemon refuses a settings file over 16 MiB; the app read and decoded it (24 MB
// took 11 s before the menu showed) and ran settings the daemon refused.
TEST(CoordinatorFiles, ASettingsFileOneByteOverTheLimitIsKeptAsideUnreadAndTheUserTold) {
  World w;
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
  norv::test::writeFile(w.settingsFile, "{");
  // Sparse: one byte over the limit, read by nobody.
  ASSERT_EQ(::truncate(w.settingsFile.c_str(), off_t(norv::core::kMaxSettingsFileBytes) + 1), 0);
  w.start();
  ASSERT_EQ(w.alerts.shown().size(), 1u);
  EXPECT_EQ(w.alerts.last().title, "Your settings could not be read.");
  const auto kept = filesStartingWith(w.home, ".settings.json.unreadable-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fs::file_size(kept[0]), norv::core::kMaxSettingsFileBytes + 1);
  EXPECT_TRUE(w.has("scheduler start")) << "the features start, on the defaults";
}

// An unreadable settings file was copied whole, on the interface thread, at every
// launch (2 GiB more in the data folder each time), and a link in its place had its
// target copied. It is renamed within its folder: the same file, or the same link.
TEST(CoordinatorFiles, AnUnreadableSettingsFileIsRenamedAsideNeverCopied) {
  struct Case {
    const char* name;
    bool link;
  } cases[] = {{"a sparse file of 2 GiB", false}, {"a link to a file elsewhere", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
    const fs::path elsewhere = norv::test::makeTempDir("elsewhere") / "target.json";
    if (c.link) {
      norv::test::writeFile(elsewhere, "{\"not\": \"the settings\"}");
      fs::create_symlink(elsewhere, w.settingsFile);
    } else {
      norv::test::writeFile(w.settingsFile, "{");
      ASSERT_EQ(::truncate(w.settingsFile.c_str(), off_t(2) << 30), 0);
    }
    struct stat before {};
    ASSERT_EQ(::lstat(w.settingsFile.c_str(), &before), 0);

    w.start();
    const auto kept = filesStartingWith(w.home, ".settings.json.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    struct stat after {};
    ASSERT_EQ(::lstat(kept[0].c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "renamed, not copied";
    EXPECT_EQ(fs::is_symlink(kept[0]), c.link);
    if (c.link) {
      EXPECT_EQ(norv::test::readFile(elsewhere), "{\"not\": \"the settings\"}");
    }
    EXPECT_TRUE(w.alerts.last().message.contains(QString::fromStdString(kept[0].string())));

    // Nothing is unreadable at the next launch: nothing more is kept.
    w.coordinator.reset();
    w.start();
    EXPECT_EQ(filesStartingWith(w.home, ".settings.json.unreadable-").size(), 1u);
  }
}

TEST(CoordinatorFiles, WhatTheSettingsFileNeededMendingIsLoggedAndSaved) {
  World w;
  auto first = norv::core::DeepWorkSession::makeDefault();
  first.name = "First";
  auto second = norv::core::DeepWorkSession::makeDefault();
  second = norv::core::DeepWorkSession(first.id(), "Second", 1500, false, second.websiteBlockerSettings, true, false,
                                       second.breakSettings, second.postureMonitoringSettings,
                                       second.blockedApplicationsSettings, second.scheduleSettings, false);
  w.settings.deepWorkSessions = {first, second};
  w.settings.breakSettings.intervalBetweenBreaksInSeconds = 0;
  w.writeSettings();
  w.setDefault(SharedDefaultsKey::hasCompletedOnboarding, true);
  norv::test::QtLogCapture log("com.brindlelabs.norv.app");
  w.start();
  EXPECT_TRUE(log.contains(QStringLiteral("The settings file was mended: sessions: the id")));
  EXPECT_TRUE(log.contains(QStringLiteral("time between breaks of 0 seconds is out of range; it is now 3600")));
  const auto saved = w.repository.load();
  EXPECT_NE(saved.deepWorkSessions[0].id(), saved.deepWorkSessions[1].id());
  EXPECT_EQ(saved.breakSettings.intervalBetweenBreaksInSeconds, 3600);
  EXPECT_TRUE(w.alerts.shown().empty());
}

}  // namespace
