/*
 * Tests the storage layer beneath the settings file. Constants derives paths from a home folder
 * and rejects empty or relative homes. DiskStorage writes whole files with owner-only permissions
 * and can require a given file owner. SettingsRepository with LoadSettingsUseCase round-trips
 * documents, rereads the file on every load and passes read and decode failures on. A forked
 * writer killed mid-save shows that a reader finds either the earlier or the later document, never
 * a mix.
 */
#include "core/domain/SettingsCodec.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/usecases/SettingsUseCases.h"

#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;
using namespace norv::core;
using norv::test::readFile;

TEST(Constants, SettingsLiveUnderTheHomesDataFolder) {
  const fs::path home = "/home/ada";
  EXPECT_EQ(Constants::applicationSupportDirectory(home), "/home/ada/.local/share/com.brindlelabs.norv");
  EXPECT_EQ(Constants::settingsFile(home), "/home/ada/.local/share/com.brindlelabs.norv/.settings.json");
  EXPECT_EQ(Constants::sharedDefaultsFile(home), "/home/ada/.config/group.com.brindlelabs.norv/defaults.json");
  EXPECT_EQ(Constants::settingsFile(), norv::test::homeDir() / ".local/share/com.brindlelabs.norv/.settings.json");
  // Asking for the default path does not create the folder.
  EXPECT_FALSE(fs::exists(Constants::applicationSupportDirectory()));

  // An empty or relative home throws ApplicationSupportError with the app's domain and code 1.
  for (const fs::path& bad : {fs::path(), fs::path("relative/home")}) {
    try {
      Constants::settingsFile(bad);
      FAIL() << bad;
    } catch (const ApplicationSupportError& e) {
      EXPECT_STREQ(e.what(), "Unable to find the Application Support directory.");
      EXPECT_EQ(e.domain(), "com.brindlelabs.norv");
      EXPECT_EQ(e.code(), 1);
    }
  }
}

TEST(DiskStorage, CreatesFoldersReplacesWholeFilesAndReportsMissingFiles) {
  DiskStorage storage;
  const auto path = norv::test::makeTempDir() / "a" / "b" / "c.json";
  storage.write("a long first document", path);
  EXPECT_EQ(storage.read(path), "a long first document");
  // The shorter write leaves no tail of the longer document behind it.
  storage.write("short", path);
  EXPECT_EQ(readFile(path), "short");

  try {
    storage.read(path.parent_path() / "missing.json");
    FAIL();
  } catch (const std::system_error& e) {
    EXPECT_TRUE(isNoSuchFile(e));
  }

  // One above the effective uid can never be the file's owner, so a storage requiring that owner
  // refuses to read.
  DiskStorage daemonStorage({.requiredOwner = ::geteuid() + 1});
  EXPECT_THROW(daemonStorage.read(path), std::system_error);
}

// Sessions, blocked sites and allowances are the user's own: no other local
// account may read them, while the root daemon still does.
TEST(DiskStorage, TheSettingsAreTheUsersAloneAndTheDaemonStillReadsThem) {
  const fs::path home = norv::test::makeTempDir("home");
  const fs::path file = Constants::settingsFile(home);
  const auto modeOf = [](const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask keeps the setuid, setgid and sticky bits as well as the permission bits.
    return st.st_mode & 07777;
  };
  DiskStorage storage;
  storage.write("{}", file);
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(modeOf(file.parent_path()), 0700u) << "com.brindlelabs.norv";
  // Folders created on the way to the file are also made owner-only.
  EXPECT_EQ(modeOf(file.parent_path().parent_path()), 0700u) << "share, made on the way";

  // A file an earlier version left readable to all is narrowed on the next save.
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  // Rewriting the file resets its mode from 0644 to 0600.
  storage.write("{\"x\":1}", file);
  EXPECT_EQ(modeOf(file), 0600u);

  // chown needs root, so the daemon-reading case runs only as root.
  if (::geteuid() != 0) return;
  const uid_t user = 4321;
  ASSERT_EQ(::chown(file.parent_path().c_str(), user, user), 0);
  ASSERT_EQ(::chown(file.c_str(), user, user), 0);
  DiskStorage daemonStorage({.requiredOwner = user});
  EXPECT_EQ(daemonStorage.read(file), "{\"x\":1}");
}

class SettingsRepositoryTest : public ::testing::Test {
 protected:
  fs::path file = Constants::settingsFile(norv::test::makeTempDir("home"));
  DiskStorage storage;
  SettingsRepository repository{storage, file};
  SettingsStore store{&repository};
  // The store writes through the repository, and load reads the file afresh each time.
  LoadSettingsUseCase load{repository};
};

TEST_F(SettingsRepositoryTest, SaveThenLoadGivesTheSameDocument) {
  Settings settings = Settings::defaults();
  settings.launchAtLogin = true;
  auto session = DeepWorkSession::makeDefault();
  session.name = "Write";
  session.scheduleSettings.scheduledDays = {1, 7};
  settings.deepWorkSessions.push_back(session);
  store.replace(settings);

  EXPECT_EQ(readFile(file), encodeSettings(settings));
  const Settings loaded = load.execute();
  EXPECT_EQ(encodeSettings(loaded), encodeSettings(settings));
  EXPECT_TRUE(loaded.launchAtLogin);
}

// Before any file exists, load throws a no-such-file error. Each later load reflects the last
// replace. The text "{}" fails to decode, and the error names breakSettings as its key path.
TEST_F(SettingsRepositoryTest, LoadReadsTheFileAfreshAndPassesFailuresOn) {
  try {
    load.execute();
    FAIL();
  } catch (const std::system_error& e) {
    EXPECT_TRUE(isNoSuchFile(e));
  }
  store.replace(Settings::defaults());
  EXPECT_FALSE(load.execute().autoRestartOnQuit);

  Settings changed = Settings::defaults();
  changed.autoRestartOnQuit = true;
  store.replace(changed);
  EXPECT_TRUE(load.execute().autoRestartOnQuit);

  norv::test::writeFile(file, "{}");
  try {
    load.execute();
    FAIL();
  } catch (const DecodeError& e) {
    EXPECT_EQ(e.keyPath(), "breakSettings");
  }
}

// A save whose writer is killed mid-write leaves the old or the new document.
TEST_F(SettingsRepositoryTest, SaveKilledMidWriteLeavesAReadableDocument) {
  Settings small = Settings::defaults();
  Settings large = Settings::defaults();
  // Four thousand sessions make the large document big enough that a write takes noticeable time.
  for (int i = 0; i < 4000; ++i) {
    auto session = DeepWorkSession::makeDefault();
    session.name = "Session " + std::to_string(i);
    large.deepWorkSessions.push_back(session);
  }
  store.replace(small);
  const std::string smallText = encodeSettings(small);
  const std::string largeText = encodeSettings(large);

  for (int round = 0; round < 3; ++round) {
    // The child writes large and small documents in turn until it is killed; _exit ends it without
    // running the test framework's cleanup.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (int i = 0;; ++i) store.replace(i % 2 ? small : large);
      } catch (...) {
      }
      ::_exit(1);
    }
    // Waits up to 20 seconds for a write to be under way in the folder, so the kill lands during a
    // save.
    const bool writing = norv::test::eventuallyAWriteIsUnderWay(file.parent_path(), std::chrono::seconds(20));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(writing);

    const std::string text = readFile(file);
    // The file must hold one complete encoding, either the small or the large one.
    EXPECT_TRUE(text == smallText || text == largeText) << "round " << round << ": " << text.size() << " bytes";
    EXPECT_NO_THROW(load.execute());
  }
}
